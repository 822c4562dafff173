// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as people meet it on their desktops: under a dark colour scheme,
// with an English locale, with text from the clipboard, by keyboard alone, and
// with a word longer than a line of the explanation.
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <map>

#include "application.h"
#include "contrast.h"
#include "design.h"
#include "pastes.h"
#include "windowfixture.h"

namespace {

// qt6ct's "darker" scheme, in the order of QPalette::ColorRole.
QPalette darkerScheme()
{
    static constexpr QRgb kColours[] = {
        0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
        0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
        0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff,
    };
    QPalette palette;
    for (int role = 0; role < static_cast<int>(std::size(kColours)); ++role)
        palette.setColor(static_cast<QPalette::ColorRole>(role), QColor::fromRgba(kColours[role]));
    return palette;
}

// The contrast of text as it was drawn in an area of the image.
double drawnContrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    }
    return drawnColours(counts, [](QRgb c) { return relativeLuminance(qRed(c), qGreen(c), qBlue(c)); }).contrast;
}

// AccessibleValue: set as the field's value through its accessible interface, as a screen reader may.
enum class Arrival { Paste, Drop, InputMethod, SetText, Typed, AccessibleValue };

} // namespace

class DesktopTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void textStandsOutUnderAnyScheme_data();
    void textStandsOutUnderAnyScheme();
    void contextMenusAreGerman_data();
    void contextMenusAreGerman();
    void shiftF10OpensTheContextMenu_data();
    void shiftF10OpensTheContextMenu();
    void keyboardMenuStartsOnItsFirstEntry_data();
    void keyboardMenuStartsOnItsFirstEntry();
    void fieldKeepsTheFirstLine_data();
    void fieldKeepsTheFirstLine();
    void pastedLineBreakLeavesTheResult();
    void explanationKeepsItsLineBreaks();
    void keyOnTheButton_data();
    void keyOnTheButton();
    void enterInAFieldComputesNothing();
    void explanationStaysInsideTheArea_data();
    void explanationStaysInsideTheArea();
};

void DesktopTest::cleanup()
{
    close();
    QApplication::setPalette(QPalette());
}

void DesktopTest::textStandsOutUnderAnyScheme_data()
{
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<QString>("name");

    // Every control but the panels shows a text.
    const std::vector<design::Control> controls = design::ofKinds({"label", "field", "button", "text area"});
    const std::pair<const char*, QPalette> schemes[] = {{"default", QPalette()}, {"darker", darkerScheme()}};
    for (const auto& [scheme, palette] : schemes) {
        for (const design::Control& control : controls)
            QTest::addRow("%s %s", scheme, control.name.c_str()) << palette << QString::fromStdString(control.name);
    }
}

void DesktopTest::textStandsOutUnderAnyScheme()
{
    QFETCH(QPalette, scheme);
    QFETCH(QString, name);

    // The desktop's scheme is in place before the window exists, as at start-up.
    QApplication::setPalette(scheme);
    open();
    click();
    const QImage image = window->grab().toImage();

    QWidget* widget = control(name);
    QRect area = widget->rect();
    if (auto* me4 = qobject_cast<QPlainTextEdit*>(widget)) {
        widget = me4->viewport();
        area = widget->rect();
    } else if (qobject_cast<QLineEdit*>(widget)) {
        area.adjust(3, 3, -3, -3); // inside the frame
    } else if (qobject_cast<QPushButton*>(widget)) {
        area.adjust(4, 4, -4, -4); // inside the bevel and the focus frame
    }
    const double ratio = drawnContrast(image, area.translated(widget->mapTo(window.get(), QPoint())));
    qInfo("contrast %.2f:1", ratio);
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

void DesktopTest::contextMenusAreGerman_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("field") << "eBKZ";
    QTest::newRow("check-digit field") << "ePZ4";
    QTest::newRow("explanation") << "Me4";
}

// The test runs under LANG=C: Qt's own texts are German all the same.
void DesktopTest::contextMenusAreGerman()
{
    QFETCH(QString, name);
    // What the program's package depends on: without it Qt's texts stay English.
    QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"),
             "Qt's German texts (qtbase_de.qm) are not installed: apt-get install qt6-translations-l10n "
             "(tools/install-deps --program installs it)");

    open();
    click();
    QWidget* widget = control(name);
    std::unique_ptr<QMenu> menu;
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        menu.reset(field->createStandardContextMenu());
    else
        menu.reset(qobject_cast<QPlainTextEdit*>(widget)->createStandardContextMenu());

    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().remove(u'&');
    QVERIFY2(texts.contains("Alles auswählen\tStrg+A"), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains("Einfügen\tStrg+V"), qPrintable(texts.join(" | ")));
}

void DesktopTest::shiftF10OpensTheContextMenu_data()
{
    QTest::addColumn<QString>("name");

    for (const design::Control& edit : design::ofKinds({"field", "text area"}))
        QTest::newRow(edit.name.c_str()) << QString::fromStdString(edit.name);
}

// The keyboard alone: the focused control's own German menu, as the Menu key opens it.
void DesktopTest::shiftF10OpensTheContextMenu()
{
    QFETCH(QString, name);

    open();
    QWidget* widget = control(name);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "no menu opened");
    QVERIFY2(menu->parentWidget() == widget || widget->isAncestorOf(menu->parentWidget()),
             qPrintable(menu->parentWidget()->objectName()));
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text().remove(u'&');
    QVERIFY2(texts.contains("Einfügen\tStrg+V"), qPrintable(texts.join(" | ")));
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    QCOMPARE(QApplication::focusWidget(), widget);
}

enum class MenuBy { ShiftF10, Mouse };

void DesktopTest::keyboardMenuStartsOnItsFirstEntry_data()
{
    QTest::addColumn<MenuBy>("by");
    QTest::addColumn<QString>("entry");

    // eBKZ opens with its text selected: „Rückgängig“ is greyed, „Ausschneiden“ the first to take.
    QTest::newRow("Shift+F10") << MenuBy::ShiftF10 << "Ausschneiden\tStrg+X";
    // A pointer points at the entry it wants; none is chosen for it.
    QTest::newRow("mouse") << MenuBy::Mouse << "";
}

// A screen reader says the entry a menu starts on: opened from the keyboard it starts on one.
void DesktopTest::keyboardMenuStartsOnItsFirstEntry()
{
    QFETCH(MenuBy, by);
    QFETCH(QString, entry);

    open();
    QWidget* field = control("eBKZ");
    if (by == MenuBy::ShiftF10) {
        QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &press);
    }
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "no menu opened");
    const auto chosen = [menu] { return menu->activeAction() ? menu->activeAction()->text().remove(u'&') : QString(); };
    if (entry.isEmpty())
        QTest::qWait(500); // longer than any choosing takes
    else
        QVERIFY(QTest::qWaitFor([&] { return !chosen().isEmpty(); }));
    QCOMPARE(chosen(), entry);
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
}

void DesktopTest::fieldKeepsTheFirstLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("arriving");
    QTest::addColumn<QString>("kept");

    // The pastes of every window's suite, then what only this window can send.
    for (const pastes::Paste& paste : pastes::all()) {
        QTest::newRow(paste.name.c_str()) << "eBKZ" << Arrival::Paste << QString::fromStdU16String(paste.before)
                                          << paste.selectionStart << paste.selectionEnd
                                          << QString::fromStdU16String(paste.pasted)
                                          << QString::fromStdU16String(paste.after);
    }
    QTest::newRow("NUL") << "eBKZ" << Arrival::Paste << "" << 0 << 0 << QString::fromUtf16(u"T122\u000000129", 10) << "T122";
    QTest::newRow("break only at the end") << "eBKZ" << Arrival::Paste << "" << 0 << 0 << "T122\r\n" << "T122";
    QTest::newRow("break first into an empty field") << "eBKZ" << Arrival::Paste << "" << 0 << 0 << "\r\nT122" << "";
    QTest::newRow("no break, a tab and a <") << "eBKZ" << Arrival::Paste << "" << 0 << 0 << "T1 22\t<" << "T1 22\t<";
    QTest::newRow("between two letters") << "eBKZ" << Arrival::Paste << "AB" << 1 << 1 << "T1\r\n22" << "AT1B";
    QTest::newRow("at the end") << "eBKZ" << Arrival::Paste << "AB" << 2 << 2 << "T1\n22\n33" << "ABT1";
    QTest::newRow("drop") << "eBKZ" << Arrival::Drop << "AB" << 0 << 0 << "T1\r\n22" << "ABT1";
    QTest::newRow("input method") << "eBKZ" << Arrival::InputMethod << "AB" << 2 << 2 << "T1\n22" << "ABT1";
    QTest::newRow("set") << "eBKZ" << Arrival::SetText << "AB" << 2 << 2 << "T122\n00129" << "T122";
    // A byte-order mark in front of what arrives, however it comes, goes; one within stays.
    const QString mark(QChar(0xFEFF));
    QTest::newRow("mark dropped in front") << "eBKZ" << Arrival::Drop << "AB" << 0 << 0 << mark + "T1" << "ABT1";
    QTest::newRow("mark from an input method") << "eBKZ" << Arrival::InputMethod << "AB" << 1 << 1 << mark + "T1" << "AT1B";
    QTest::newRow("mark set in front") << "eBKZ" << Arrival::SetText << "AB" << 2 << 2 << mark + "T122" << "T122";
    QTest::newRow("mark set within") << "eBKZ" << Arrival::SetText << "" << 0 << 0 << "T1" + mark + "22" << "T1" + mark + "22";
    QTest::newRow("mark typed") << "eBKZ" << Arrival::Typed << "AB" << 1 << 1 << mark << "AB";
    // A value set replaces the whole text, and keeps its first line as every other way in does.
    QTest::newRow("value set, LF") << "eBKZ" << Arrival::AccessibleValue << "AB" << 2 << 2 << "T122\n00129" << "T122";
    QTest::newRow("value set, CR LF") << "eBKZ" << Arrival::AccessibleValue << "AB" << 1 << 1 << "T122\r\n00129"
                                      << "T122";
    QTest::newRow("value set, U+2028") << "eBKZ" << Arrival::AccessibleValue << "" << 0 << 0
                                       << QString::fromUtf16(u"T122\u202800129") << "T122";
    QTest::newRow("value set, mark in front") << "eBKZ" << Arrival::AccessibleValue << "T122" << 0 << 4 << mark + "T122"
                                              << "T122";
    // The other fields keep one line the same way.
    for (const design::Control& other : design::ofKinds({"field"})) {
        if (other.name != "eBKZ")
            QTest::addRow("CR LF into %s", other.name.c_str()) << QString::fromStdString(other.name) << Arrival::Paste
                                                               << "" << 0 << 0 << "T122\r\n00129\r\n" << "T122";
    }
}

void DesktopTest::fieldKeepsTheFirstLine()
{
    QFETCH(QString, name);
    QFETCH(Arrival, arrival);
    QFETCH(QString, before);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, arriving);
    QFETCH(QString, kept);

    open();
    auto* field = control<QLineEdit>(name);
    field->setText(before);
    field->setSelection(start, end - start);
    switch (arrival) {
    case Arrival::Paste:
        QGuiApplication::clipboard()->setText(arriving);
        QTest::keySequence(field, QKeySequence::Paste);
        break;
    case Arrival::Drop: {
        QMimeData data;
        data.setText(arriving);
        const QPoint afterTheText(field->width() - 4, field->height() / 2);
        // The application hands a drop only to the widget that took the drag's entry.
        QDragEnterEvent enter(afterTheText, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(afterTheText, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        break;
    }
    case Arrival::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(arriving);
        QApplication::sendEvent(field, &commit);
        break;
    }
    case Arrival::SetText:
        field->setText(arriving);
        break;
    case Arrival::AccessibleValue:
        QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, arriving);
        break;
    case Arrival::Typed: {
        // A key that types a character of its own, as a keyboard layout or compose gives it.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, arriving);
        QApplication::sendEvent(field, &press);
        break;
    }
    }
    QCOMPARE(field->text(), kept);
}

void DesktopTest::pastedLineBreakLeavesTheResult()
{
    open();
    QGuiApplication::clipboard()->setText("T122\r\n");
    QTest::keySequence(control("eBKZ"), QKeySequence::Paste); // over the selected default
    click();
    QCOMPARE(text("ePZ1"), "4"); // a kept CR or LF would count -42 or -45
}

void DesktopTest::explanationKeepsItsLineBreaks()
{
    open();
    auto* me4 = control<QPlainTextEdit>("Me4");
    me4->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText("T122\r\n00129\n");
    QTest::keySequence(me4, QKeySequence::Paste);
    QCOMPARE(me4->toPlainText(), "T122\n00129\n");
}

void DesktopTest::keyOnTheButton_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

void DesktopTest::keyOnTheButton()
{
    QFETCH(Qt::Key, key);

    open();
    auto* button = control("D22");
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, key);
    QCOMPARE(text("ePZ4"), "4"); // pressed: the digits themselves are the click's tests
    QCOMPARE(QApplication::focusWidget(), button);
}

void DesktopTest::enterInAFieldComputesNothing()
{
    open();
    QTest::keyClick(control("eBKZ"), Qt::Key_Return);
    QTest::keyClick(control("eBKZ"), Qt::Key_Enter);
    QCOMPARE(text("ePZ1"), "");
    QCOMPARE(text("eBKZ"), "T122");
}

void DesktopTest::explanationStaysInsideTheArea_data()
{
    QTest::addColumn<QString>("bkz");
    QTest::addColumn<QString>("firstLine");

    // Broken at the blank before a word that does not fit, and inside the word itself.
    QTest::newRow("90 letters") << QString(90, u'T') << "Berechne Prüfziffer für BKZ ";
    QTest::newRow("5,000 letters") << QString(5'000, u'T') << "Berechne Prüfziffer für BKZ ";
    QTest::newRow("words of five") << QStringLiteral("T122 ").repeated(60) << "";
    // Longer words are broken like any text, where the line is full.
    QTest::newRow("20,000 letters") << QString(20'000, u'T') << "";
}

void DesktopTest::explanationStaysInsideTheArea()
{
    QFETCH(QString, bkz);
    QFETCH(QString, firstLine);

    open();
    control<QLineEdit>("eBKZ")->setText(bkz);
    click();

    auto* me4 = control<QPlainTextEdit>("Me4");
    const qreal right = me4->viewport()->width();
    for (QTextBlock block = me4->document()->begin(); block.isValid(); block = block.next()) {
        me4->document()->documentLayout()->blockBoundingRect(block); // lays out a block out of sight too
        const QTextLayout* layout = block.layout();
        QVERIFY(layout->lineCount() > 0);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QVERIFY2(line.x() + line.naturalTextWidth() <= right,
                     qPrintable(QStringLiteral("block %1, line %2").arg(block.blockNumber()).arg(i)));
        }
    }
    if (!firstLine.isEmpty()) {
        const QTextLine line = me4->document()->firstBlock().layout()->lineAt(0);
        QCOMPARE(me4->document()->firstBlock().text().mid(line.textStart(), line.textLength()), firstLine);
    }
}

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
