// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrivalguard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

#include "memoryathand.h"

namespace {

// What Qt takes at most for a character of a text it lays out, with room to
// spare; below kSmallText characters the memory is not asked for.
constexpr std::size_t kQtBytesPerCharacter = 128;
constexpr qsizetype kSmallText = 4096;

qsizetype clipboardLength(QClipboard::Mode mode)
{
    return QGuiApplication::clipboard()->text(mode).size();
}

// The menu's „Einfügen“: Qt 6.8 names it. Qt 6.4 does not, and there its
// text tells it, Qt's own words for it in the language they are shown in;
// that goes with Qt 6.4.
QAction* pasteAction(const QMenu& menu)
{
    for (QAction* action : menu.actions()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (action->objectName() == u"edit-paste")
#else
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
#endif
            return action;
    }
    return nullptr;
}

} // namespace

bool roomForText(qsizetype characters, std::size_t besides)
{
    if (characters < kSmallText && besides == 0)
        return true;
    const auto count = static_cast<std::size_t>(characters);
    if (count > (std::numeric_limits<std::size_t>::max() - besides) / kQtBytesPerCharacter)
        return false;
    return memoryAtHand(count * kQtBytesPerCharacter + besides);
}

ArrivalGuard::ArrivalGuard(QLineEdit* field, std::function<void()> refused)
    : QObject(field)
    , field(field)
    , refused(std::move(refused))
{
    field->installEventFilter(this);
}

bool ArrivalGuard::refuse(qsizetype characters) const
{
    if (roomForText(characters))
        return false;
    refused();
    return true;
}

bool ArrivalGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field || field->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)
            && refuse(clipboardLength(QClipboard::Clipboard));
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
            && QGuiApplication::clipboard()->supportsSelection()
            && refuse(clipboardLength(QClipboard::Selection));
    case QEvent::Drop: {
        const QMimeData* dropped = static_cast<QDropEvent*>(event)->mimeData();
        return dropped && refuse(dropped->text().size());
    }
    case QEvent::ContextMenu: {
        // QLineEdit's own menu, as it opens it, with „Einfügen“ asking first.
        QMenu* menu = field->createStandardContextMenu();
        if (QAction* paste = pasteAction(*menu)) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr); // the field's own paste
            connect(paste, &QAction::triggered, field, [this] {
                if (!refuse(clipboardLength(QClipboard::Clipboard)))
                    field->paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}
