// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window opens, the same on every desktop: centred in the area the
// screen leaves free where it fits. The window cannot be resized, so in a
// direction where the area is smaller its top-left corner, frame included,
// stands at the area's: the line's first field, where the focus starts, its
// captions and the window menu stay on the screen, and the rest runs off the
// right or the bottom (closing needs no close box: Alt+F4, the window menu).
//
//   area (0, 0; 1920 x 1040), window 921 x 402  ->  (499, 319)
//   area (0, 0; 800 x 600),   window 921 x 402  ->  (0, 99)
#pragma once

struct Area {
    int left, top, width, height;
};

struct Place {
    int left, top;
    constexpr bool operator==(const Place&) const = default;
};

// The window's outer size, its frame included.
constexpr Place placeWindow(const Area& area, int width, int height)
{
    const int left = width <= area.width ? area.left + (area.width - width) / 2 : area.left;
    const int top = height <= area.height ? area.top + (area.height - height) / 2 : area.top;
    return {left, top};
}
