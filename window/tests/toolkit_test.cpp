// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What Qt's own widgets still do that the window answers for, tried on a
// plain field with none of the window's own interfaces installed. Each case
// fails once the Qt it is built with no longer does it, and says what of the
// window can then go.

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

#include "singlelinevalidator.h"

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldInterfaceSetsAValuePastTheValidator();
    void fieldInterfaceReportsAnEmptyRunAtEachOffset();
    void keyboardMenuOpensOnNoEntry();

private:
    std::unique_ptr<QLineEdit> field;
};

void ToolkitTest::init()
{
    field = std::make_unique<QLineEdit>();
    field->setValidator(new SingleLineValidator(field.get()));
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field.get()));
}

void ToolkitTest::cleanup()
{
    field.reset();
}

// QLineEdit's own interface validates a set value at position 0 and then
// sets it as is: the field rule, which expects the position after the text
// that arrived, keeps both lines.
void ToolkitTest::fieldInterfaceSetsAValuePastTheValidator()
{
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(field.get());
    QVERIFY(own != nullptr);
    own->setText(QAccessible::Value, QStringLiteral("T122\n00129"));
    QVERIFY2(field->text() != u"T122",
             "Qt's own interface now keeps a field's rule for a set value; with the next case "
             "failing too, fieldaccessible.cpp can go");
}

// Orca 43 joins these runs into one that stops before the last character.
void ToolkitTest::fieldInterfaceReportsAnEmptyRunAtEachOffset()
{
    field->setText(QStringLiteral("00129"));
    QAccessibleTextInterface* own = QAccessible::queryAccessibleInterface(field.get())->textInterface();
    QVERIFY(own != nullptr);
    int start = -1;
    int end = -1;
    own->attributes(2, &start, &end);
    QVERIFY2(start == end,
             qPrintable(QStringLiteral("Qt's own interface now reports a run from %1 to %2; with the case "
                                       "before failing too, fieldaccessible.cpp can go")
                            .arg(start)
                            .arg(end)));
}

void ToolkitTest::keyboardMenuOpensOnNoEntry()
{
    field->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(field.get()));
    QContextMenuEvent fromTheKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1), field->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(field.get(), &fromTheKeyboard);
    QVERIFY(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QVERIFY2(menu->activeAction() == nullptr,
             "Qt now opens a menu from the keyboard on an entry; keyboardmenu.cpp's choice can go");
    menu->close();
}

QTEST_MAIN(ToolkitTest)

#include "toolkit_test.moc"
