// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window's one button (D22) does, the same in every window:
// the four fields' texts in, as the controls hold them (UTF-16), the four
// check digits and the lines of the explanation out. The texts count as code
// page 1252 (codepage1252.h).
//
//   u"T122", u"00129", u"640812", u"171031"
//     -> check digits u"4", u"5", u"9", u"4"
//     -> 13 lines, from u"Berechne Prüfziffer für BKZ (T122) und AWN (00129)" to u"PZ = 4"
//     -> said to a screen reader: u"Prüfziffern: 4, 5, 9, 4"
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ClickResult {
    std::array<std::u16string, 4> checkDigits; // PZ1 to PZ4, for ePZ1 to ePZ4
    std::vector<std::u16string> explanation;   // the lines for Me4
    // What a screen reader announces after the click, the focus staying where
    // it is: the four digits, which a user would otherwise go looking for.
    std::u16string announcement;
};

ClickResult getClickResult(std::u16string_view BKZ, std::u16string_view AWN, std::u16string_view GebDat,
                           std::u16string_view GuelDat);

// The lines as one text, separator between them, for a control that takes its lines so.
std::u16string joinLines(const std::vector<std::u16string>& lines, std::u16string_view separator);

// At most the bytes a click with fields of these lengths allocates at once,
// the fields' texts and the joined explanation included: a front-end that
// cannot catch a failed allocation makes sure of the memory first.
std::size_t clickMemoryNeed(std::size_t totalFieldLength);
