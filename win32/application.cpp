// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include <algorithm>
#include <iterator>

void showError(HWND owner, std::u16string_view message)
{
    // Whatever the message box needs in memory, it must not throw again here.
    wchar_t text[1024] = L"";
    std::copy_n(message.begin(), std::min(message.size(), std::size(text) - 1), text);
    MessageBoxW(owner, text, kApplicationTitle, MB_OK | MB_ICONERROR);
}

int runMessageLoop(HWND window)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
