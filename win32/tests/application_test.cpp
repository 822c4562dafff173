// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "codepage1252.h"
#include "upersonal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// The one conversion every window uses, held to Windows' own for code page
// 1252 (no best fit, "?" for what it cannot hold) over every UTF-16 unit but
// the surrogates, which count one "?" for a pair where Windows writes two.
TEST(CodePage1252, ConvertsEveryCharacterAsWindowsDoes)
{
    std::u16string mismatches;
    for (char32_t unit = 1; unit <= 0xFFFF; ++unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF)
            continue;
        const wchar_t character = static_cast<wchar_t>(unit);
        char byte = 0;
        WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &character, 1, &byte, 1, "?", nullptr);
        if (utf16ToCp1252(std::u16string(1, static_cast<char16_t>(unit))) != std::string(1, byte))
            mismatches += static_cast<char16_t>(unit);
    }
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " characters differ, the first U+" << std::hex
                                    << static_cast<int>(mismatches.empty() ? 0 : mismatches.front());
}

TEST(CodePage1252, DecodesEveryByteAsWindowsDoes)
{
    for (int value = 1; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        wchar_t character = 0;
        MultiByteToWideChar(1252, 0, &byte, 1, &character, 1);
        EXPECT_EQ(cp1252ToUtf16(std::string(1, byte)), std::u16string(1, static_cast<char16_t>(character)))
            << "byte " << value;
    }
}

// An exception that escapes an event handler is shown in a message box
// titled with the application's title, in German, and the program goes on.
struct EscapedError {
    const char* name;
    void (*raise)();
    std::wstring shown;
};

void PrintTo(const EscapedError& c, std::ostream* os)
{
    *os << c.name;
}

class ErrorDisplay : public ::testing::TestWithParam<EscapedError> {};

TEST_P(ErrorDisplay, ShowsAnEscapedExceptionAndGoesOn)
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
    runShowingErrors(nullptr, GetParam().raise);
    after = true;
    closer.join();
    EXPECT_TRUE(seen) << "no message box titled Personalausweisnummer";
    EXPECT_EQ(shownText, GetParam().shown);
    EXPECT_TRUE(after);
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ErrorDisplay, ::testing::Values(
    EscapedError{"OutOfMemory", [] { throw std::bad_alloc(); }, L"Nicht genügend Arbeitsspeicher."},
    // Never the exception's own English text.
    EscapedError{"AnyOther", [] { throw std::runtime_error("Kein Speicher"); }, L"Unbekannter Fehler."}),
    [](const auto& info) { return std::string(info.param.name); });

// Asking for help (F1) reaches the window with its help context, 118, and
// since the program names no help file nothing else happens.
TEST(Window, CarriesItsHelpContext)
{
    Tfpersonal form(GetModuleHandleW(nullptr));
    ASSERT_TRUE(form.handle());
    EXPECT_EQ(GetWindowContextHelpId(form.handle()), 118u);
}

} // namespace
