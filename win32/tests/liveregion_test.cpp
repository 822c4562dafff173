// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told after a click, heard as a screen reader hears
// it: from outside the program's process, through the live region event it
// hooks out of context, and the accessible object the event names. NVDA
// speaks that object's name on EVENT_OBJECT_LIVEREGIONCHANGED; the sentences
// expected are the check digits worked out by hand.

#include "design.h"
#include "runningprogram.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Raised {
    HWND window;
    LONG object;
    LONG child;
};

std::vector<Raised> raised;

void CALLBACK record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    raised.push_back({window, object, child});
}

// Out-of-context events arrive as messages to the hooking thread, queued
// when the program raises them.
void takeWhatArrived()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

// What a screen reader reads of the object the event names, as NVDA does.
std::wstring nameOf(const Raised& event)
{
    IAccessible* accessible = nullptr;
    VARIANT child;
    VariantInit(&child);
    const HRESULT found = AccessibleObjectFromEvent(event.window, static_cast<DWORD>(event.object),
                                                    static_cast<DWORD>(event.child), &accessible, &child);
    if (FAILED(found) || !accessible)
        return L"(no accessible object, error " + std::to_wstring(static_cast<unsigned long>(found)) + L")";
    BSTR name = nullptr;
    const HRESULT read = accessible->get_accName(child, &name);
    std::wstring text = SUCCEEDED(read) && name ? std::wstring(name, SysStringLen(name)) : L"(no name)";
    SysFreeString(name);
    VariantClear(&child);
    accessible->Release();
    return text;
}

// For the log, whatever the console's code page.
std::string utf8(const std::wstring& text)
{
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                                              bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                              nullptr)));
    return bytes;
}

struct Entered {
    const char* name;
    const wchar_t* fields[4]; // BKZ, AWN, GebDat, GülDat
    const wchar_t* said;
};

void PrintTo(const Entered& e, std::ostream* os)
{
    *os << e.name;
}

class LiveRegion : public ::testing::TestWithParam<Entered> {
protected:
    static void SetUpTestSuite()
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        hook = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr, record, 0, 0,
                               WINEVENT_OUTOFCONTEXT);
    }
    static void TearDownTestSuite()
    {
        UnhookWinEvent(hook);
        CoUninitialize();
    }

    void SetUp() override
    {
        ASSERT_TRUE(hook) << "no out-of-context hook for EVENT_OBJECT_LIVEREGIONCHANGED";
        ASSERT_TRUE(program.window()) << "the program's window did not appear";
        ASSERT_TRUE(program.activate()) << "the window did not come to the front";
    }

    HWND control(std::string_view name) const { return program.control(design::declarationIndex(name)); }

    // The button's click as its window receives it; BM_CLICK would move the focus.
    // Returns what the click raised: sent, it has returned once the click is done.
    std::vector<Raised> click() const
    {
        raised.clear();
        const HWND button = control("D22");
        SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        takeWhatArrived();
        return raised;
    }

    static HWINEVENTHOOK hook;
    RunningProgram program{RunningProgram::besideThisTest()};
};

HWINEVENTHOOK LiveRegion::hook = nullptr;

TEST_P(LiveRegion, ClickIsSaidOnceWithoutMovingTheFocus)
{
    const Entered& entered = GetParam();
    const char* fields[] = {"eBKZ", "E12", "E10", "E11"};
    for (int i = 0; i < 4; ++i)
        RunningProgram::setText(control(fields[i]), entered.fields[i]);
    program.settle();
    const HWND focused = program.focus();
    ASSERT_EQ(focused, control("eBKZ"));

    for (const char* click : {"first click", "the same again"}) {
        SCOPED_TRACE(click);
        const std::vector<Raised> events = this->click();
        for (const Raised& event : events) {
            wchar_t kind[64] = L"";
            GetClassNameW(event.window, kind, 64);
            std::printf("heard from a %s, id %d: \"%s\"\n", utf8(kind).c_str(), GetDlgCtrlID(event.window),
                        utf8(nameOf(event)).c_str());
        }
        ASSERT_EQ(events.size(), 1U);
        // Raised by a window of the program's that shows the sentence as its text.
        EXPECT_EQ(GetAncestor(events[0].window, GA_ROOT), program.window());
        EXPECT_EQ(RunningProgram::text(events[0].window), entered.said);
        EXPECT_EQ(nameOf(events[0]), entered.said);
        EXPECT_EQ(program.focus(), focused);
    }
}

INSTANTIATE_TEST_SUITE_P(Sentences, LiveRegion, ::testing::Values(
    Entered{"Defaults", {L"T122", L"00129", L"640812", L"171031"}, L"Prüfziffern: 4, 5, 9, 4"},
    Entered{"AllEmpty", {L"", L"", L"", L""}, L"Prüfziffern: 0, 0, 0, 0"},
    // " " counts −23 · 7 = −161; the whole line " -100" sums to −190.
    Entered{"BlankAsBKZ", {L" ", L"", L"", L""}, L"Prüfziffern: -1, 0, 0, 0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
