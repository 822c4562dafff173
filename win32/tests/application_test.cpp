// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "codepage1252.h"
#include "design.h"
#include "runningprogram.h"
#include "upersonal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// When set, the thread's next allocation fails, as it would for want of memory.
thread_local bool failNextAllocation = false;

} // namespace

void* operator new(std::size_t size)
{
    if (std::exchange(failNextAllocation, false))
        throw std::bad_alloc();
    if (void* memory = HeapAlloc(GetProcessHeap(), 0, size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    if (memory)
        HeapFree(GetProcessHeap(), 0, memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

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
        const auto character = static_cast<wchar_t>(unit);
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

// Reads the message box titled with the application's title, when it opens, and closes it.
class MessageBoxCloser {
public:
    MessageBoxCloser()
        : closer([this] {
              for (int tries = 0; tries < 200 && !seen; ++tries) {
                  wchar_t text[256] = L"";
                  // Once the box stands with its message's static control.
                  if (HWND box = FindWindowW(L"#32770", kApplicationTitle); box && GetDlgItemTextW(box, 0xFFFF, text, 256)) {
                      shownText = text;
                      seen = true;
                      PostMessageW(box, WM_COMMAND, IDOK, 0);
                  }
                  Sleep(50);
              }
          })
    {
    }
    // Whether a box was shown, and its message.
    std::optional<std::wstring> shown()
    {
        closer.join();
        return seen ? std::optional(shownText) : std::nullopt;
    }

private:
    std::atomic<bool> seen{false};
    std::wstring shownText;
    std::thread closer;
};

class ErrorDisplay : public ::testing::TestWithParam<EscapedError> {};

TEST_P(ErrorDisplay, ShowsAnEscapedExceptionAndGoesOn)
{
    MessageBoxCloser box;
    runShowingErrors(nullptr, GetParam().raise); // noexcept: an exception that escaped would end the test
    EXPECT_EQ(box.shown(), GetParam().shown) << "a message box titled Personalausweisnummer";
}

// Heard as a screen reader hears it, through an out-of-context hook; in the
// program's own process, since a click cannot be made to fail from outside.
std::vector<HWND> liveRegionEvents;

void CALLBACK recordLiveRegionEvent(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD)
{
    liveRegionEvents.push_back(window);
}

// Dispatches what waits.
void pumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

TEST_P(ErrorDisplay, SaysAnEscapedExceptionThroughTheWindowsLiveRegion)
{
    pumpMessages();
    Tfpersonal form(GetModuleHandleW(nullptr));
    ASSERT_TRUE(form.handle());
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED,
                                               nullptr, recordLiveRegionEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_TRUE(hook);
    liveRegionEvents.clear();
    MessageBoxCloser box;
    runShowingErrors(form.handle(), GetParam().raise);
    EXPECT_EQ(box.shown(), GetParam().shown);
    for (int pumped = 0; pumped < 20 && liveRegionEvents.empty(); ++pumped) {
        pumpMessages();
        Sleep(50);
    }
    UnhookWinEvent(hook);
    ASSERT_EQ(liveRegionEvents.size(), 1U);
    wchar_t said[256] = L"";
    GetWindowTextW(liveRegionEvents[0], said, 256);
    EXPECT_EQ(said, GetParam().shown);
    EXPECT_EQ(GetAncestor(liveRegionEvents[0], GA_ROOT), form.handle());
}

INSTANTIATE_TEST_SUITE_P(Exceptions, ErrorDisplay, ::testing::Values(
    EscapedError{"OutOfMemory", [] { throw std::bad_alloc(); }, L"Nicht genügend Arbeitsspeicher."},
    // Never the exception's own English text.
    EscapedError{"AnyOther", [] { throw std::runtime_error("Kein Speicher"); }, L"Unbekannter Fehler."}),
    [](const auto& info) { return std::string(info.param.name); });

// A paste whose copy runs short of memory says so and pastes nothing, and
// leaves the clipboard to everyone: another program's field pastes from it,
// and so does this one.
TEST(Paste, ShortOfMemoryLeavesTheClipboardToOthers)
{
    Tfpersonal form(GetModuleHandleW(nullptr));
    ASSERT_TRUE(form.handle());
    const HWND field = controlOf(form.handle(), design::declarationIndex("eBKZ"));
    const std::wstring pasted = L"L01X00T471"; // longer than a string holds without allocating
    ASSERT_TRUE(RunningProgram::putOnClipboard(pasted));
    SendMessageW(field, EM_SETSEL, 0, -1);
    MessageBoxCloser box;
    failNextAllocation = true;
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_FALSE(failNextAllocation) << "the paste allocated nothing";
    EXPECT_EQ(box.shown(), std::optional<std::wstring>(L"Nicht genügend Arbeitsspeicher."));
    EXPECT_EQ(RunningProgram::text(field), L"T122");

    RunningProgram other(RunningProgram::besideThisTest());
    ASSERT_TRUE(other.window()) << "the program's window did not appear";
    const HWND otherField = other.control(design::declarationIndex("E12"));
    SendMessageW(otherField, EM_SETSEL, 0, -1);
    SendMessageW(otherField, WM_PASTE, 0, 0);
    EXPECT_EQ(RunningProgram::text(otherField), pasted) << "another program opens the clipboard";

    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_EQ(RunningProgram::text(field), pasted);
}

// The message loop's owner ends it: a window destroyed, as its owner's
// destructor destroys it, leaves no quit behind for the thread's next loop.
TEST(Window, DestroyedPostsNoQuit)
{
    {
        Tfpersonal form(GetModuleHandleW(nullptr));
        ASSERT_TRUE(form.handle());
    }
    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Asking for help (F1) reaches the window with its help context, 118, and
// since the program names no help file nothing else happens.
TEST(Window, CarriesItsHelpContext)
{
    Tfpersonal form(GetModuleHandleW(nullptr));
    ASSERT_TRUE(form.handle());
    EXPECT_EQ(GetWindowContextHelpId(form.handle()), 118U);
}

} // namespace
