// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window, on the platform's own controls: the number line of the
// identity card as a row of fields, the button that computes its check digits,
// the rule as a fixed text and the explanation of the first check digit.
#pragma once

#include <windows.h>

#include "pruefziffer.h"

class Tfpersonal {
public:
    // Whether the system asks for high contrast; a test may answer in its stead.
    using HighContrastQuery = bool (*)();
    static bool systemHighContrast();

    explicit Tfpersonal(HINSTANCE instance, HighContrastQuery highContrast = systemHighContrast);
    ~Tfpersonal();
    Tfpersonal(const Tfpersonal&) = delete;
    Tfpersonal& operator=(const Tfpersonal&) = delete;

    // The top-level window, for the message loop's dialog keys.
    HWND handle() const { return window; }
    void show(int showCommand);

    static AnsiText getPZ(const AnsiText& text);

private:
    struct ControlSpec;
    struct FieldDescription;
    static const ControlSpec kLayout[];
    static const FieldDescription kFieldDescriptions[];
    static HWND Tfpersonal::* const kDeclarationOrder[34];

    // The controls, in the order the layout was designed in; each one's
    // identifier follows this order (controlid.h).
    HWND P6{}, panummer{}, P59{}, P60{};
    HWND L80{}, L77{}, L72{}, L76{}, L74{}, L75{}, L55{}, L56{}, L57{}, L58{}, L61{}, L62{}, L65{};
    HWND eBKZ{}, E12{}, E10{}, ePZ1{}, ePZ2{}, E11{}, ePZ3{}, ePZ4{}, D22{};
    HWND P62{}, P63{}, P61{}, L59{}, L67{}, L68{}, Me4{}, L69{};

    void D22Click();

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls(HINSTANCE instance);
    void describeFields();
    // The colours the controls are drawn in, taken afresh when the system's change.
    void takeColours();
    LRESULT colourControl(HWND control, HDC dc) const;

    HWND window{};
    HWND focusWhenInactive{};
    HighContrastQuery highContrast;
    COLORREF textColour{};
    COLORREF explanationColour{};
    COLORREF backgroundColour{};
    COLORREF hiddenPanelColour{};
    HBRUSH backgroundBrush{};
    HBRUSH hiddenPanelBrush{};
    HFONT windowFont{};
    HFONT rowFont{};
    HFONT explanationFont{};
};
