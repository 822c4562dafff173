// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Under high contrast every panel, caption, field and the explanation show
// the system's one pair of window colours; otherwise the design's colours.
// Wine cannot switch high contrast on (SPI_SETHIGHCONTRAST fails there), so
// the window is told through its seam, in this process, and the colours are
// read back from the screen.

#include "design.h"
#include "runningprogram.h"
#include "screenpixels.h"
#include "upersonal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A dark high-contrast theme's pair, unlike any colour of the design.
constexpr COLORREF kSystemWindow = RGB(0, 0, 0);
constexpr COLORREF kSystemWindowText = RGB(255, 255, 0);

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);

bool highContrastOn = true;
bool answerHighContrast()
{
    return highContrastOn;
}

// Runs the window's messages until the screen shows the row's panel on a
// colour: the window has then painted what it was asked to, and the system
// has put it on the screen.
void pumpUntilTheRowStandsOn(COLORREF background, HWND row)
{
    RunningProgram::waitFor([&] {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return shownColours(row).background == background;
    });
}

// The window in this process, one for each suite, under a dark high-contrast
// theme's system colours, after a click and with the focus on the button: no
// selection and no caret in the fields.
class HighContrast : public ::testing::Test {
protected:
    static constexpr INT kElements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT};

    static void SetUpTestSuite()
    {
        saved[0] = GetSysColor(COLOR_WINDOW);
        saved[1] = GetSysColor(COLOR_WINDOWTEXT);
        const COLORREF colours[] = {kSystemWindow, kSystemWindowText};
        SetSysColors(2, kElements, colours);

        highContrastOn = true;
        form = new Tfpersonal(GetModuleHandleW(nullptr), answerHighContrast);
        form->show(SW_SHOWNORMAL);
        SetForegroundWindow(form->handle());
        SendMessageW(control("D22"), BM_CLICK, 0, 0);
        SetFocus(control("D22"));
        pumpUntilTheRowStandsOn(kSystemWindow, control("P59"));
    }
    static void TearDownTestSuite()
    {
        delete form;
        form = nullptr;
        SetSysColors(2, kElements, saved);
    }
    void SetUp() override { ASSERT_TRUE(form->handle()); }

    static HWND control(std::string_view name) { return controlOf(form->handle(), design::declarationIndex(name)); }

    static COLORREF saved[2];
    static Tfpersonal* form;
};

Tfpersonal* HighContrast::form = nullptr;
COLORREF HighContrast::saved[2]{};

class EveryControl : public HighContrast, public ::testing::WithParamInterface<design::Control> {};

TEST_P(EveryControl, TakesTheSystemsPairOfColours)
{
    // A field's frame is drawn as the system draws frames.
    const design::Control& designed = GetParam();
    const ShownColours shown = shownColours(control(designed.name), designed.kind == "field" ? 1 : 0);
    EXPECT_EQ(shown.background, kSystemWindow);
    EXPECT_EQ(shown.strongest, kSystemWindowText);
    for (const auto& [colour, count] : shown.counts) {
        EXPECT_TRUE(isBetween(colour, kSystemWindow, kSystemWindowText))
            << count << " pixels of " << std::hex << colour << ", outside the system's pair";
    }
}

// The panels that show (with what they hold), every caption, field and the
// explanation. The row's panel holds the button too, which keeps the system's
// look: only its background is the pair's.
std::vector<design::Control> panelsCaptionsFieldsAndExplanation()
{
    std::vector<design::Control> shown{design::named("P61"), design::named("P62")};
    for (const design::Control& control : design::ofKinds({"label", "field", "text area"}))
        shown.push_back(control);
    return shown;
}

INSTANTIATE_TEST_SUITE_P(Colours, EveryControl, ::testing::ValuesIn(panelsCaptionsFieldsAndExplanation()),
    [](const auto& info) { return info.param.name; });

TEST_F(HighContrast, RowStandsOnTheSystemsWindowColour)
{
    EXPECT_EQ(shownColours(control("P59")).background, kSystemWindow);
}

// The choice is made again when the system says its colours or settings
// changed: high contrast switched off brings the design's colours back.
class SwitchedOff : public HighContrast, public ::testing::WithParamInterface<UINT> {};

TEST_P(SwitchedOff, BringsBackTheDesignsColours)
{
    highContrastOn = false;
    SendMessageW(form->handle(), GetParam(), 0, 0);
    pumpUntilTheRowStandsOn(kWhite, control("P59"));
    EXPECT_EQ(shownColours(control("P59")).background, kWhite);
    EXPECT_EQ(shownColours(control("L80")).strongest, RGB(0, 0, 0));
    EXPECT_EQ(shownColours(control("eBKZ")).background, kWhite);
    const ShownColours explanation = shownColours(control("Me4"));
    EXPECT_EQ(explanation.background, kWhite);
    EXPECT_GT(explanation.counts.count(kNavy), 0U) << "the explanation is navy";

    highContrastOn = true;
    SendMessageW(form->handle(), GetParam(), 0, 0);
    pumpUntilTheRowStandsOn(kSystemWindow, control("P59"));
    EXPECT_EQ(shownColours(control("P59")).background, kSystemWindow) << "and on again";
}

INSTANTIATE_TEST_SUITE_P(Messages, SwitchedOff, ::testing::Values(WM_SYSCOLORCHANGE, WM_SETTINGCHANGE),
    [](const auto& info) { return info.param == WM_SYSCOLORCHANGE ? "SysColorChange" : "SettingChange"; });

} // namespace
