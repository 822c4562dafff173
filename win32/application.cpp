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
    // Closing the window destroys it while a message is dispatched; the loop
    // then ends here, its owner, and no quit is posted for anyone else's.
    MSG message{};
    while (IsWindow(window)) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0)
            return got == 0 ? static_cast<int>(message.wParam) : 1;
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
