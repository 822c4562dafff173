// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between UTF-16 texts, as windows and web pages hold them, and
// the code page 1252 bytes the check-digit rules work on.
//
//   u"Gülden €" <-> "G\xFClden \x80"
//
// A character that code page 1252 cannot hold becomes a single "?", also a
// surrogate pair (a character outside the Basic Multilingual Plane) and a
// lone surrogate. There is no best fit: "ā" is "?", not "a".
#pragma once

#include <string>
#include <string_view>

#include "pruefziffer.h"

AnsiText utf16ToCp1252(std::u16string_view text);
std::u16string cp1252ToUtf16(const AnsiText& text);
