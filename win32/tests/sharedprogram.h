// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program started once for a whole suite of tests, and what its tests
// read of it.
#pragma once

#include "design.h"
#include "runningprogram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The captions' font: "Verdana" at a pixel height, as the system substitutes it.
inline SIZE captionExtent(const std::wstring& caption, int pixelHeight)
{
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"Verdana");
    HGDIOBJ previous = SelectObject(dc, font);
    RECT extent{};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return {extent.right, extent.bottom};
}

// A designed text as a control holds it, its lines ending in CR LF.
inline std::wstring asShown(const std::u16string& text)
{
    std::wstring shown;
    for (const char16_t unit : text) {
        if (unit == u'\n')
            shown += L'\r';
        shown += static_cast<wchar_t>(unit);
    }
    return shown;
}

// One program for a whole suite: starting it under Wine takes a while, and
// each test sets every text it reads.
class SharedProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() { program = new RunningProgram(RunningProgram::besideThisTest()); }
    static void TearDownTestSuite()
    {
        delete program;
        program = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(program->window()) << "the program's window did not appear"; }

    static HWND control(std::string_view name) { return program->control(design::declarationIndex(name)); }
    static std::wstring text(std::string_view name) { return RunningProgram::text(control(name)); }

    static void enter(const wchar_t* bkz, const wchar_t* awn, const wchar_t* gebDat, const wchar_t* guelDat)
    {
        RunningProgram::setText(control("eBKZ"), bkz);
        RunningProgram::setText(control("E12"), awn);
        RunningProgram::setText(control("E10"), gebDat);
        RunningProgram::setText(control("E11"), guelDat);
    }

    static void click() { SendMessageW(control("D22"), BM_CLICK, 0, 0); }

    // Waits until the screen shows what `shown` looks for: the system puts
    // what the program painted on the screen in its own time.
    static bool awaitOnScreen(const std::function<bool()>& shown)
    {
        return RunningProgram::waitFor([&] { return program->settle() && shown(); });
    }

    static std::vector<std::wstring> checkDigits()
    {
        return {text("ePZ1"), text("ePZ2"), text("ePZ3"), text("ePZ4")};
    }

    inline static RunningProgram* program = nullptr;
};
