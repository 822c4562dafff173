// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells a screen reader a text without moving the focus, through a live
// region: a STATIC of the window's that shows nothing of its text, marked a
// polite live region through the annotation service. The text is set first,
// then EVENT_OBJECT_LIVEREGIONCHANGED is raised for it. NVDA speaks the
// object's name, a STATIC's text, on that event; Narrator honours the event
// for an element marked so (Microsoft's recipe for a Win32 label).
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <string_view>

#include "controlid.h"
#include "fpersonal.h"

// After the identifiers of the form's controls.
inline constexpr int kLiveRegionId = kFirstControlId + static_cast<int>(form::kControlCount);

HWND createLiveRegion(HWND parent, const RECT& place, HINSTANCE instance);

// Where the annotation service does not keep it (Wine answers E_NOTIMPL),
// the event is raised all the same, and NVDA needs nothing more.
void markAsLiveRegion(IAccPropServices& service, HWND liveRegion);

// Says the text through the live region among the window's controls; a
// text longer than a sentence is cut.
void announce(HWND window, std::u16string_view text) noexcept;
