// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversion between Qt's UTF-16 texts and the code page 1252 bytes the
// check-digit rules work on.
//
//   "Gülden €" <-> "G\xFClden \x80"
//
// A character that code page 1252 cannot hold becomes a single "?", also a
// surrogate pair (a character outside the Basic Multilingual Plane).
#pragma once

#include <QString>

#include "pruefziffer.h"

AnsiText toCp1252(const QString& text);
QString fromCp1252(const AnsiText& text);
