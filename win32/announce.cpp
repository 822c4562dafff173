// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announce.h"

#include <algorithm>
#include <iterator>

namespace {

// uiautomationclient.h's LiveSetting_Property_GUID and its value Polite, which
// mingw-w64's headers lack.
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

} // namespace

HWND createLiveRegion(HWND parent, const RECT& place, HINSTANCE instance)
{
    return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLiveRegionId)), instance, nullptr);
}

void markAsLiveRegion(IAccPropServices& service, HWND liveRegion)
{
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    service.SetHwndProp(liveRegion, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
}

void announce(HWND window, std::u16string_view text) noexcept
{
    if (!window)
        return;
    HWND liveRegion = nullptr;
    EnumChildWindows(window, [](HWND child, LPARAM found) {
        if (GetDlgCtrlID(child) != kLiveRegionId)
            return TRUE;
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }, reinterpret_cast<LPARAM>(&liveRegion));
    if (!liveRegion)
        return;
    // Nothing allocated: an error that ran out of memory is said this way too.
    wchar_t said[256] = L"";
    std::copy_n(text.begin(), std::min(text.size(), std::size(said) - 1), said);
    // Microsoft: the new text must stand before the event is raised.
    SetWindowTextW(liveRegion, said);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, liveRegion, OBJID_CLIENT, CHILDID_SELF);
}
