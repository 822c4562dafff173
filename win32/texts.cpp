// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

// Decodes UTF-8 for the Windows API and widens its line ends, while UTF-16 text passes through
// casts of the same units.
std::wstring windowsText(std::string_view text)
{
    std::wstring utf16(text.size(), L'\0'); // never more units than UTF-8 has bytes
    utf16.resize(static_cast<std::size_t>(MultiByteToWideChar(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf16.data(), static_cast<int>(utf16.size()))));
    std::wstring lines;
    lines.reserve(utf16.size());
    for (const wchar_t c : utf16) {
        // Expects a bare LF: "a\r\n" would come out as "a\r\r\n".
        if (c == L'\n')
            lines += L'\r';
        lines += c;
    }
    return lines;
}

static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::u16string windowText(HWND control)
{
    // One unit more for the null GetWindowTextW writes: "123" needs 4, and the returned 3 trims it
    // off.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(control, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()))));
    return text;
}

const wchar_t* wide(const std::u16string& text)
{
    // Points into text, so it holds only while that string lives unchanged.
    return reinterpret_cast<const wchar_t*>(text.c_str());
}
