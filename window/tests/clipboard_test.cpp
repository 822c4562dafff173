// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A paste from a clipboard that serves one request, as a password manager's
// or a script's does: xclip holds "T122\r\n00129\r\n" in an X server of the
// test's own, and each way a paste arrives (Ctrl+V, Shift+Insert, the
// context menu's „Einfügen“, a middle click with the primary selection)
// must put "T122" into BKZ with that one request, and ask no second one:
// an owner that would serve two still has one to give after the paste.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include "windowfixture.h"

namespace {

constexpr char kPasted[] = "T122\r\n00129\r\n";

} // namespace

class ClipboardTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void oneRequestGivesTheFirstLine_data();
    void oneRequestGivesTheFirstLine();

private:
    // xclip as the selection's owner, for that many requests; once it owns
    // the selection, as the clipboard tells.
    static std::unique_ptr<QProcess> owner(QClipboard::Mode mode, int requests);
    void paste(const QString& way, QLineEdit* field) const;
};

std::unique_ptr<QProcess> ClipboardTest::owner(QClipboard::Mode mode, int requests)
{
    QSignalSpy owned(QGuiApplication::clipboard(), &QClipboard::changed);
    auto xclip = std::make_unique<QProcess>();
    xclip->start(QStringLiteral("xclip"), {QStringLiteral("-selection"),
                                           mode == QClipboard::Selection ? QStringLiteral("primary")
                                                                         : QStringLiteral("clipboard"),
                                           QStringLiteral("-loops"), QString::number(requests),
                                           QStringLiteral("-quiet")});
    if (!xclip->waitForStarted())
        qFatal("xclip did not start");
    xclip->write(kPasted);
    xclip->closeWriteChannel();
    while (!owned.contains(QVariantList{QVariant::fromValue(mode)}))
        if (!owned.wait(10000))
            qFatal("xclip never owned the selection");
    return xclip;
}

void ClipboardTest::paste(const QString& way, QLineEdit* field) const
{
    if (way == u"Ctrl+V") {
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert") {
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"context menu") {
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, QPoint(4, 4), field->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(field, &opening);
        const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == u"edit-paste" || action->text().startsWith(QLineEdit::tr("&Paste")))
                entry = action;
        }
        QVERIFY(entry);
        entry->trigger();
        if (menu)
            menu->close();
    } else {
        QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(4, field->height() / 2));
    }
}

void ClipboardTest::oneRequestGivesTheFirstLine_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("requests");
    for (const char* way : {"Ctrl+V", "Shift+Insert", "context menu", "middle click"}) {
        // A clipboard that serves one request, and one that would serve a second.
        QTest::addRow("%s, one request", way) << QString::fromLatin1(way) << 1;
        QTest::addRow("%s, two allowed", way) << QString::fromLatin1(way) << 2;
    }
}

void ClipboardTest::oneRequestGivesTheFirstLine()
{
    QFETCH(QString, way);
    QFETCH(int, requests);
    auto* bkz = control<QLineEdit>(QStringLiteral("eBKZ"));
    bkz->clear();
    bkz->setFocus(Qt::TabFocusReason);
    const QClipboard::Mode mode = way == u"middle click" ? QClipboard::Selection : QClipboard::Clipboard;
    // Typed, then all of it selected for the paste to replace, as a user does;
    // the middle button pastes where it is pressed, into the empty field.
    if (mode == QClipboard::Clipboard) {
        QTest::keyClicks(bkz, QStringLiteral("AB"));
        bkz->selectAll();
    }
    const auto xclip = owner(mode, requests);
    paste(way, bkz);
    QCOMPARE(bkz->text(), QStringLiteral("T122"));

    // The second request left is still there to serve: the paste asked one.
    if (requests == 2)
        QCOMPARE(QGuiApplication::clipboard()->text(mode), QString::fromLatin1(kPasted));
    QVERIFY2(xclip->waitForFinished(10000), "the owner has served every request it would");
}

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
