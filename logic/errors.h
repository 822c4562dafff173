// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every window says of an error that escapes a click, in a message box
// titled with the window's caption; the window goes on working.
#pragma once

#include <string_view>

inline constexpr std::u16string_view kOutOfMemoryMessage = u"Nicht genügend Arbeitsspeicher.";
inline constexpr std::u16string_view kUnknownErrorMessage = u"Unbekannter Fehler.";

// The message for the exception being handled; call it only inside a catch.
std::u16string_view currentErrorMessage() noexcept;
