// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include <string>

void showError(HWND owner, const char* message)
{
    // Whatever the message box needs in memory, it must not throw again here.
    wchar_t text[1024] = L"";
    MultiByteToWideChar(CP_ACP, 0, message, -1, text, static_cast<int>(std::size(text)) - 1);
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
