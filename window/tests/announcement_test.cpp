// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a click tells a screen reader without the focus moving, as Qt hands
// it to assistive technology: the announcement where Qt has one (6.8 and
// later), else a notification shown. Qt hands its events on only while
// assistive technology is active, so this runs with the accessibility bus of
// a session (dbus-run-session) and QT_LINUX_ACCESSIBILITY_ALWAYS_ON.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <new>

#include "accessibility.h"
#include "application.h"
#include "windowfixture.h"

namespace {

QStringList said;

void recordWhatIsSaid(QAccessibleEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        said << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#else
    QAccessibleInterface* shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown && shown->role() == QAccessible::Notification)
        said << shown->text(QAccessible::Name);
#endif
}

// What a handler installed before the window's heard of the field AWN.
QList<QAccessible::Event> heardOfAwn;

void recordWhatIsHeardOfAwn(QAccessibleEvent* event)
{
    if (event->object() && event->object()->objectName() == QStringLiteral("E12"))
        heardOfAwn << event->type();
}

// A click whose computation runs out of memory.
ClickResult failing(std::u16string_view /*BKZ*/, std::u16string_view /*AWN*/, std::u16string_view /*GebDat*/,
                    std::u16string_view /*GuelDat*/)
{
    throw std::bad_alloc();
}

} // namespace

class AnnouncementTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickIsSaid_data();
    void clickIsSaid();
    void handlerBeforeHearsAllButWhatIsHeldBack();

private:
    // Space on the focused button, as a keyboard user clicks.
    QStringList pressAndListen() const;
};

void AnnouncementTest::initTestCase()
{
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10'000),
             "no accessibility bus: at-spi2-core is not installed");
}

void AnnouncementTest::init()
{
    open();
}

void AnnouncementTest::cleanup()
{
    close();
}

QStringList AnnouncementTest::pressAndListen() const
{
    said.clear();
    const QAccessible::UpdateHandler window = QAccessible::installUpdateHandler(recordWhatIsSaid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QAccessible::installUpdateHandler(window);
    return said;
}

void AnnouncementTest::clickIsSaid_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("defaults") << QStringList{"T122", "00129", "640812", "171031"} << false
                              << "Prüfziffern: 4, 5, 9, 4";
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << false << "Prüfziffern: 0, 0, 0, 0";
    QTest::newRow("a blank as BKZ") << QStringList{" ", "", "", ""} << false << "Prüfziffern: -1, 0, 0, 0";
    QTest::newRow("click fails") << QStringList{"T122", "00129", "640812", "171031"} << true
                                 << "Nicht genügend Arbeitsspeicher.";
}

void AnnouncementTest::clickIsSaid()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, fails);
    QFETCH(QString, sentence);

    if (fails) {
        close();
        open(failing);
    }
    const QStringList names{"eBKZ", "E12", "E10", "E11"};
    for (qsizetype i = 0; i < names.size(); ++i)
        control<QLineEdit>(names[i])->setText(fields[i]);
    auto* button = control<QPushButton>("D22");
    button->setFocus(Qt::TabFocusReason);
    if (fails) {
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
    }

    QCOMPARE(pressAndListen(), QStringList{sentence});
    QCOMPARE(QApplication::focusWidget(), button);
    // The same result again is said again.
    if (!fails)
        QCOMPARE(pressAndListen(), QStringList{sentence});
}

// With Qt 6.4, the window's handler holds back a field's selection while the
// field lacks the focus, and hands every other event to the handler installed
// before it; from Qt 6.8 on, it installs none, and all is heard.
void AnnouncementTest::handlerBeforeHearsAllButWhatIsHeldBack()
{
    heardOfAwn.clear();
    QAccessible::installUpdateHandler(recordWhatIsHeardOfAwn);
    installWindowAccessibility();
    auto* awn = control<QLineEdit>("E12"); // the focus is in eBKZ
    QAccessibleTextSelectionEvent selected(awn, 0, 5);
    QAccessible::updateAccessibility(&selected);
    QAccessibleValueChangeEvent changed(awn, QStringLiteral("00129"));
    QAccessible::updateAccessibility(&changed);
    // Qt's own handling behind the window's again, for what follows.
    QAccessible::installUpdateHandler(nullptr);
    installWindowAccessibility();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(heardOfAwn, (QList<QAccessible::Event>{QAccessible::TextSelectionChanged, QAccessible::ValueChanged}));
#else
    QCOMPARE(heardOfAwn, QList<QAccessible::Event>{QAccessible::ValueChanged});
#endif
}

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    AnnouncementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "announcement_test.moc"
