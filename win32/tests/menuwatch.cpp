// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menuwatch.h"

#include "runningprogram.h"

// Writes an entry as ASCII for test logs: a character from 0x80 up becomes '?', so "Prüf" is
// printed as "Pr?f".
std::ostream& operator<<(std::ostream& os, const MenuEntry& entry)
{
    std::string text;
    for (const wchar_t c : entry.text)
        text += c < 0x80 ? static_cast<char>(c) : '?';
    return os << '"' << text << '"' << (entry.greyed ? " grey" : "");
}

// Each step needs the one before it, so the first failure records its error and stops. The hook
// then stays null, which is how watching() reports failure, and the destructor releases whatever
// had been opened.
MenuWatch::MenuWatch(DWORD threadId)
{
    const auto failed = [this](const char* step) {
        problem = std::string(step) + " failed with error " + std::to_string(GetLastError());
    };
    mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(MenuSnapshot),
                                 kMenuSnapshotName);
    if (!mapping) {
        failed("CreateFileMappingW");
        return;
    }
    snapshot = static_cast<MenuSnapshot*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    if (!snapshot) {
        failed("MapViewOfFile");
        return;
    }
    library = LoadLibraryW(L"testhooks.dll");
    if (!library) {
        failed("LoadLibraryW(testhooks.dll)");
        return;
    }
    // Through void*: a procedure's address comes back without its type.
    const auto procedure = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(library, kMenuHookProcedure)));
    if (!procedure) {
        failed("GetProcAddress");
        return;
    }
    hook = SetWindowsHookExW(WH_CALLWNDPROCRET, procedure, library, threadId);
    if (!hook)
        failed("SetWindowsHookExW");
}

MenuWatch::~MenuWatch()
{
    // Released in reverse order: the hook's procedure lives in the library, so the library goes
    // only after the hook.
    if (hook)
        UnhookWindowsHookEx(hook);
    if (library)
        FreeLibrary(library);
    if (snapshot)
        UnmapViewOfFile(snapshot);
    if (mapping)
        CloseHandle(mapping);
}

std::vector<MenuEntry> MenuWatch::entriesOfMenuOpenedBy(const std::function<void()>& open, bool close)
{
    if (!hook)
        return {};
    // The hook raises this count only after it has written the entries, so a changed count means
    // that they are complete. Both this reading and endMenu must come before open(), which may
    // show the menu at once.
    const LONG before = snapshot->taken;
    snapshot->endMenu = close;
    open();
    if (!RunningProgram::waitFor([&] { return snapshot->taken != before; }))
        return {};
    std::vector<MenuEntry> entries;
    for (int i = 0; i < snapshot->count; ++i) {
        const MenuSnapshot::Entry& entry = snapshot->entries[i];
        const bool separator = entry.state & MF_SEPARATOR;
        // A separator is never reported as grey, whatever its state bits say, so tests can compare
        // it with {"-", false}.
        entries.push_back({separator ? L"-" : entry.text, !separator && (entry.state & MF_GRAYED)});
    }
    return entries;
}
