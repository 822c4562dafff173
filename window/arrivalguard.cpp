// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrivalguard.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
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

// Ends the field's undo step where it stands, as QLineEdit::paste() does:
// Qt ends one at each move of the cursor, and a move there and back leaves
// the cursor and the selection as they were.
void endUndoStep(QLineEdit& field)
{
    const bool selecting = field.hasSelectedText();
    if (field.cursorPosition() > 0) {
        field.cursorBackward(selecting);
        field.cursorForward(selecting);
    } else if (field.cursorPosition() < field.text().size()) {
        field.cursorForward(selecting);
        field.cursorBackward(selecting);
    }
}

// QLineEdit's own menu, as createStandardContextMenu() makes it, in Qt's
// words for it, but for whether „Einfügen“ has a text to paste, which that
// asks the clipboard for and which is told here: the clipboard is asked once.
// Goes with a Qt whose standard menu can be told it.
QMenu* standardMenu(QLineEdit& field, bool canPaste)
{
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool canCopy = field.hasSelectedText() && field.echoMode() == QLineEdit::Normal;
    const bool showKeys = !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus);
    const auto add = [&](const char* text, QKeySequence::StandardKey key, const char* name, const char* icon,
                         bool enabled) {
        QString caption = QLineEdit::tr(text);
        if (showKeys && key != QKeySequence::UnknownKey)
            caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(caption);
        action->setEnabled(enabled);
        action->setObjectName(QString::fromLatin1(name));
        if (const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon)); !themed.isNull())
            action->setIcon(themed);
        return action;
    };
    if (!field.isReadOnly()) {
        QObject::connect(add("&Undo", QKeySequence::Undo, "edit-undo", "edit-undo", field.isUndoAvailable()),
                         &QAction::triggered, &field, &QLineEdit::undo);
        QObject::connect(add("&Redo", QKeySequence::Redo, "edit-redo", "edit-redo", field.isRedoAvailable()),
                         &QAction::triggered, &field, &QLineEdit::redo);
        menu->addSeparator();
        QObject::connect(add("Cu&t", QKeySequence::Cut, "edit-cut", "edit-cut", canCopy), &QAction::triggered, &field,
                         &QLineEdit::cut);
    }
    QObject::connect(add("&Copy", QKeySequence::Copy, "edit-copy", "edit-copy", canCopy), &QAction::triggered, &field,
                     &QLineEdit::copy);
    if (!field.isReadOnly()) {
        add("&Paste", QKeySequence::Paste, "edit-paste", "edit-paste", canPaste);
        QObject::connect(add("Delete", QKeySequence::UnknownKey, "edit-delete", "edit-delete",
                             !field.text().isEmpty() && field.hasSelectedText()),
                         &QAction::triggered, &field, &QLineEdit::del);
    }
    menu->addSeparator();
    QObject::connect(add("Select All", QKeySequence::SelectAll, "select-all", "edit-select-all",
                         !field.text().isEmpty() && field.selectedText().size() != field.text().size()),
                     &QAction::triggered, &field, &QLineEdit::selectAll);
    return menu;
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

void ArrivalGuard::paste(QClipboard::Mode mode) const
{
    insert(QGuiApplication::clipboard()->text(mode));
}

void ArrivalGuard::insert(const QString& text) const
{
    if (refuse(text.size()) || (text.isEmpty() && !field->hasSelectedText()))
        return;
    // Through the field's validator, as typing and Qt's paste go: it keeps
    // the first line. One undo step of its own, as Qt's paste makes.
    endUndoStep(*field);
    field->insert(text);
    endUndoStep(*field);
}

bool ArrivalGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field || field->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        paste(QClipboard::Clipboard);
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        // Where the press put the cursor, as Qt pastes the selection there.
        field->deselect();
        paste(QClipboard::Selection);
        return true;
    case QEvent::Drop: {
        const QMimeData* dropped = static_cast<QDropEvent*>(event)->mimeData();
        return dropped && refuse(dropped->text().size());
    }
    case QEvent::ContextMenu: {
        // The clipboard's text, taken as the menu opens, tells whether
        // „Einfügen“ can paste, and is what it pastes.
        QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        QMenu* menu = standardMenu(*field, !text.isEmpty());
        if (auto* entry = menu->findChild<QAction*>(QStringLiteral("edit-paste")))
            connect(entry, &QAction::triggered, field, [this, text = std::move(text)] { insert(text); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}
