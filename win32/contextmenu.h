// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

// The edit controls' own context menu speaks the language of the system; this
// one is German on every Windows, with the standard menu's entries, order,
// greying and commands (each entry's identifier is the message it sends).
void showGermanContextMenu(HWND edit, LPARAM where);
