// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the application as a whole provides: its title, the message loop, and
// the display of an error that escapes an event handler.
#pragma once

#include <windows.h>

#include <string_view>

#include "announce.h"
#include "errors.h"

// The caption of the window's task bar button and of the program's message boxes.
inline constexpr wchar_t kApplicationTitle[] = L"Personalausweisnummer";

// Shows the message in a message box titled with the application's title.
void showError(HWND owner, std::u16string_view message);

// Runs an event handler; an exception that escapes it is said to a screen
// reader and shown, in German as in every window, and the message loop goes on.
template <typename Handler>
void runShowingErrors(HWND owner, Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        // Said before the box opens, which waits until it is closed; as a click's result is.
        announce(owner, currentErrorMessage());
        showError(owner, currentErrorMessage());
    }
}

// Dispatches messages until the window is closed; Tab, Shift+Tab, Enter and
// the other dialog keys work as in a dialog box. Returns the exit code.
int runMessageLoop(HWND window);
