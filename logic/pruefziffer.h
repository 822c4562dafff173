// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Check digit ("Prüfziffer", PZ) of a text, as printed on German identity cards.
//
// Each character's value is multiplied by a weight that runs 7, 3, 1, 7, 3, 1, …
// along the text; the products are added and the last decimal digit of the sum
// is the check digit. Digits count their own value, every other byte its code
// minus 55 (so "A" = 10, "B" = 11, … "Z" = 35).
//
//   "T12200129":  T  1  2  2  0  0  1  2  9
//            ×    7  3  1  7  3  1  7  3  1
//            =  203  3  2 14  0  0  7  6  9   sum 244, check digit "4"
//
// The rule is applied to every byte as it stands: lower case "a" counts 42,
// "<" counts 5 and a blank -23, so a sum can be negative and its check digit
// keeps the sign (" " gives "-1").
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Bytes in code page 1252, positions counted from 1.
using AnsiText = std::string;

// Indexed by position modulo 3: position 1 takes 7, 2 takes 3, 3 takes 1.
inline constexpr std::array<std::int32_t, 3> PZWeights{1, 7, 3};

std::int32_t charValue(unsigned char c);

// The weight of the character at a position counted from 1: 7, 3, 1, 7, …
std::int32_t weightAt(std::size_t position);

// The last decimal digit of a sum as text, with the sum's sign: 244 gives "4", -161 "-1".
AnsiText lastDigit(std::int64_t sum);

// The check digit as decimal text: one digit, "-" in front for a negative sum.
AnsiText getPZ(const AnsiText& text);
