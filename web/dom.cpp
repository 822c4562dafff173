// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dom.h"

#include <cstddef>

// Implemented in dom.js.
extern "C" {
void domCallOnClick(const char* id, void (*handler)());
std::size_t domTextLength(const char* id);
// No size goes with the buffer: the caller must already have made room for domTextLength(id)
// units.
void domCopyText(const char* id, char16_t* buffer);
// The length goes along because a u16string_view need not end in a zero.
void domSetText(const char* id, const char16_t* text, std::size_t length);
void domAnnounce(const char* id, const char16_t* text, std::size_t length);
}

namespace dom {

void callOnClick(const char* id, void (*handler)())
{
    domCallOnClick(id, handler);
}

std::u16string text(const char* id)
{
    // The string must have its full length before the copy writes into it; length 0 gives an empty
    // string.
    std::u16string text(domTextLength(id), u'\0');
    domCopyText(id, text.data());
    return text;
}

std::size_t textLength(const char* id)
{
    return domTextLength(id);
}

void setText(const char* id, std::u16string_view text)
{
    domSetText(id, text.data(), text.size());
}

void announce(const char* id, std::u16string_view text)
{
    domAnnounce(id, text.data(), text.size());
}

} // namespace dom
