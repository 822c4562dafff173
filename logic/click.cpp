// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "click.h"

#include <algorithm>
#include <utility>

#include "codepage1252.h"
#include "panummer.h"

ClickResult getClickResult(std::u16string_view BKZ, std::u16string_view AWN, std::u16string_view GebDat,
                           std::u16string_view GuelDat)
{
    TPANummer nummer;
    nummer.BKZ = utf16ToCp1252(BKZ);
    nummer.AWN = utf16ToCp1252(AWN);
    nummer.GebDat = utf16ToCp1252(GebDat);
    nummer.GuelDat = utf16ToCp1252(GuelDat);
    nummer = getAllPZ(std::move(nummer));

    ClickResult result;
    result.checkDigits = {cp1252ToUtf16(nummer.PZ1), cp1252ToUtf16(nummer.PZ2), cp1252ToUtf16(nummer.PZ3),
                          cp1252ToUtf16(nummer.PZ4)};
    result.announcement = u"Prüfziffern: " + result.checkDigits[0];
    for (std::size_t i = 1; i < result.checkDigits.size(); ++i)
        result.announcement += u", " + result.checkDigits[i];
    const std::vector<AnsiText> lines = getPZ1Trace(nummer.BKZ, nummer.AWN);
    result.explanation.reserve(lines.size());
    for (const AnsiText& line : lines)
        result.explanation.push_back(cp1252ToUtf16(line));
    return result;
}

std::u16string joinLines(const std::vector<std::u16string>& lines, std::u16string_view separator)
{
    std::size_t length = 0;
    for (const std::u16string& line : lines)
        length += line.size();
    if (!lines.empty())
        length += separator.size() * (lines.size() - 1);
    std::u16string text(length, u'\0');
    auto out = text.begin();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out = std::copy(separator.begin(), separator.end(), out);
        out = std::copy(lines[i].begin(), lines[i].end(), out);
    }
    return text;
}

// Per character of the fields: their UTF-16 copies (2 bytes), the code page
// 1252 texts (1), the serial number and the whole line for the check digits
// (2), the explanation's heading and serial number (2), its UTF-16 lines (2)
// and the joined text (2): 11, doubled for the allocator's growth and slack.
// The fixed part covers the short lines and the four digits.
std::size_t clickMemoryNeed(std::size_t totalFieldLength)
{
    constexpr std::size_t kBytesPerCharacter = 22;
    constexpr std::size_t kFixedBytes = std::size_t{64} * 1024;
    return totalFieldLength * kBytesPerCharacter + kFixedBytes;
}
