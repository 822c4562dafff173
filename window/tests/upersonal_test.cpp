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
#include "design.h"
#include "windowfixture.h"

namespace {

// Turns a table's UTF-16 lines into the list type the window's explanation is compared as. Order,
// count and empty lines are kept, so a failed comparison points at the index of the differing
// line.
QStringList qStrings(const std::vector<std::u16string>& texts)
{
    QStringList strings;
    for (const std::u16string& text : texts)
        strings << QString::fromStdU16String(text);
    return strings;
}

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid for any caller.
const QStringList& defaultExplanation()
{
    static const QStringList lines = qStrings(clicks::named("defaults").explanation);
    return lines;
}

// The click's computation, failing once as raiseOnce says, then as ever.
void (*raiseOnce)() = nullptr;

// Has the parameters and result of getClickResult, so it can be handed to open() in its place. The
// pointer is emptied before the raise: a throw never comes back here, and if the pointer were
// emptied afterwards, each later click would throw again.
ClickResult failingOnce(std::u16string_view BKZ, std::u16string_view AWN, std::u16string_view GebDat,
                        std::u16string_view GuelDat)
{
    if (const auto raise = std::exchange(raiseOnce, nullptr))
        raise();
    return getClickResult(BKZ, AWN, GebDat, GuelDat);
}

} // namespace

Q_DECLARE_METATYPE(clicks::Click)
Q_DECLARE_METATYPE(design::Control)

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
    void explanationArea();
    void fieldsHaveNoLengthLimit();
    void escapedExceptionIsShownAndTheProgramGoesOn_data();
    void escapedExceptionIsShownAndTheProgramGoesOn();
    void noDisplay();

};

// Qt Test calls this before each data row, not once per test function, and cleanup() after it. The
// rows rely on that: many expect the default texts, although rows before them have typed over
// them.
void TfpersonalTest::init()
{
    open();
}

void TfpersonalTest::cleanup()
{
    close();
}

// The state the window is in when the click under test comes. After each of them the same result
// is expected.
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
        // Both are outputs of the click, filled by hand here: neither may find its way into the
        // new result, nor stay beside it.
        control<QLineEdit>("ePZ2")->setText("7");
        control<QPlainTextEdit>("Me4")->setPlainText("getippt");
    }

    click();
    // The digits follow the usual weights 7, 3, 1 of identity documents, modulo 10. For 640812
    // that is 42 + 12 + 0 + 56 + 3 + 2 = 115, so ePZ2 shows 5; for 171031 it is 7 + 21 + 1 + 0 + 9
    // + 1 = 39, so ePZ3 shows 9. For ePZ1 the letter T counts as 29, and T122 with 00129 adds up
    // to 244, so 4.
    QCOMPARE(text("ePZ1"), "4");
    QCOMPARE(text("ePZ2"), "5");
    QCOMPARE(text("ePZ3"), "9");
    QCOMPARE(text("ePZ4"), "4");
    QCOMPARE(explanation(), defaultExplanation());
    // The click reads the four inputs and must leave them as they were.
    QCOMPARE(text("eBKZ"), "T122");
    QCOMPARE(text("E12"), "00129");
    QCOMPARE(text("E10"), "640812");
    QCOMPARE(text("E11"), "171031");
}

void TfpersonalTest::workedClicks_data()
{
    QTest::addColumn<clicks::Click>("worked");
    // One row for each entry of the shared table, so an entry added there is tested here without a
    // change to this function.
    for (const clicks::Click& worked : clicks::all())
        QTest::newRow(worked.name.c_str()) << worked;
}

void TfpersonalTest::workedClicks()
{
    QFETCH(clicks::Click, worked);
    // Both lists are matched by index with the arrays of the table entry. Reordering a name here
    // would put a text into the wrong field, or compare a digit with its neighbour's.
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
    // Round the chain from the first field back to it.
    QStringList expected;
    for (const std::string& name : design::tabChain())
        expected << QString::fromStdString(name);
    // The first Tab already leaves eBKZ and the last one returns to it, so the first name goes to
    // the end: a chain of A, B, C is visited as B, C, A.
    expected.move(0, expected.size() - 1);
    QCOMPARE(QApplication::focusWidget(), control("eBKZ"));
    // Fills the explanation, so that a Tab taken as text by Me4 would show as a change at the end.
    // The focus is then set again, since the walk has to start at eBKZ wherever the click left it.
    click();
    control("eBKZ")->setFocus(Qt::OtherFocusReason);
    const QString explanationBefore = control<QPlainTextEdit>("Me4")->toPlainText();

    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // Each key goes to the widget that has the focus now, so the walk follows the real chain.
        // A widget that kept the Tab would be visited twice and spoil the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    QCOMPARE(control<QPlainTextEdit>("Me4")->toPlainText(), explanationBefore);
}

// The way the focus arrives decides what is selected: QLineEdit selects its whole text when
// reached by Tab or Backtab, but not by a mouse click.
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
        // Nothing to do: init() has opened the window, and its first focus is what this row
        // checks.
        break;
    case FocusBy::Tab:
        QTest::keyClick(start, Qt::Key_Tab);
        break;
    case FocusBy::Backtab:
        // Backtab needs a start behind the expected field: ePZ1 comes right after E11 in the
        // chain.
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
    QTest::addColumn<design::Control>("designed");
    for (const design::Control& designed : design::controls())
        QTest::newRow(designed.name.c_str()) << designed;
}

void TfpersonalTest::placeAndSize()
{
    QFETCH(design::Control, designed);

    QWidget* widget = control(QString::fromStdString(designed.name));
    const QString parent = QString::fromStdString(designed.parent);
    // An empty parent name in the table stands for the window itself. The position compared next
    // is relative to this parent, not to the window.
    QCOMPARE(widget->parentWidget()->objectName(), parent.isEmpty() ? window->objectName() : parent);
    QCOMPARE(widget->pos(), QPoint(designed.left, designed.top));
    // A label takes the size of its caption in the font it is drawn in.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->size(), label->sizeHint());
        // right() is the last pixel column inside the label, left + width - 1. A label at 10 with
        // width 90 ends at 99 and still fits a parent 100 wide, so the comparison is a strict one.
        QVERIFY(label->geometry().right() < label->parentWidget()->width());
    } else {
        QCOMPARE(widget->size(), QSize(designed.width, designed.height));
    }

    // Stays empty for a widget that is none of the four kinds below, such as a panel; the table's
    // text has to be empty for it too, as QString treats null and empty as equal.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->text();
    else if (auto* field = qobject_cast<QLineEdit*>(widget))
        shown = field->text();
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        shown = button->text();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        shown = area->toPlainText();
    QCOMPARE(shown, QString::fromStdU16String(designed.text));
}

void TfpersonalTest::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");

    QTest::newRow("window") << "fpersonal" << 12;
    for (const design::Control& designed : design::controls())
        QTest::newRow(designed.name.c_str()) << QString::fromStdString(designed.name) << designed.fontPixels;
}

void TfpersonalTest::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);

    // The window is no child of itself, so its row takes it directly instead of looking it up by
    // name.
    QWidget* widget = name == window->objectName() ? window.get() : control(name);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    // Verdana, or where the system has none, DejaVu Sans; asked for by name and drawn in it.
    const QString family = QFontDatabase::hasFamily("Verdana") ? "Verdana" : "DejaVu Sans";
    QCOMPARE(widget->font().families(), QStringList{family});
    // The font's own list holds only what was asked for; QFontInfo tells which family was really
    // found. Without this line a silent substitution would pass.
    QCOMPARE(QFontInfo(widget->font()).family(), family);
}

void TfpersonalTest::accessibleTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");

    for (const design::Control& designed : design::controls()) {
        // A negative tab position marks a control outside the tab chain; it gets no row.
        if (designed.tabPosition >= 0)
            QTest::newRow(designed.name.c_str()) << QString::fromStdString(designed.name)
                                                 << QString::fromStdU16String(designed.saidAs)
                                                 << QString::fromStdU16String(designed.description);
    }
}

void TfpersonalTest::accessibleTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control(name));
    // Ends the row here if there is no interface, before the null pointer is used below.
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
    // Equal minimum and maximum sizes are what keep the window from being resized, so all three
    // are compared.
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
    // QImage counts images of different formats as unequal, so both sides are brought to one
    // format. In the premultiplied one, the colour hidden in a fully transparent pixel makes no
    // difference.
    QCOMPARE(icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(QStringLiteral(":/icons/personalausweisnummer.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));

    // Where the window asks to be, before it has a frame: centred where it
    // fits (odd sizes leave half a pixel to round), else its left edge at the
    // screen's. The offscreen screen, 800 x 600, is too narrow.
    const Tfpersonal unshown;
    const QRect area = unshown.screen()->availableGeometry();
    const QRect asked = unshown.geometry();
    // The precondition of the two checks below: the window, 905 x 363, has to be too wide for the
    // screen yet low enough for it. On a larger screen the left edge would be centred, and the
    // comparison would mean something else.
    QVERIFY2(asked.width() > area.width() && asked.height() <= area.height(), "the screen is not 800 x 600");
    QCOMPARE(asked.left(), area.left());
    // With a height of 363 on 600, 237 pixels are left over, so a top of 118 or 119 is equally
    // right. The centres are then 299 and 300 against the screen's 299, hence the tolerance of 1.
    QVERIFY2(qAbs(asked.center().y() - area.center().y()) <= 1, qPrintable(QString::number(asked.top())));

    QCOMPARE(control("P63")->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(control("P59")->palette().color(QPalette::Window), QColor(Qt::white));
    // A child widget paints its palette's background only with this set; the colour alone would
    // not show.
    QVERIFY(control("P59")->autoFillBackground());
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

    // No click has come before, so the area is still empty and the typed text is all it holds.
    // Return has to start a new line, which toPlainText() gives as a line feed.
    me4->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(me4, "ab");
    QTest::keyClick(me4, Qt::Key_Return);
    QTest::keyClicks(me4, "cd");
    QCOMPARE(me4->toPlainText(), "ab\ncd");
}

void TfpersonalTest::fieldsHaveNoLengthLimit()
{
    // QLineEdit cuts a text at 32,767 characters unless its maximum length is raised, so 100,000
    // goes well past that default. The loop takes in the check digit fields too.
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

    // The cast turns the lambda into a plain function pointer, the type of the column; a lambda's
    // own type would not match it.
    QTest::newRow("out of memory") << Raise([] { throw std::bad_alloc(); }) << "Nicht genügend Arbeitsspeicher.";
    // Never the exception's own English text.
    QTest::newRow("any other") << Raise([] { throw std::runtime_error("Testfehler"); }) << "Unbekannter Fehler.";
}

void TfpersonalTest::escapedExceptionIsShownAndTheProgramGoesOn()
{
    QFETCH(Raise, raise);
    QFETCH(QString, shown);

    // The window that init() opened computes in the ordinary way, so it is replaced by one that
    // uses failingOnce. cleanup() then closes this second one.
    close();
    open(failingOnce);
    QString title;
    QString message;
    // Set up before the click, because the message box holds the click until it is closed. The
    // timer fires in the box's own event loop, reads it and accepts it; otherwise click() would
    // not return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no box open the strings stay empty, and the comparison of the title fails.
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
    // The failed click has written no check digit.
    QCOMPARE(text("ePZ4"), "");

    // failingOnce emptied raiseOnce during the first click, so this one computes as usual, in the
    // same window.
    click();
    QCOMPARE(text("ePZ4"), "4");
}

void TfpersonalTest::noDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM has to go as well: a value such as offscreen, inherited from the test run,
    // would let the program start without a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(PROGRAM_PATH, {});
    // Generous: under qemu's emulation of arm64 the start alone is slow.
    QVERIFY(program.waitForFinished(120'000));
    // An abort would count as a crash, and the exit code means something only after a normal exit,
    // so the status is checked first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    // One line feed means a single, finished line; further lines on the error output fail the
    // test.
    QCOMPARE(error.count(u'\n'), 1);
    QVERIFY2(error.contains("DISPLAY"), qPrintable(error));
}

// Written out instead of QTEST_MAIN, so that the tests run under the program's own Application. It
// is made before the test object and destroyed after it, as widgets need it all their life. qExec
// returns 0 only if nothing failed.
int main(int argc, char* argv[])
{
    Application application(argc, argv);
    TfpersonalTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "upersonal_test.moc"
