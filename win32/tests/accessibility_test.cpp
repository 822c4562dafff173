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

namespace {

// Through the platform's accessibility interface (MSAA), the same words as
// in the Linux window.

struct Described {
    const char* name;
    const wchar_t* accessibleName;
    const wchar_t* description;
};

void PrintTo(const Described& d, std::ostream* os)
{
    *os << d.name;
}

bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

class Accessibility : public SharedProgram, public ::testing::WithParamInterface<Described> {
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
    const Described& field = GetParam();
    const std::wstring name = ask(control(field.name), &IAccessible::get_accName);
    const std::wstring description = ask(control(field.name), &IAccessible::get_accDescription);
    if (underWine() && name != field.accessibleName) {
        // Wine 8 keeps no annotations (SetHwndPropStr answers E_NOTIMPL) and
        // hands out no accessible object to another process (E_NOINTERFACE);
        // Windows gives screen readers both.
        GTEST_SKIP() << "not shown under Wine, which answers " << testing::PrintToString(name);
    }
    EXPECT_EQ(name, field.accessibleName);
    EXPECT_EQ(description, field.description);
}

INSTANTIATE_TEST_SUITE_P(EveryField, Accessibility, ::testing::Values(
    Described{"eBKZ", L"BKZ", L"Seriennummer, erste Gruppe, Format XXXX: vier Zeichen"},
    Described{"E12", L"AWN", L"Seriennummer, zweite Gruppe, Format YYYYY: fünf Zeichen"},
    Described{"ePZ1", L"Prüfziffer Seriennummer", L"berechnet aus BKZ und AWN"},
    Described{"E10", L"GebDat", L"Geburtsdatum, Format JJMMTT"},
    Described{"ePZ2", L"Prüfziffer Geburtsdatum", L"berechnet aus GebDat"},
    Described{"E11", L"GülDat", L"Ablaufdatum, Format JJMMTT"},
    Described{"ePZ3", L"Prüfziffer Ablaufdatum", L"berechnet aus GülDat"},
    Described{"ePZ4", L"Prüfziffer der ganzen Zeile",
              L"berechnet aus BKZ, AWN, GebDat und GülDat, einschließlich der drei Prüfziffern davor"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
