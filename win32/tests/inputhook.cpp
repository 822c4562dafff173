// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A message hook that a test puts into the program's thread: it counts each
// key and mouse button the thread takes from its queue, so that the test
// knows when what it sent has arrived, whatever the machine's pace.

#include "inputcount.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK countInput(int code, WPARAM removed, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && removed == PM_REMOVE && isSentInput(message->message)) {
        // Mapped once, for the life of the process; the test made it before the hook.
        static InputCount* const count = [] {
            const HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, inputCountName(GetCurrentThreadId()).c_str());
            return mapping ? static_cast<InputCount*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
        }();
        if (count)
            InterlockedIncrement(&count->taken);
    }
    return CallNextHookEx(nullptr, code, removed, lParam);
}
