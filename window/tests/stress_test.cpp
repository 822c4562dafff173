#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <unistd.h>

#include <fstream>
#include <memory>

#include "application.h"
#include "cp1252.h"
#include "panummer.h"
#include "upersonal.h"

namespace {

// AddressSanitizer keeps freed memory in quarantine, so the resident size
// grows with every allocation; leaks are its own report there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kResidentSizeMeansLeaks = false;
#else
constexpr bool kResidentSizeMeansLeaks = true;
#endif

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

class StressTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void thousandClicksKeepTheExplanationAndTheMemory();
    void hostilePaste_data();
    void hostilePaste();

private:
    template <typename T>
    T* control(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<Tfpersonal> window;
};

void StressTest::init()
{
    window = std::make_unique<Tfpersonal>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void StressTest::cleanup()
{
    window.reset();
}

void StressTest::thousandClicksKeepTheExplanationAndTheMemory()
{
    auto* button = control<QPushButton>("D22");
    auto clickAndPaint = [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        window->repaint();
    };
    for (int i = 0; i < 100; ++i) // caches, fonts and the allocator settle first
        clickAndPaint();

    const long before = residentBytes();
    for (int i = 0; i < 1000; ++i)
        clickAndPaint();
    const long growth = residentBytes() - before;

    qInfo("resident memory grew by %ld bytes over 1,000 clicks", growth);
    QCOMPARE(control<QPlainTextEdit>("Me4")->document()->blockCount(), 13);
    if (kResidentSizeMeansLeaks)
        QVERIFY2(growth <= 1024 * 1024, qPrintable(QString::number(growth)));
}

void StressTest::hostilePaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes"); // what code page 1252 makes of it

    QTest::newRow("NUL") << QStringLiteral("T1") + QChar(0) + u'2' << QByteArray("T1\0" "2", 4);
    QTest::newRow("lone surrogates")
        << QChar(0xDC00) + QStringLiteral("T1") + QChar(0xD800) << QByteArray("?T1?");
    QTest::newRow("right-to-left marks")
        << QStringLiteral("\u200F\u202E122\u200E") << QByteArray("??122?");
    QTest::newRow("emoji") << QStringLiteral("T\U0001F600\U0001F44D\U0001F3FD") << QByteArray("T???");
    QTest::newRow("100,000 combining marks")
        << u'T' + QString(100'000, QChar(0x0301)) << u'T' + QByteArray(100'000, '?');
    QTest::newRow("1,000,000 characters")
        << QStringLiteral("T12\u00FC").repeated(250'000) << QByteArray("T12\xFC").repeated(250'000);
}

void StressTest::hostilePaste()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    QGuiApplication::clipboard()->setText(text);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text().size(), text.size());
    }
    QTest::mouseClick(control<QPushButton>("D22"), Qt::LeftButton);
    window->repaint();

    const AnsiText typed = bytes.toStdString();
    const TPANummer expected = getAllPZ({typed, typed, typed, typed});
    QCOMPARE(control<QLineEdit>("ePZ1")->text(), fromCp1252(expected.PZ1));
    QCOMPARE(control<QLineEdit>("ePZ2")->text(), fromCp1252(expected.PZ2));
    QCOMPARE(control<QLineEdit>("ePZ3")->text(), fromCp1252(expected.PZ3));
    QCOMPARE(control<QLineEdit>("ePZ4")->text(), fromCp1252(expected.PZ4));

    const auto lines = getPZ1Trace(typed, typed);
    QCOMPARE(control<QPlainTextEdit>("Me4")->document()->blockCount(), static_cast<int>(lines.size()));
    QCOMPARE(control<QPlainTextEdit>("Me4")->document()->lastBlock().text(), fromCp1252(lines.back()));
}

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    StressTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "stress_test.moc"
