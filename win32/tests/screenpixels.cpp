// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenpixels.h"

#include <algorithm>

#include "contrast.h"

namespace {

double luminanceOf(COLORREF colour)
{
    return relativeLuminance(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// The bounds may come in either order and both count as inside: 200 lies between 255 and 0 as well
// as between 0 and 255.
bool channelBetween(BYTE value, BYTE first, BYTE second)
{
    return std::min(first, second) <= value && value <= std::max(first, second);
}

} // namespace

ShownColours shownColours(HWND control, int inset)
{
    RECT client;
    GetClientRect(control, &client);
    POINT origin{inset, inset};
    ClientToScreen(control, &origin);
    // A control smaller than twice the inset would give a negative size: 10 pixels less 2 * 6 is
    // -2, taken as 0.
    const int width = std::max(0L, client.right - 2 * inset);
    const int height = std::max(0L, client.bottom - 2 * inset);

    // One copy of the screen's pixels, as 32-bit BGRX rows from the top.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HDC copy = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    ShownColours shown;
    if (bitmap) {
        const HGDIOBJ previous = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        // GDI may batch the copy, so it must be finished before the bitmap's memory is read
        // directly.
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        // Rows of 32-bit pixels need no padding, so one index runs through them all. Red moves
        // from the third byte to the lowest: 0x00FF8000 is counted as COLORREF 0x000080FF.
        for (int i = 0; i < width * height; ++i)
            ++shown.counts[RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF)];
        // A bitmap still selected into a device context cannot be deleted.
        SelectObject(copy, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);

    const DrawnColours<COLORREF> drawn = drawnColours(shown.counts, luminanceOf);
    shown.background = drawn.background;
    shown.strongest = drawn.strongest;
    return shown;
}

double contrastRatio(COLORREF first, COLORREF second)
{
    // The arguments are doubles, which selects the overload for luminances instead of calling this
    // one again.
    return ::contrastRatio(luminanceOf(first), luminanceOf(second));
}

// Channels are tested separately, so every colour lies between black and white, not greys alone.
bool isBetween(COLORREF colour, COLORREF first, COLORREF second)
{
    return channelBetween(GetRValue(colour), GetRValue(first), GetRValue(second))
        && channelBetween(GetGValue(colour), GetGValue(first), GetGValue(second))
        && channelBetween(GetBValue(colour), GetBValue(first), GetBValue(second));
}
