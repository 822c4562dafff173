// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told of each field, asked from outside the
// program's process as a reader asks. Wine answers none of it: CTest then
// reports the whole program as skipped.

#include "design.h"
#include "runningprogram.h"
#include "sharedprogram.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace {

// Through the platform's accessibility interface (MSAA), the same words as
// in the Linux window.

bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class Accessibility : public SharedProgram, public ::testing::WithParamInterface<design::Control> {
protected:
    static void SetUpTestSuite()
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        SharedProgram::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        SharedProgram::TearDownTestSuite();
        CoUninitialize();
    }

    // The accessible object's name or description, or what went wrong.
    static std::wstring ask(HWND control, HRESULT (STDMETHODCALLTYPE IAccessible::*property)(VARIANT, BSTR*))
    {
        IAccessible* accessible = nullptr;
        const HRESULT found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                         reinterpret_cast<void**>(&accessible));
        if (FAILED(found))
            return L"no accessible object, error " + std::to_wstring(static_cast<unsigned long>(found));
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR value = nullptr;
        const HRESULT result = (accessible->*property)(self, &value);
        std::wstring text = SUCCEEDED(result) && value ? std::wstring(value, SysStringLen(value)) : L"(none)";
        SysFreeString(value);
        accessible->Release();
        return text;
    }
};

TEST_P(Accessibility, FieldHasItsGermanNameAndDescription)
{
    const design::Control& field = GetParam();
    const std::wstring name = ask(control(field.name), &IAccessible::get_accName);
    const std::wstring description = ask(control(field.name), &IAccessible::get_accDescription);
    if (underWine() && name != wide(field.saidAs)) {
        // Wine 8 keeps no annotations (SetHwndPropStr answers E_NOTIMPL) and
        // hands out no accessible object to another process (E_NOINTERFACE);
        // Windows gives screen readers both.
        GTEST_SKIP() << "not shown under Wine, which answers " << testing::PrintToString(name);
    }
    EXPECT_EQ(name, wide(field.saidAs));
    EXPECT_EQ(description, wide(field.description));
}

INSTANTIATE_TEST_SUITE_P(EveryField, Accessibility, ::testing::ValuesIn(design::ofKinds({"field"})),
    [](const auto& info) { return info.param.name; });

} // namespace
