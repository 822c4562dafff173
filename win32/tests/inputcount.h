// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How many keys and mouse buttons a program's thread has taken from its
// queue, as the hook in testhooks.dll counts them into memory that a test
// shares with the program's process.
#pragma once

#include <windows.h>

#include <string>

inline constexpr char kInputHookProcedure[] = "countInput";

struct InputCount {
    volatile LONG taken;
};

// The shared memory's name, one for each thread watched.
inline std::wstring inputCountName(DWORD threadId)
{
    return L"Local\\Personalausweisnummer.InputCount." + std::to_wstring(threadId);
}

// The messages that a key or a mouse button sent with SendInput puts into
// the queue, one each; what TranslateMessage makes of them is posted, and
// so handled before the next of these is taken.
inline bool isSentInput(UINT message)
{
    switch (message) {
    case WM_KEYDOWN: case WM_KEYUP: case WM_SYSKEYDOWN: case WM_SYSKEYUP:
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCLBUTTONUP: case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN: case WM_NCRBUTTONUP: case WM_NCRBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}
