// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "singlelinevalidator.h"

#include <algorithm>

#include "singleline.h"

namespace {

bool isLineBreak(QChar c)
{
    return endsFieldText(c.unicode());
}

} // namespace

SingleLineValidator::SingleLineValidator(QObject* parent)
    : QValidator(parent)
{
}

// The field never holds a break, so every break in the input came with the
// text just inserted, which ends at the cursor: cutting from the first break
// to the cursor keeps that text's first line and the field's text after it.
QValidator::State SingleLineValidator::validate(QString& input, int& pos) const
{
    const auto firstBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak);
    if (firstBreak == input.cend())
        return Acceptable;

    const auto breaksFromEnd = std::find_if(input.crbegin(), input.crend(), isLineBreak) - input.crbegin();
    const auto start = firstBreak - input.cbegin();
    const auto end = std::max<qsizetype>(pos, input.size() - breaksFromEnd);
    input.remove(start, end - start);
    pos = static_cast<int>(std::min<qsizetype>(pos, start));
    return Acceptable;
}
