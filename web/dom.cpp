// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dom.h"

#include <cstddef>

// Implemented in dom.js.
extern "C" {
void domCallOnClick(const char* id, void (*handler)());
void domKeepFirstLinesIn(const char* id);
void domFocusAndSelect(const char* id);
std::size_t domTextLength(const char* id);
void domCopyText(const char* id, char16_t* buffer);
void domSetText(const char* id, const char* text, std::size_t length);
}

namespace dom {

void callOnClick(const char* id, void (*handler)())
{
    domCallOnClick(id, handler);
}

void keepFirstLinesIn(const char* id)
{
    domKeepFirstLinesIn(id);
}

void focusAndSelect(const char* id)
{
    domFocusAndSelect(id);
}

std::u16string text(const char* id)
{
    std::u16string text(domTextLength(id), u'\0');
    domCopyText(id, text.data());
    return text;
}

void setText(const char* id, std::string_view cp1252Text)
{
    domSetText(id, cp1252Text.data(), cp1252Text.size());
}

} // namespace dom
