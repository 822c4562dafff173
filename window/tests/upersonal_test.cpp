// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <new>
#include <utility>
#include <stdexcept>

#include "application.h"
#include "clicks.h"
#include "windowfixture.h"

namespace {

QStringList qStrings(const std::vector<std::u16string>& texts)
{
    QStringList strings;
    for (const std::u16string& text : texts)
        strings << QString::fromStdU16String(text);
    return strings;
}

const QStringList kDefaultExplanation = qStrings(clicks::named("defaults").explanation);

// The click's computation, failing once as raiseOnce says, then as ever.
void (*raiseOnce)() = nullptr;

ClickResult failingOnce(std::u16string_view BKZ, std::u16string_view AWN, std::u16string_view GebDat,
                        std::u16string_view GuelDat)
{
    if (const auto raise = std::exchange(raiseOnce, nullptr))
        raise();
    return getClickResult(BKZ, AWN, GebDat, GuelDat);
}

} // namespace

Q_DECLARE_METATYPE(clicks::Click)

class TfpersonalTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickOnDefaults_data();
    void clickOnDefaults();
    void workedClicks_data();
    void workedClicks();
    void tabChain();
    void selection_data();
    void selection();
    void placeAndSize_data();
    void placeAndSize();
    void fonts_data();
    void fonts();
    void accessibleTexts_data();
    void accessibleTexts();
    void accessibleRoles_data();
    void accessibleRoles();
    void windowSettings();
    void explanatoryText();
    void explanationArea();
    void fieldsHaveNoLengthLimit();
    void escapedExceptionIsShownAndTheProgramGoesOn_data();
    void escapedExceptionIsShownAndTheProgramGoesOn();
    void noDisplay();

};

void TfpersonalTest::init()
{
    open();
}

void TfpersonalTest::cleanup()
{
    close();
}

enum class BeforeTheClick { Nothing, AnotherClick, TypedCheckDigitAndText };

void TfpersonalTest::clickOnDefaults_data()
{
    QTest::addColumn<BeforeTheClick>("before");

    QTest::newRow("first click") << BeforeTheClick::Nothing;
    // The explanation is replaced, not appended to: 13 lines, not 26.
    QTest::newRow("second click") << BeforeTheClick::AnotherClick;
    // A typed "7" in ePZ2 would make the whole line's check digit 8.
    QTest::newRow("typed check digit and text") << BeforeTheClick::TypedCheckDigitAndText;
}

void TfpersonalTest::clickOnDefaults()
{
    QFETCH(BeforeTheClick, before);
    if (before == BeforeTheClick::AnotherClick) {
        click();
    } else if (before == BeforeTheClick::TypedCheckDigitAndText) {
        control<QLineEdit>("ePZ2")->setText("7");
        control<QPlainTextEdit>("Me4")->setPlainText("getippt");
    }

    click();
    QCOMPARE(text("ePZ1"), "4");
    QCOMPARE(text("ePZ2"), "5");
    QCOMPARE(text("ePZ3"), "9");
    QCOMPARE(text("ePZ4"), "4");
    QCOMPARE(explanation(), kDefaultExplanation);
    QCOMPARE(text("eBKZ"), "T122");
    QCOMPARE(text("E12"), "00129");
    QCOMPARE(text("E10"), "640812");
    QCOMPARE(text("E11"), "171031");
}

void TfpersonalTest::workedClicks_data()
{
    QTest::addColumn<clicks::Click>("worked");
    for (const clicks::Click& worked : clicks::all())
        QTest::newRow(worked.name.c_str()) << worked;
}

void TfpersonalTest::workedClicks()
{
    QFETCH(clicks::Click, worked);
    const QStringList fields{"eBKZ", "E12", "E10", "E11"};
    const QStringList checkDigits{"ePZ1", "ePZ2", "ePZ3", "ePZ4"};
    for (qsizetype i = 0; i < fields.size(); ++i)
        control<QLineEdit>(fields[i])->setText(QString::fromStdU16String(worked.fields[std::size_t(i)]));
    click();
    for (qsizetype i = 0; i < checkDigits.size(); ++i)
        QCOMPARE(text(checkDigits[i]), QString::fromStdU16String(worked.checkDigits[std::size_t(i)]));
    QCOMPARE(explanation(), qStrings(worked.explanation));
    QCOMPARE(text("eBKZ"), QString::fromStdU16String(worked.fields[0]));
}

void TfpersonalTest::tabChain()
{
    const QStringList expected{"E12", "E10", "E11", "ePZ1", "ePZ2", "ePZ3", "ePZ4", "D22", "Me4", "eBKZ"};
    QCOMPARE(QApplication::focusWidget(), control("eBKZ"));
    click();
    control("eBKZ")->setFocus(Qt::OtherFocusReason);
    const QString explanationBefore = control<QPlainTextEdit>("Me4")->toPlainText();

    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    QCOMPARE(control<QPlainTextEdit>("Me4")->toPlainText(), explanationBefore);
}

enum class FocusBy { Opening, Tab, Backtab, Mouse };

void TfpersonalTest::selection_data()
{
    QTest::addColumn<FocusBy>("by");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("selected");

    QTest::newRow("opening the window") << FocusBy::Opening << "eBKZ" << "T122";
    QTest::newRow("tab") << FocusBy::Tab << "E12" << "00129";
    QTest::newRow("backtab") << FocusBy::Backtab << "E11" << "171031";
    QTest::newRow("mouse click") << FocusBy::Mouse << "E10" << "";
}

void TfpersonalTest::selection()
{
    QFETCH(FocusBy, by);
    QFETCH(QString, field);
    QFETCH(QString, selected);

    auto* start = control<QLineEdit>("eBKZ");
    switch (by) {
    case FocusBy::Opening:
        break;
    case FocusBy::Tab:
        QTest::keyClick(start, Qt::Key_Tab);
        break;
    case FocusBy::Backtab:
        control("ePZ1")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        break;
    case FocusBy::Mouse:
        QTest::mouseClick(control(field), Qt::LeftButton);
        break;
    }
    QCOMPARE(QApplication::focusWidget(), control(field));
    QCOMPARE(control<QLineEdit>(field)->selectedText(), selected);
}

void TfpersonalTest::placeAndSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QSize>("size");

    // Labels take the size of their caption: only their place is fixed.
    const struct {
        const char* name;
        const char* parent;
        QPoint place;
        QSize size;
    } controls[] = {
        {"P6", "fpersonal", {0, 0}, {905, 363}},
        {"panummer", "P6", {0, 0}, {905, 363}},
        {"P59", "panummer", {0, 0}, {905, 97}},
        {"P60", "panummer", {0, 97}, {905, 266}},
        {"P61", "P60", {0, 0}, {352, 266}},
        {"P62", "P60", {352, 0}, {553, 266}},
        {"P63", "P62", {0, 0}, {553, 244}},
        {"Me4", "P63", {0, 0}, {553, 244}},
        {"eBKZ", "P59", {24, 56}, {57, 26}},
        {"E12", "P59", {94, 56}, {65, 26}},
        {"ePZ1", "P59", {168, 56}, {25, 26}},
        {"E10", "P59", {262, 56}, {75, 26}},
        {"ePZ2", "P59", {344, 56}, {25, 26}},
        {"E11", "P59", {398, 56}, {73, 26}},
        {"ePZ3", "P59", {480, 56}, {25, 26}},
        {"ePZ4", "P59", {600, 56}, {25, 26}},
        {"D22", "P59", {656, 56}, {225, 25}},
        {"L80", "P59", {24, 16}},
        {"L77", "P59", {96, 16}},
        {"L72", "P59", {168, 16}},
        {"L76", "P59", {208, 16}},
        {"L74", "P59", {264, 16}},
        {"L75", "P59", {344, 16}},
        {"L55", "P59", {400, 16}},
        {"L56", "P59", {480, 16}},
        {"L57", "P59", {600, 16}},
        {"L58", "P59", {24, 36}},
        {"L61", "P59", {96, 36}},
        {"L62", "P59", {264, 36}},
        {"L65", "P59", {400, 36}},
        {"L59", "P59", {200, 58}},
        {"L67", "P59", {376, 58}},
        {"L68", "P59", {512, 58}},
        {"L69", "P61", {16, 8}},
    };
    for (const auto& c : controls)
        QTest::newRow(c.name) << QString(c.name) << QString(c.parent) << c.place << c.size;
}

void TfpersonalTest::placeAndSize()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QPoint, place);
    QFETCH(QSize, size);

    QWidget* widget = control(name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->pos(), place);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY(label->geometry().right() < label->parentWidget()->width());
    } else {
        QCOMPARE(widget->size(), size);
    }
}

void TfpersonalTest::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("window") << "fpersonal" << 12;
    QTest::newRow("caption") << "L80" << 16;
    QTest::newRow("field") << "eBKZ" << 16;
    QTest::newRow("check-digit field") << "ePZ4" << 16;
    QTest::newRow("button") << "D22" << 12;
    QTest::newRow("explanatory text") << "L69" << 12;
    QTest::newRow("explanation") << "Me4" << 13;
}

void TfpersonalTest::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);

    QWidget* widget = name == window->objectName() ? window.get() : control(name);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    // Verdana, or where the system has none, DejaVu Sans; asked for by name and drawn in it.
    const QString family = QFontDatabase::hasFamily("Verdana") ? "Verdana" : "DejaVu Sans";
    QCOMPARE(widget->font().families(), QStringList{family});
    QCOMPARE(QFontInfo(widget->font()).family(), family);
}

void TfpersonalTest::accessibleTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    QTest::newRow("eBKZ") << "eBKZ" << "BKZ" << "Seriennummer, erste Gruppe, Format XXXX: vier Zeichen";
    QTest::newRow("E12") << "E12" << "AWN" << "Seriennummer, zweite Gruppe, Format YYYYY: fünf Zeichen";
    QTest::newRow("E10") << "E10" << "GebDat" << "Geburtsdatum, Format JJMMTT";
    QTest::newRow("E11") << "E11" << "GülDat" << "Ablaufdatum, Format JJMMTT";
    // A check digit's description says what it is computed from, not its name again.
    QTest::newRow("ePZ1") << "ePZ1" << "Prüfziffer Seriennummer" << "berechnet aus BKZ und AWN";
    QTest::newRow("ePZ2") << "ePZ2" << "Prüfziffer Geburtsdatum" << "berechnet aus GebDat";
    QTest::newRow("ePZ3") << "ePZ3" << "Prüfziffer Ablaufdatum" << "berechnet aus GülDat";
    QTest::newRow("ePZ4") << "ePZ4" << "Prüfziffer der ganzen Zeile"
                          << "berechnet aus BKZ, AWN, GebDat und GülDat, einschließlich der drei Prüfziffern davor";
    QTest::newRow("D22") << "D22" << "Ausweisnummer berechnen" << "";
    QTest::newRow("Me4") << "Me4" << "Erklärung der ersten Prüfziffer" << "";
}

void TfpersonalTest::accessibleTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

void TfpersonalTest::accessibleRoles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    // A screen reader takes the innermost frame for the window: only the window may be one.
    QTest::newRow("window") << "fpersonal" << QAccessible::Window;
    for (const char* panel : {"P6", "panummer", "P59", "P60", "P61", "P62", "P63"})
        QTest::newRow(panel) << panel << QAccessible::Grouping;
    QTest::newRow("field") << "eBKZ" << QAccessible::EditableText;
    QTest::newRow("button") << "D22" << QAccessible::Button;
    QTest::newRow("caption") << "L80" << QAccessible::StaticText;
    QTest::newRow("explanation") << "Me4" << QAccessible::EditableText;
}

void TfpersonalTest::accessibleRoles()
{
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    QWidget* widget = name == window->objectName() ? window.get() : control(name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), role);
}

void TfpersonalTest::windowSettings()
{
    QCOMPARE(window->objectName(), "fpersonal");
    QCOMPARE(window->windowTitle(), "Personalausweisnummer");
    QCOMPARE(QApplication::applicationDisplayName(), "Personalausweisnummer");
    QCOMPARE(window->size(), QSize(905, 363));
    QCOMPARE(window->minimumSize(), QSize(905, 363));
    QCOMPARE(window->maximumSize(), QSize(905, 363));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->property("helpContext").toInt(), 118);
    // The desktop is given the icon's one picture, 64 by 64, as the PNG holds it.
    const QIcon icon = window->windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(QStringLiteral(":/icons/personalausweisnummer.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));

    // Where the window asks to be, before it has a frame: centred where it
    // fits (odd sizes leave half a pixel to round), else its right edge, the
    // close box's, at the screen's. The offscreen screen, 800 x 600, is too narrow.
    const Tfpersonal unshown;
    const QRect area = unshown.screen()->availableGeometry();
    const QRect asked = unshown.geometry();
    QVERIFY2(asked.width() > area.width() && asked.height() <= area.height(), "the screen is not 800 x 600");
    QCOMPARE(asked.right(), area.right());
    QVERIFY2(qAbs(asked.center().y() - area.center().y()) <= 1, qPrintable(QString::number(asked.top())));

    QCOMPARE(control("P63")->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(control("P59")->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(control("P59")->autoFillBackground());
}

void TfpersonalTest::explanatoryText()
{
    const QStringList expected{
        "Die Prüfziffern bei Seriennummer, Geburtsdatum ",
        "und Ablaufdatum beziehen sich jeweils nur auf ",
        "diese Zahlengruppen. ",
        "Die letzte Prüfziffer bezieht sich auf alle Zahlen ",
        "der Zeile, einschließlich der vorhergehenden ",
        "Prüfziffern. ",
        "",
        "Die Prüfziffern werden berechnet, indem die ",
        "jeweils erste Stelle der Zahlengruppe mit 7, die ",
        "zweite mit 3, die dritte mit 1, die vierte wieder ",
        "mit 7 usw. multipliziert wird. ",
        "Die Ergebnisse werden addiert und von der ",
        "Summe nur die Einerstelle berücksichtigt.",
        "Dies ist die entsprechende Prüfziffer.",
        "",
        "Buchstabenwert: A = 10, B = 11, usw.",
    };
    QCOMPARE(control<QLabel>("L69")->text().split(u'\n'), expected);
}

void TfpersonalTest::explanationArea()
{
    auto* me4 = control<QPlainTextEdit>("Me4");
    QCOMPARE(me4->frameShape(), QFrame::NoFrame);
    QCOMPARE(me4->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(me4->palette().color(QPalette::Text), QColor(0, 0, 128));
    QCOMPARE(me4->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(me4->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(me4->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(me4->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!me4->isReadOnly());

    me4->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(me4, "ab");
    QTest::keyClick(me4, Qt::Key_Return);
    QTest::keyClicks(me4, "cd");
    QCOMPARE(me4->toPlainText(), "ab\ncd");
}

void TfpersonalTest::fieldsHaveNoLengthLimit()
{
    const QString longText(100'000, u'1');
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        field->setText(longText);
        QCOMPARE(field->text().size(), longText.size());
    }
}

using Raise = void (*)();

void TfpersonalTest::escapedExceptionIsShownAndTheProgramGoesOn_data()
{
    QTest::addColumn<Raise>("raise");
    QTest::addColumn<QString>("shown");

    QTest::newRow("out of memory") << Raise([] { throw std::bad_alloc(); }) << "Nicht genügend Arbeitsspeicher.";
    // Never the exception's own English text.
    QTest::newRow("any other") << Raise([] { throw std::runtime_error("Testfehler"); }) << "Unbekannter Fehler.";
}

void TfpersonalTest::escapedExceptionIsShownAndTheProgramGoesOn()
{
    QFETCH(Raise, raise);
    QFETCH(QString, shown);

    close();
    open(failingOnce);
    QString title;
    QString message;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        message = box->text();
        box->accept();
    });
    raiseOnce = raise;
    click();
    QCOMPARE(title, "Personalausweisnummer");
    QCOMPARE(message, shown);
    QCOMPARE(text("ePZ4"), "");

    click();
    QCOMPARE(text("ePZ4"), "4");
}

void TfpersonalTest::noDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(PROGRAM_PATH, {});
    // Generous: under qemu's emulation of arm64 the start alone is slow.
    QVERIFY(program.waitForFinished(120'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(error.count(u'\n'), 1);
    QVERIFY2(error.contains("DISPLAY"), qPrintable(error));
}

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    TfpersonalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "upersonal_test.moc"
