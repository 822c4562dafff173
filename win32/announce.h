// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader a text without moving the focus: UI Automation's
// notification event, raised for the window. Windows 10 1709 and later have
// it; it is looked up when first needed, so that older systems still start,
// and there the text is simply not said.
#pragma once

#include <windows.h>

#include <string_view>

// Whether this system raises notifications at all.
bool announcementsAvailable();

void announce(HWND window, std::u16string_view text);
