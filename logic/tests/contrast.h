// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How well text drawn on the screen can be read, as the Web Content
// Accessibility Guidelines measure it, for every window's suite: each reads
// the pixels its own way and counts them by colour.
#pragma once

#include <algorithm>
#include <cmath>
#include <map>

// Relative luminance (WCAG 2) of a colour's red, green and blue, 0 to 255.
inline double relativeLuminance(int red, int green, int blue)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// 1 for equal luminances, 21 for black on white.
inline double contrastRatio(double firstLuminance, double secondLuminance)
{
    return (std::max(firstLuminance, secondLuminance) + 0.05) / (std::min(firstLuminance, secondLuminance) + 0.05);
}

template <class Colour>
struct DrawnColours {
    Colour background{};  // the commonest colour
    Colour strongest{};   // the colour that stands out most against it
    double contrast = 1.0; // theirs
};

// Text as it was drawn, from its pixels counted by colour: the commonest is
// the background, and the one that stands out most from it is the text's
// core, since smoothing only blends the two. luminanceOf gives a colour's.
template <class Colour, class Luminance>
DrawnColours<Colour> drawnColours(const std::map<Colour, int>& counts, Luminance luminanceOf)
{
    DrawnColours<Colour> drawn;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            drawn.background = colour;
        }
    }
    drawn.strongest = drawn.background;
    const double background = luminanceOf(drawn.background);
    for (const auto& [colour, count] : counts) {
        if (const double ratio = contrastRatio(luminanceOf(colour), background); ratio > drawn.contrast) {
            drawn.contrast = ratio;
            drawn.strongest = colour;
        }
    }
    return drawn;
}
