// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cp1252.h"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace {

constexpr UINT kCodePage = 1252;
constexpr wchar_t kReplacement = L'?';

bool isHighSurrogate(wchar_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(wchar_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A character beyond the Basic Multilingual Plane is one character, so one
// "?"; left to itself the conversion would write one per UTF-16 unit.
std::wstring withSurrogatesReplaced(std::wstring_view text)
{
    std::wstring units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            units += kReplacement;
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            units += kReplacement;
        } else {
            units += unit;
        }
    }
    return units;
}

int checkedLength(std::size_t length)
{
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("Text zu lang");
    return static_cast<int>(length);
}

} // namespace

AnsiText toCp1252(std::wstring_view text)
{
    const std::wstring units = withSurrogatesReplaced(text);
    if (units.empty())
        return {};
    const int length = checkedLength(units.size());
    // Every UTF-16 unit becomes exactly one byte of a single-byte code page.
    AnsiText bytes(units.size(), '\0');
    const int written = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, units.data(), length,
                                            bytes.data(), length, "?", nullptr);
    bytes.resize(static_cast<std::size_t>(written));
    return bytes;
}

std::wstring fromCp1252(const AnsiText& text)
{
    if (text.empty())
        return {};
    const int length = checkedLength(text.size());
    std::wstring units(text.size(), L'\0');
    const int written = MultiByteToWideChar(kCodePage, 0, text.data(), length, units.data(), length);
    units.resize(static_cast<std::size_t>(written));
    return units;
}
