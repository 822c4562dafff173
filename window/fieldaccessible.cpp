// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fieldaccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace {

// Qt's interface for a field is its own, not to be derived from; this one
// answers as it does, from the field's public side.
class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    // The text interfaces are separate bases of this object, each at its own address, so the
    // pointer must be cast to the right base before it turns into void*. Any other type goes to
    // QAccessibleWidget, which keeps the interfaces it offers itself.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is the field's current text; name, description and the rest stay with
        // QAccessibleWidget.
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    // A value set replaces the whole text as replaceText does, by the field's rule.
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        // Starts from the widget's general state, such as focus and being enabled, and adds what
        // concerns text. editable and readOnly are both set from isReadOnly(), so they stay
        // opposites.
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so only index 0 can have a range; otherwise both
        // offsets stay 0. The end is exclusive: three characters selected from position 2 give 2
        // and 5.
        if (selectionIndex != 0 || !field()->hasSelectedText())
            return;
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectionLength();
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // With room for a single selection, adding one replaces the one there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface gives start and end, QLineEdit wants start and length: 2 to 5 becomes 2
        // and 3.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        // mid() reads a length of -1 as "up to the end", so without this check a range of 3 to 2
        // would return the whole rest of the text.
        if (startOffset > endOffset)
            return {};
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field()->text().size()); }

    // Where a character stands, as the field lays out a text that fits it.
    QRect characterRect(int offset) const override
    {
        const QString text = field()->text();
        // The position behind the last character has no character and gives an empty rectangle, as
        // does an empty field.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(field()->font());
        const QRect contents = field()->contentsRect().marginsRemoved(field()->textMargins());
        const int x = contents.left() + metrics.horizontalAdvance(text.left(offset));
        // Centres the line vertically: 20 pixels of contents and a line of 14 leave 3 above it.
        const int y = contents.top() + (contents.height() - metrics.height()) / 2;
        const QRect character(x, y, metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height());
        // Callers get screen coordinates; offsetAtPoint maps the other way.
        return {field()->mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The end is visited first and the start last, so the start is what surely remains in
        // view. The cursor is left at startIndex and a selection is dropped.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    // -2: where the cursor is.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(at(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return QAccessibleTextInterface::textAfterOffset(at(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(at(offset), boundary, startOffset, endOffset);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The position behind the last character still counts: with 5 characters, offset 5 gives
        // the run 0 to 5, offset 6 gives -1 and -1.
        if (offset < 0 || offset > *endOffset)
            *startOffset = *endOffset = -1;
        return {};
    }

    // The editable text interface: every way in keeps the field's rule,
    // which its validator holds to.

    void deleteText(int startOffset, int endOffset) override
    {
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->del();
    }
    void insertText(int offset, const QString& text) override
    {
        // Moving the cursor also clears the selection, which insert() would otherwise replace.
        field()->setCursorPosition(offset);
        field()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // insert() replaces what is selected here; with equal offsets nothing is selected and the
        // text goes in at startOffset.
        field()->setSelection(startOffset, endOffset - startOffset);
        field()->insert(text);
    }

private:
    // The unchecked cast holds because the only constructor takes a QLineEdit.
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

} // namespace

QAccessibleInterface* fieldAccessible(const QString& /*key*/, QObject* object)
{
    if (auto* field = qobject_cast<QLineEdit*>(object))
        return new FieldAccessible(field);
    // Null declines the object, so that Qt can look elsewhere for its interface.
    return nullptr;
}
