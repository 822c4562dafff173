// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "codepage1252.h"

#include <array>

namespace {

// Unicode of the bytes 0x80 to 0x9F; everywhere else a byte is its own code point.
// The five unassigned bytes keep their C1 control code, as Windows maps them,
// so that every byte survives the round trip.
constexpr std::array<char16_t, 32> kHighControlRange{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};
constexpr char16_t kHighControlFirst = 0x80;

constexpr char kReplacement = '?';

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char toByte(char16_t unit)
{
    if (unit < kHighControlFirst || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit)
            return static_cast<char>(kHighControlFirst + i);
    }
    return kReplacement; // surrogates included
}

} // namespace

AnsiText utf16ToCp1252(std::u16string_view text)
{
    AnsiText bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i;
        bytes += toByte(text[i]);
    }
    return bytes;
}

std::u16string cp1252ToUtf16(const AnsiText& text)
{
    std::u16string unicode(text.size(), u'\0');
    auto out = unicode.begin();
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool inHighControlRange = byte >= kHighControlFirst && byte < kHighControlFirst + kHighControlRange.size();
        *out++ = inHighControlRange ? kHighControlRange[byte - kHighControlFirst] : char16_t{byte};
    }
    return unicode;
}
