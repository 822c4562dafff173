// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window hook that a test puts into the process showing a popup menu: once
// the menu is open and idle, it writes the menu's entries where the test reads
// them. Wine lets no other process read a menu's entries.

#include <algorithm>
#include <iterator>

#include "menusnapshot.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK readOpenMenu(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_ENTERIDLE && sent->wParam == MSGF_MENU) {
        if (const HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, kMenuSnapshotName)) {
            if (auto* snapshot = static_cast<MenuSnapshot*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0))) {
                auto* const menu = reinterpret_cast<HMENU>(
                    SendMessageW(reinterpret_cast<HWND>(sent->lParam), MN_GETHMENU, 0, 0));
                snapshot->count = std::clamp(GetMenuItemCount(menu), 0, static_cast<int>(std::size(snapshot->entries)));
                for (int i = 0; i < snapshot->count; ++i) {
                    MenuSnapshot::Entry& entry = snapshot->entries[i];
                    entry.state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
                    GetMenuStringW(menu, static_cast<UINT>(i), entry.text, static_cast<int>(std::size(entry.text)),
                                   MF_BYPOSITION);
                }
                InterlockedIncrement(&snapshot->taken);
                if (snapshot->endMenu)
                    EndMenu();
                UnmapViewOfFile(snapshot);
            }
            CloseHandle(mapping);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
