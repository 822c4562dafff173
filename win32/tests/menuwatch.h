// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the popup menus that a thread's windows open, in whatever process:
// through testhooks.dll, which the system loads into that process.
#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "menusnapshot.h"

struct MenuEntry {
    std::wstring text; // "-" for a separator
    bool greyed;
    bool operator==(const MenuEntry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const MenuEntry& entry);

class MenuWatch {
public:
    explicit MenuWatch(DWORD threadId);
    ~MenuWatch();
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    bool watching() const { return hook != nullptr; }
    // Which step failed, and the system's error code, when not watching.
    const std::string& failure() const { return problem; }

    // Does what opens a menu and returns its entries once it is open, or
    // nothing if none opened within two seconds. With `close` the menu is
    // closed as soon as it has been read; otherwise it stays open.
    std::vector<MenuEntry> entriesOfMenuOpenedBy(const std::function<void()>& open, bool close = false);

private:
    HANDLE mapping{};
    MenuSnapshot* snapshot{};
    HMODULE library{};
    HHOOK hook{};
    std::string problem;
};
