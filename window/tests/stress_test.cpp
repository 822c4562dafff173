// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "application.h"
#include "hostile_inputs.h"
#include "reference_pz.h"
#include "windowfixture.h"

namespace {

// AddressSanitizer keeps freed memory in quarantine, so the resident size
// grows with every allocation; leaks are its own report there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentSizeMeansLeaks = false;
#else
constexpr bool kResidentSizeMeansLeaks = true;
#endif

// The rows that run as tests of their own, beside the rest: the run that
// names them in STRESS_ROWS_APART ("function:row", separated by '|') leaves them out.
bool runsApart(const char* function, const char* row)
{
    const QStringList apart = qEnvironmentVariable("STRESS_ROWS_APART").split(u'|');
    return apart.contains(QString::fromLatin1(function) + u':' + QString::fromLatin1(row));
}

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

class StressTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void thousandClicksKeepTheExplanationAndTheMemory();
    void hostilePaste_data();
    void hostilePaste();
    void hostileInputTable_data();
    void hostileInputTable();

};

void StressTest::init()
{
    open();
}

void StressTest::cleanup()
{
    close();
}

void StressTest::thousandClicksKeepTheExplanationAndTheMemory()
{
    auto clickAndPaint = [&] {
        click();
        window->repaint();
    };
    for (int i = 0; i < 100; ++i) // caches, fonts and the allocator settle first
        clickAndPaint();

    const long before = residentBytes();
    for (int i = 0; i < 1000; ++i)
        clickAndPaint();
    const long growth = residentBytes() - before;

    qInfo("resident memory grew by %ld bytes over 1,000 clicks", growth);
    QCOMPARE(control<QPlainTextEdit>("Me4")->document()->blockCount(),
             static_cast<int>(reference::explanationLines(9)));
    if (kResidentSizeMeansLeaks)
        QVERIFY2(growth <= 1024L * 1024, qPrintable(QString::number(growth)));
}

void StressTest::hostilePaste_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QByteArray>("bytes"); // what code page 1252 makes of what a field keeps of it

    const auto row = [](const char* name, const QString& pasted, const QByteArray& bytes) {
        if (!runsApart("hostilePaste", name))
            QTest::newRow(name) << pasted << bytes;
    };
    // A NUL ends a text, as it does in Windows' controls.
    row("NUL", QStringLiteral("T1") + QChar(0) + u'2', QByteArray("T1"));
    row("lone surrogates", QChar(0xDC00) + QStringLiteral("T1") + QChar(0xD800), QByteArray("?T1?"));
    row("right-to-left marks", QStringLiteral("\u200F\u202E122\u200E"), QByteArray("??122?"));
    row("emoji", QStringLiteral("T\U0001F600\U0001F44D\U0001F3FD"), QByteArray("T???"));
    row("100,000 combining marks", u'T' + QString(100'000, QChar(0x0301)), u'T' + QByteArray(100'000, '?'));
    row("1,000,000 characters", QStringLiteral("T12\u00FC").repeated(250'000),
        QByteArray("T12\xFC").repeated(250'000));
}

void StressTest::hostilePaste()
{
    QFETCH(QString, pasted);
    QFETCH(QByteArray, bytes);

    QGuiApplication::clipboard()->setText(pasted);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), pasted.left(pasted.indexOf(QChar(0)))); // the whole text where it has no NUL
    }
    click();
    window->repaint();

    // Each field holds the same text, so the line of the last check digit is
    // the serial number (the text twice), the text, and the text again, with
    // the three check digits between them.
    const std::string typed = bytes.toStdString();
    const std::string pz1 = reference::checkDigit(typed + typed);
    const std::string pz23 = reference::checkDigit(typed);
    QCOMPARE(text("ePZ1"), QString::fromStdString(pz1));
    QCOMPARE(text("ePZ2"), QString::fromStdString(pz23));
    QCOMPARE(text("ePZ3"), QString::fromStdString(pz23));
    QCOMPARE(text("ePZ4"), QString::fromStdString(reference::checkDigit(
                               typed + typed + pz1 + typed + pz23 + typed + pz23)));

    const std::string serial = typed + typed;
    const std::size_t traced = reference::tracedCharacters(serial.size());
    const auto* me4 = control<QPlainTextEdit>("Me4");
    QCOMPARE(me4->document()->blockCount(), static_cast<int>(reference::explanationLines(serial.size())));
    QCOMPARE(me4->document()->lastBlock().text(),
             QStringLiteral("PZ = %1").arg(reference::sum(serial.substr(0, traced)) % 10));
}

// The rows every window's suite pastes, each pasted through the clipboard
// over eBKZ's whole text, then a click.
void StressTest::hostileInputTable_data()
{
    QTest::addColumn<hostile::Input>("row");
    for (const hostile::Input& row : hostile::inputs())
        QTest::newRow(row.name.c_str()) << row;
}

void StressTest::hostileInputTable()
{
    QFETCH(hostile::Input, row);

    QGuiApplication::clipboard()->setText(QString::fromStdU16String(row.pasted));
    auto* field = control<QLineEdit>("eBKZ");
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Paste);
    click();

    const char* names[] = {"ePZ1", "ePZ2", "ePZ3", "ePZ4"};
    for (std::size_t i = 0; i < row.checkDigits.size(); ++i)
        QCOMPARE(text(names[i]), QString::fromStdU16String(row.checkDigits[i]));
    // Block by block: the document's plain text would make a no-break space a blank.
    const QTextDocument* explanation = control<QPlainTextEdit>("Me4")->document();
    QCOMPARE(static_cast<std::size_t>(explanation->blockCount()), row.explanation.size());
    QTextBlock block = explanation->begin();
    for (const std::u16string& line : row.explanation) {
        QCOMPARE(block.text(), QString::fromStdU16String(line));
        block = block.next();
    }
}

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    StressTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "stress_test.moc"
