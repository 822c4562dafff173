// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window, on the platform's own controls: the number line of the
// identity card as a row of fields, the button that computes its check digits,
// the rule as a fixed text and the explanation of the first check digit,
// drawn as the form describes it.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "fpersonal.h"
#include "gdiobject.h"
#include "pruefziffer.h"

class Tfpersonal {
public:
    // Whether the system asks for high contrast; a test may answer in its stead.
    using HighContrastQuery = bool (*)();
    static bool systemHighContrast();
    // The accessibility annotation service, created on the thread's COM,
    // or null; a test may hand over its own.
    using AnnotationService = IAccPropServices* (*)();
    static IAccPropServices* systemAnnotationService();

    explicit Tfpersonal(HINSTANCE instance, HighContrastQuery highContrast = systemHighContrast,
                        AnnotationService annotationService = systemAnnotationService);
    ~Tfpersonal();
    Tfpersonal(const Tfpersonal&) = delete;
    Tfpersonal& operator=(const Tfpersonal&) = delete;

    // The top-level window, for the message loop's dialog keys.
    HWND handle() const { return window; }
    void show(int showCommand);

    static AnsiText getPZ(const AnsiText& text);

private:
    void D22Click();
    HWND control(std::size_t index) const { return controls[index]; }

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls(HINSTANCE instance);
    // Once, when assistive technology first asks the window or a control of
    // it for its accessible object (WM_GETOBJECT), and before it is answered.
    void describeControls();
    // The colours the controls are drawn in, taken afresh when the system's change.
    void takeColours();
    LRESULT colourControl(HWND control, HDC dc) const;

    // In the form's order; each one's identifier is 100 + its number there (controlid.h).
    std::array<HWND, form::kControlCount> controls{};
    HWND window{};
    HWND liveRegion{}; // announce.h
    HWND focusWhenInactive{};
    HighContrastQuery highContrast;
    AnnotationService annotationService;
    bool described = false;
    bool startedCom = false;
    std::array<GdiObject<HFONT>, std::size(form::kFonts)> fonts;
    std::array<COLORREF, form::kControlCount> textColours{};
    std::array<COLORREF, form::kControlCount> fillColours{};
    std::vector<std::pair<COLORREF, GdiObject<HBRUSH>>> brushes; // one for each colour in use
};
