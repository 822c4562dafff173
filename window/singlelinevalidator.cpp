// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "singlelinevalidator.h"

#include <QLineEdit>

#include <algorithm>

#include "singleline.h"

namespace {

bool isLineBreak(QChar c)
{
    return endsFieldText(c.unicode());
}

} // namespace

SingleLineValidator::SingleLineValidator(QLineEdit* field)
    : QValidator(field)
    , kept(field->text())
    , insertionPoint(field->cursorPosition())
{
    const auto follow = [this, field] {
        insertionPoint = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    };
    connect(field, &QLineEdit::cursorPositionChanged, this, follow);
    connect(field, &QLineEdit::selectionChanged, this, follow);
}

// The text just inserted ends at the cursor. It starts where it went in, or
// earlier where the new text differs from the old before that, as a text
// set does: a byte-order mark there goes. The field never
// holds a break, so every break came with that text: cutting from the first
// break to the cursor keeps its first line and the field's text after it.
QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    const auto* const differs = std::mismatch(input.cbegin(), input.cend(), kept.cbegin(), kept.cend()).first;
    const auto arrived = std::min<qsizetype>({differs - input.cbegin(), insertionPoint, pos});
    if (arrived < pos && input[arrived] == QChar(kByteOrderMark)) {
        input.remove(arrived, 1);
        --pos;
    }

    if (const auto* const firstBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak); firstBreak != input.cend()) {
        const auto breaksFromEnd = std::find_if(input.crbegin(), input.crend(), isLineBreak) - input.crbegin();
        const auto start = firstBreak - input.cbegin();
        const auto end = std::max<qsizetype>(pos, input.size() - breaksFromEnd);
        input.remove(start, end - start);
        pos = static_cast<int>(std::min<qsizetype>(pos, start));
    }
    kept = input;
    return Acceptable;
}
