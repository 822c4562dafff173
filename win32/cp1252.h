// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between the UTF-16 texts of the Windows controls and the code
// page 1252 bytes the check-digit rules work on.
//
//   L"Gülden €" <-> "G\xFClden \x80"
//
// A character that code page 1252 cannot hold becomes a single "?", with no
// best-fit substitute ("ā" is "?", not "a"), also a surrogate pair.
#pragma once

#include <string>
#include <string_view>

#include "pruefziffer.h"

AnsiText toCp1252(std::wstring_view text);
std::wstring fromCp1252(const AnsiText& text);
