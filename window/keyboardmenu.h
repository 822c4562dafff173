// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A context menu opened from the keyboard (the Menu key, Shift+F10) starts
// on its first entry, as on every desktop, so that a screen reader says the
// menu as it opens; closed, the focus is said again where it went back.
// Qt 6.4 (Debian 12) and Qt 6.8 (Debian 13) open it with no entry chosen and
// tell of no focus coming back, and neither Orca 43 nor Orca 48 says either;
// goes once Qt does both itself in the oldest Qt built with (toolkit_test
// tells of the first).
#pragma once

// Once, after the application object stands.
void installKeyboardMenus();
