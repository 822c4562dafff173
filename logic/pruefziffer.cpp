// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pruefziffer.h"

namespace {

constexpr std::int32_t kLetterOffset = 55;

} // namespace

std::int32_t charValue(unsigned char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c - kLetterOffset;
}

std::int32_t weightAt(std::size_t position)
{
    return PZWeights[position % PZWeights.size()];
}

AnsiText lastDigit(std::int64_t sum)
{
    return std::to_string(sum % 10);
}

AnsiText getPZ(const AnsiText& text)
{
    // 64 bits: a text of some megabytes would overflow a 32-bit sum.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        sum += std::int64_t{charValue(static_cast<unsigned char>(text[i]))} * weightAt(i + 1);
    return lastDigit(sum);
}
