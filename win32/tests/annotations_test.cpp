// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tells the accessibility annotation service, and when: the
// German names and descriptions of its fields and the live setting of its
// live region, all of them the first time assistive technology asks any of
// its windows for an accessible object, before that question is answered,
// and nothing before. Wine's own service keeps no annotation (E_NOTIMPL), so
// a recording one stands in for it.

#include "announce.h"
#include "controlid.h"
#include "design.h"
#include "runningprogram.h"
#include "upersonal.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Given {
    HWND control;
    MSAAPROPID property;
    std::wstring text; // empty for a number
};

// Keeps what it is given; the window holds it as it holds the system's.
class RecordingAnnotations : public IAccPropServices {
public:
    static RecordingAnnotations* current;
    static int created;
    std::vector<Given> given;

    HRESULT WINAPI QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD, DWORD, MSAAPROPID property, LPCWSTR text) override
    {
        given.push_back({hwnd, property, text});
        return S_OK;
    }
    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD, DWORD, MSAAPROPID property, VARIANT) override
    {
        given.push_back({hwnd, property, L""});
        return S_OK;
    }
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHwndProps(HWND, DWORD, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override { return E_NOTIMPL; }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override { return E_NOTIMPL; }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override { return E_NOTIMPL; }
};

RecordingAnnotations* RecordingAnnotations::current = nullptr;
int RecordingAnnotations::created = 0;

IAccPropServices* recordingAnnotations()
{
    ++RecordingAnnotations::created;
    return RecordingAnnotations::current;
}

bool systemHighContrast()
{
    return Tfpersonal::systemHighContrast();
}

// uiautomationclient.h's LiveSetting_Property_GUID.
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

class Annotations : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        RecordingAnnotations::current = &recording;
        RecordingAnnotations::created = 0;
        form = std::make_unique<Tfpersonal>(GetModuleHandleW(nullptr), systemHighContrast, recordingAnnotations);
        ASSERT_TRUE(form->handle());
    }
    void TearDown() override
    {
        form.reset();
        RecordingAnnotations::current = nullptr;
    }

    HWND window(std::string_view name) const
    {
        if (name == "fpersonal")
            return form->handle();
        if (name == "Ansage") // the live region, after the form's controls
            return controlOf(form->handle(), kLiveRegionId - kFirstControlId);
        return controlOf(form->handle(), design::declarationIndex(name));
    }

    // As oleacc and UI Automation ask a window for its accessible object.
    void ask(std::string_view name) const
    {
        SendMessageW(window(name), WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    }

    std::vector<std::wstring> givenFor(std::string_view name, MSAAPROPID property) const
    {
        std::vector<std::wstring> texts;
        for (const Given& given : recording.given) {
            if (given.control == window(name) && IsEqualGUID(given.property, property))
                texts.push_back(given.text);
        }
        return texts;
    }

    RecordingAnnotations recording;
    std::unique_ptr<Tfpersonal> form;
};

TEST_F(Annotations, NothingBeforeAssistiveTechnologyAsks)
{
    ShowWindow(form->handle(), SW_SHOWNORMAL);
    UpdateWindow(form->handle());
    EXPECT_EQ(RecordingAnnotations::created, 0) << "the annotation service was created at start";
    EXPECT_TRUE(recording.given.empty());
}

TEST_P(Annotations, EveryNameAndDescriptionOnTheFirstQuestionToAnyOfItsWindows)
{
    ask(GetParam());
    // Each control Tab stops at whose caption does not say its name.
    for (const design::Control& designed : design::controls()) {
        SCOPED_TRACE(designed.name);
        const bool named = designed.tabPosition >= 0 && designed.saidAs != designed.text;
        const std::vector<std::wstring> none;
        EXPECT_EQ(givenFor(designed.name, PROPID_ACC_NAME), named ? std::vector{wide(designed.saidAs)} : none);
        EXPECT_EQ(givenFor(designed.name, PROPID_ACC_DESCRIPTION),
                  designed.description.empty() ? none : std::vector{wide(designed.description)});
    }
    EXPECT_EQ(givenFor("Ansage", kLiveSettingProperty).size(), 1U) << "the live region's live setting";

    // Once for the window's life.
    const std::size_t count = recording.given.size();
    ask("eBKZ");
    ask("fpersonal");
    EXPECT_EQ(recording.given.size(), count);
    EXPECT_EQ(RecordingAnnotations::created, 1);
}

INSTANTIATE_TEST_SUITE_P(AskedFirst, Annotations,
                         ::testing::Values("fpersonal", "eBKZ", "Me4", "D22", "P59", "Ansage"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
