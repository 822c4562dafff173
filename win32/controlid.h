// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every control of the window carries the identifier 100 + its place in the
// order the window class declares its controls: P6 is 100, panummer 101, …,
// L69 133. Tools that find the controls from outside, a test driver or a
// screen reader script, rely on it. IDOK and IDCANCEL stay free for the
// dialog manager's Enter and Escape.
#pragma once

inline constexpr int kFirstControlId = 100;
