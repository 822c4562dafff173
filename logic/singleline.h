// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a single-line field keeps of a text inserted into it, however it came
// (typed, pasted, dropped, set): the text up to the first character that ends
// a line, as Unicode ends lines (the mandatory breaks of UAX #14), or up to a
// NUL, which ends a text in Windows' controls and clipboard; and without a
// byte-order mark in front, which marks the encoding of a copied text, not
// its content (Qt's clipboard drops it too).
//
//   u"T122\r\n00129"  ->  u"T122"
//   u"T12\u2028X"     ->  u"T12"
//   u"T1\0X"          ->  u"T1"
//   u"\uFEFFT122"     ->  u"T122"
#pragma once

#include <string_view>

// LF, VT, FF, CR, NEL, LINE SEPARATOR, PARAGRAPH SEPARATOR, and NUL.
inline constexpr std::u16string_view kFieldTextEnds{u"\n\v\f\r\u0085\u2028\u2029\0", 8};

constexpr bool endsFieldText(char16_t c)
{
    return kFieldTextEnds.find(c) != std::u16string_view::npos;
}

inline constexpr char16_t kByteOrderMark = u'\uFEFF';

// The part of an inserted text that a single-line field keeps.
constexpr std::u16string_view firstLine(std::u16string_view text)
{
    if (!text.empty() && text.front() == kByteOrderMark)
        text.remove_prefix(1);
    return text.substr(0, text.find_first_of(kFieldTextEnds));
}
