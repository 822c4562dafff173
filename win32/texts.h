// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts between the form, the click and Windows' controls.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The form's texts for Windows' controls: UTF-16, and a line ending in CR LF.
std::wstring windowsText(std::string_view text);

// A control's text, in UTF-16 units as the click takes and gives them.
std::u16string windowText(HWND control);

// A UTF-16 text as Windows' wide characters, which are UTF-16 units.
const wchar_t* wide(const std::u16string& text);
