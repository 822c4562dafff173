// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardmenu.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// Where the window system tells of no new focus window, the entry is chosen after this.
constexpr int kAtTheLatestMs = 250;

QAction* firstEntry(const QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator())
            return action;
    }
    return nullptr;
}

// Once the menu's window has the keyboard, Qt tells a screen reader that the
// window it opened from is active again; an entry chosen before that would be
// said first, and then the window, as if the user had come back to it.
void chooseTheFirstEntryOnceOpen(QMenu* menu)
{
    const auto choose = [menu = QPointer<QMenu>(menu)] {
        if (menu && menu->isVisible() && menu->activeAction() == nullptr)
            menu->setActiveAction(firstEntry(*menu));
    };
    auto* once = new QObject(menu);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, once, [once, choose] {
        QTimer::singleShot(0, choose);
        once->deleteLater();
    });
    QTimer::singleShot(kAtTheLatestMs, menu, choose);
}

class KeyboardMenus final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ContextMenu:
            fromTheKeyboard = static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
            break;
        case QEvent::Show:
            if (auto* menu = qobject_cast<QMenu*>(watched); menu && std::exchange(fromTheKeyboard, false))
                chooseTheFirstEntryOnceOpen(menu);
            break;
        case QEvent::Hide:
            // Qt tells of no focus coming back from a menu.
            if (qobject_cast<QMenu*>(watched)) {
                QTimer::singleShot(0, this, [] {
                    if (QWidget* focus = QApplication::focusWidget()) {
                        QAccessibleEvent back(focus, QAccessible::Focus);
                        QAccessible::updateAccessibility(&back);
                    }
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool fromTheKeyboard = false;
};

} // namespace

void installKeyboardMenus()
{
    qApp->installEventFilter(new KeyboardMenus(qApp));
}
