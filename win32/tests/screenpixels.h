// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a control shows on the screen, read back pixel by pixel: the colours a
// reader sees, whatever the program meant to draw.
#pragma once

#include <windows.h>

#include <map>

struct ShownColours {
    std::map<COLORREF, int> counts; // each colour of the client area, with its number of pixels
    COLORREF background{};         // the most frequent colour
    COLORREF strongest{};          // the colour that stands out most against the background
};

// Of the control's client area less a margin of `inset` pixels on every side.
ShownColours shownColours(HWND control, int inset = 0);

// The contrast of two colours as the Web Content Accessibility Guidelines
// measure it: 1 for equal colours, 21 for black on white.
double contrastRatio(COLORREF first, COLORREF second);

// Whether a colour lies between two others in every channel, as the shades
// that smoothing puts at the edges of text do.
bool isBetween(COLORREF colour, COLORREF first, COLORREF second);
