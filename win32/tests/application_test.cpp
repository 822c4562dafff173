// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "cp1252.h"
#include "upersonal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

struct Conversion {
    const char* name;
    std::wstring unicode;
    AnsiText bytes;
};

void PrintTo(const Conversion& c, std::ostream* os)
{
    *os << c.name;
}

class ToCodePage : public ::testing::TestWithParam<Conversion> {};

TEST_P(ToCodePage, GivesTheCodePageBytes)
{
    EXPECT_EQ(toCp1252(GetParam().unicode), GetParam().bytes);
}

// Bytes from the code page 1252 table; "?" wherever it has no character.
INSTANTIATE_TEST_SUITE_P(Characters, ToCodePage, ::testing::Values(
    Conversion{"Ascii", L"T122<<", "T122<<"},
    Conversion{"Latin1", L"Gülden ß", "G\xFClden \xDF"},
    Conversion{"HighControlRange", L"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ",
               "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97"
               "\x98\x99\x9A\x9B\x9C\x9E\x9F"},
    Conversion{"UnassignedBytesKeepTheirControlCodes", L"\u0081\u008D\u008F\u0090\u009D",
               "\x81\x8D\x8F\x90\x9D"},
    // Best fit would give "a", "A" and "-"; the rule counts what was typed.
    Conversion{"NoBestFit", L"āĀ\u2212", "???"},
    Conversion{"Greek", L"Ω", "?"},
    Conversion{"SurrogatePairIsOneCharacter", L"A\U0001F600B", "A?B"},
    Conversion{"LoneSurrogates", std::wstring{L'A', wchar_t(0xD800), L'B', wchar_t(0xDC00)}, "A?B?"},
    Conversion{"Empty", L"", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FromCodePage, EveryByteComesBackUnchanged)
{
    AnsiText every;
    for (int byte = 1; byte < 256; ++byte)
        every += static_cast<char>(byte);
    const std::wstring unicode = fromCp1252(every);
    EXPECT_EQ(unicode[0x80 - 1], L'€');
    EXPECT_EQ(unicode[0xFC - 1], L'ü');
    EXPECT_EQ(toCp1252(unicode), every);
}

// An exception that escapes an event handler is shown in a message box
// titled with the application's title, and the program goes on.
TEST(ErrorDisplay, ShowsAnEscapedExceptionAndGoesOn)
{
    std::atomic<bool> seen{false};
    std::wstring shownText;
    std::thread closer([&] {
        for (int tries = 0; tries < 200 && !seen; ++tries) {
            if (HWND box = FindWindowW(L"#32770", kApplicationTitle)) {
                wchar_t text[256] = L"";
                GetDlgItemTextW(box, 0xFFFF, text, 256); // the message's static control
                shownText = text;
                seen = true;
                PostMessageW(box, WM_COMMAND, IDOK, 0);
            }
            Sleep(50);
        }
    });
    bool after = false;
    runShowingErrors(nullptr, [] { throw std::runtime_error("Kein Speicher"); });
    after = true;
    closer.join();
    EXPECT_TRUE(seen) << "no message box titled Personalausweisnummer";
    EXPECT_EQ(shownText, L"Kein Speicher");
    EXPECT_TRUE(after);
}

// Asking for help (F1) reaches the window with its help context, 118, and
// since the program names no help file nothing else happens.
TEST(Window, CarriesItsHelpContext)
{
    Tfpersonal form(GetModuleHandleW(nullptr));
    ASSERT_TRUE(form.handle());
    EXPECT_EQ(GetWindowContextHelpId(form.handle()), 118u);
}

} // namespace
