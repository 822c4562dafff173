// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenpixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double relativeLuminance(COLORREF colour)
{
    const auto linear = [](BYTE channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour))
         + 0.0722 * linear(GetBValue(colour));
}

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
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        for (int i = 0; i < width * height; ++i)
            ++shown.counts[RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF)];
        SelectObject(copy, previous);
        DeleteObject(bitmap);
    }
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);

    int most = 0;
    for (const auto& [colour, count] : shown.counts) {
        if (count > most) {
            most = count;
            shown.background = colour;
        }
    }
    double strongest = 1.0;
    shown.strongest = shown.background;
    for (const auto& [colour, count] : shown.counts) {
        if (const double contrast = contrastRatio(colour, shown.background); contrast > strongest) {
            strongest = contrast;
            shown.strongest = colour;
        }
    }
    return shown;
}

double contrastRatio(COLORREF first, COLORREF second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool isBetween(COLORREF colour, COLORREF first, COLORREF second)
{
    return channelBetween(GetRValue(colour), GetRValue(first), GetRValue(second))
        && channelBetween(GetGValue(colour), GetGValue(first), GetGValue(second))
        && channelBetween(GetBValue(colour), GetBValue(first), GetBValue(second));
}
