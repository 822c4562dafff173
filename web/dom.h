// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's document, as far as the window needs it. Each function is one
// call into JavaScript (dom.js): the page opens after a handful of calls, not
// one for every property of every element.
#pragma once

#include <string>
#include <string_view>

namespace dom {

// Calls handler whenever the element is clicked, or pressed from the keyboard.
void callOnClick(const char* id, void (*handler)());

// A text pasted or dropped into a field within the element keeps its first
// line, as the Linux and Windows windows keep it.
void keepFirstLinesIn(const char* id);

void focusAndSelect(const char* id);

// A field's text, in UTF-16 as the browser holds it.
std::u16string text(const char* id);
// Replaces a field's text with one in code page 1252.
void setText(const char* id, std::string_view cp1252Text);

} // namespace dom
