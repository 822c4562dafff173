// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The procedures that stand in front of the controls' own, or are a
// panel's: what a field keeps, the German context menu, and the word to the
// window when assistive technology first asks.
#pragma once

#include <windows.h>

// Sent to the window by a control that assistive technology asks for its
// accessible object, before the control answers.
constexpr UINT kAskedForAccessibleObject = WM_APP;

// Puts a procedure in front of a control's own, which it keeps in the
// control's user data for the procedure to hand on to (ownProc).
void putInFront(HWND control, WNDPROC proc);

// Panels: plain rectangles of one colour that hold other controls. They ask
// for their colour as a caption does, and whatever their controls report goes
// on to the window, which owns the colours and the behaviour.
LRESULT CALLBACK panelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);

// In front of the button's and the live region's own procedures: a screen
// reader's first question may be put to either.
LRESULT CALLBACK askedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// Every field and the explanation, in front of the edit control's own
// procedure: the German context menu; in a field, what an arriving text
// keeps; and since the multi-line edit asks for every key, Tab included, and
// outside a dialog box would keep the focus, Tab and Shift+Tab leave the
// explanation as every other control, while Enter stays a new line.
LRESULT CALLBACK editProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
