// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the program looks, as a user sees it: where each control stands, the
// frame, the colours and their contrast, read from the running program and
// from the screen. CTest runs it under the test bed's settings and again under
// each of a dark colour scheme and 144 dpi. Expected places and sizes are the
// designed layout, not taken from the program.

#include "design.h"
#include "runningprogram.h"
#include "screenpixels.h"
#include "sharedprogram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// CTest runs this program again with a setting changed in Wine's prefix
// (WINE_SETTING names it); such a run is worth only as much as the setting
// took.
TEST(Settings, TookEffectForThisRun)
{
    const char* named = std::getenv("WINE_SETTING");
    const std::string setting = named ? named : "";
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), setting == "144-dpi" ? 144 : 96);
    ReleaseDC(nullptr, screen);
    if (setting == "dark-colours") {
        EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(0, 0, 0));
        EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(255, 255, 255));
    }
}

// Place, size and caption of each control.

class Layout : public SharedProgram, public ::testing::WithParamInterface<design::Control> {};

TEST_P(Layout, ControlStandsWhereItWasDesigned)
{
    const design::Control& designed = GetParam();
    const HWND hwnd = control(designed.name);
    ASSERT_TRUE(hwnd);
    const HWND parent = designed.parent.empty() ? program->window() : control(designed.parent);
    EXPECT_EQ(GetParent(hwnd), parent);

    RECT place;
    GetWindowRect(hwnd, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, designed.left);
    EXPECT_EQ(place.top, designed.top);

    // A caption takes the size of its text: in Verdana that is the designed
    // size, elsewhere whatever the substitute font needs.
    SIZE size{designed.width, designed.height};
    if (designed.kind == "label")
        size = captionExtent(asShown(designed.text), designed.fontPixels);
    EXPECT_EQ(place.right - place.left, size.cx);
    EXPECT_EQ(place.bottom - place.top, size.cy);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, Layout, ::testing::ValuesIn(design::controls()),
    [](const auto& info) { return info.param.name; });

TEST_F(SharedProgram, WindowHasAFixedFrameAndTheDesignedClientArea)
{
    const HWND window = program->window();
    EXPECT_EQ(RunningProgram::text(window), L"Personalausweisnummer");

    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the user must not resize it";
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);

    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 905);
    EXPECT_EQ(client.bottom, 363);

    RECT frame;
    GetWindowRect(window, &frame);
    RECT workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
    EXPECT_NEAR((frame.left - workArea.left) * 2, (workArea.right - workArea.left) - (frame.right - frame.left), 1);
    EXPECT_NEAR((frame.top - workArea.top) * 2, (workArea.bottom - workArea.top) - (frame.bottom - frame.top), 1);
}

TEST_F(SharedProgram, FieldsAndTextAreaHaveNoLengthLimitOfTheirOwn)
{
    for (const design::Control& edit : design::ofKinds({"field", "text area"}))
        EXPECT_GE(static_cast<std::uint64_t>(SendMessageW(control(edit.name), EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEU)
            << edit.name;
}

// The text area: navy "Verdana" at 13 pixels on white, no border, no scroll
// bars, lines wrapped, Enter a new line.
TEST_F(SharedProgram, TextAreaIsAWrappingMultiLineEditWithoutBorderOrScrollBars)
{
    const HWND area = control("Me4");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(area, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(area, GWL_EXSTYLE));
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & ES_WANTRETURN);
    EXPECT_FALSE(style & (WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL));
    EXPECT_FALSE(exStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));

    enter(L"T122", L"00129", L"640812", L"171031");
    click();
    const auto first = static_cast<short>(HIWORD(SendMessageW(area, EM_POSFROMCHAR, 0, 0)));
    const auto second = static_cast<short>(HIWORD(SendMessageW(area, EM_POSFROMCHAR,
        static_cast<WPARAM>(SendMessageW(area, EM_LINEINDEX, 1, 0)), 0)));
    EXPECT_EQ(second - first, captionExtent(L"X", 13).cy) << "the line height of Verdana at 13 pixels";
}

// Colours as designed: white panels, the explanation navy on white. The
// pixels are read back from the screen, where the window stands in front.
TEST_F(SharedProgram, PanelsAreWhiteAndTheExplanationIsNavyOnWhite)
{
    enter(L"T122", L"00129", L"640812", L"171031");
    click();
    SetForegroundWindow(program->window());
    RedrawWindow(program->window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    awaitOnScreen([] { return shownColours(control("Me4")).counts.contains(RGB(0, 0, 128)); });

    HDC screen = GetDC(nullptr);
    auto pixelAt = [&](std::string_view name, int x, int y) {
        POINT point{x, y};
        ClientToScreen(control(name), &point);
        return GetPixel(screen, point.x, point.y);
    };
    EXPECT_EQ(pixelAt("P59", 4, 4), RGB(255, 255, 255)) << "the number's row";
    EXPECT_EQ(pixelAt("P61", 4, 250), RGB(255, 255, 255)) << "the rule's panel";
    EXPECT_EQ(pixelAt("P62", 4, 255), RGB(255, 255, 255)) << "the strip below the explanation";
    EXPECT_EQ(pixelAt("Me4", 540, 230), RGB(255, 255, 255)) << "the explanation's background";
    EXPECT_EQ(shownColours(control("L80")).strongest, RGB(0, 0, 0)) << "a caption is black";
    const ShownColours field = shownColours(control("E10"), 1); // inside the frame
    EXPECT_EQ(field.background, RGB(255, 255, 255)) << "a field is white";
    EXPECT_EQ(field.strongest, RGB(0, 0, 0)) << "with black text";

    // The first line's text is drawn in navy and nothing but navy and white
    // (and the shades between them that smoothing makes).
    int navy = 0;
    for (int x = 0; x < 300; ++x) {
        for (int y = 0; y < 14; ++y) {
            const COLORREF pixel = pixelAt("Me4", x, y);
            if (pixel == RGB(0, 0, 128))
                ++navy;
            EXPECT_TRUE(GetRValue(pixel) == GetGValue(pixel) && GetBValue(pixel) >= GetRValue(pixel))
                << "not between navy and white at " << x << "," << y;
        }
    }
    EXPECT_GT(navy, 0);
    ReleaseDC(nullptr, screen);
}

// Every caption, every field and the explanation can be read against what
// it stands on: a contrast of at least 4.5:1, as the Web Content
// Accessibility Guidelines ask, measured on the screen. CTest runs this once
// more under a dark system colour scheme.
class Contrast : public SharedProgram, public ::testing::WithParamInterface<design::Control> {
protected:
    static void SetUpTestSuite()
    {
        SharedProgram::SetUpTestSuite();
        enter(L"T122", L"00129", L"640812", L"171031");
        click();
        program->activate();
        RedrawWindow(program->window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        awaitOnScreen([] { return shownColours(control("Me4")).counts.contains(RGB(0, 0, 128)); });
    }
};

TEST_P(Contrast, IsAtLeastFourAndAHalfToOne)
{
    const design::Control& designed = GetParam();
    const ShownColours shown = shownColours(control(designed.name), designed.kind == "field" ? 1 : 0); // a field inside its frame
    EXPECT_GE(contrastRatio(shown.background, shown.strongest), 4.5)
        << std::hex << shown.strongest << " on " << shown.background;
}

INSTANTIATE_TEST_SUITE_P(CaptionsFieldsAndExplanation, Contrast,
    ::testing::ValuesIn(design::ofKinds({"label", "field", "text area"})),
    [](const auto& info) { return info.param.name; });

} // namespace
