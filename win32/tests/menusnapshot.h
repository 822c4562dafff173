// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entries of a popup menu, as the hook in testhooks.dll writes them into
// memory that a test shares with the process that shows the menu.
#pragma once

#include <windows.h>

inline constexpr wchar_t kMenuSnapshotName[] = L"Local\\Personalausweisnummer.MenuSnapshot";
inline constexpr char kMenuHookProcedure[] = "readOpenMenu";

struct MenuSnapshot {
    volatile LONG taken;  // counts the snapshots written
    volatile LONG endMenu; // whether the hook closes the menu once it has read it
    int count;
    struct Entry {
        UINT state; // GetMenuState's answer
        wchar_t text[64];
    } entries[16];
};
