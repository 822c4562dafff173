// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cp1252.h"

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

char toByte(char16_t unit)
{
    if (unit < kHighControlFirst || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == unit)
            return static_cast<char>(kHighControlFirst + i);
    }
    return kReplacement;
}

} // namespace

AnsiText toCp1252(const QString& text)
{
    AnsiText bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes += toByte(unit.unicode());
    }
    return bytes;
}

QString fromCp1252(const AnsiText& text)
{
    QString unicode(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = unicode.data();
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool inHighControlRange = byte >= kHighControlFirst && byte < kHighControlFirst + kHighControlRange.size();
        *out++ = inHighControlRange ? QChar(kHighControlRange[byte - kHighControlFirst]) : QChar(byte);
    }
    return unicode;
}
