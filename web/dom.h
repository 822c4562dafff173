// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's document, as far as the window needs it. Each function is one
// call into JavaScript (dom.js): the page opens after a handful of calls, not
// one for every property of every element.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dom {

// Calls handler for every press of the button of that id, those made before
// this call first (page-start.js keeps them, and binds what a field keeps
// and the first focus before the WebAssembly is there).
void callOnClick(const char* id, void (*handler)());

// A field's text, in UTF-16 as the browser holds it, and its length.
std::u16string text(const char* id);
std::size_t textLength(const char* id);
void setText(const char* id, std::u16string_view text);

// Puts the text into the live region of that id, for a screen reader to
// say without the focus moving; the same text again is said again (it may
// then end in a no-break space).
void announce(const char* id, std::u16string_view text);

} // namespace dom
