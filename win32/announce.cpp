// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announce.h"

#include <oleauto.h>
#include <unknwn.h>

#include <bit>

namespace {

// uiautomationcoreapi.h's signatures, the provider taken as the IUnknown it is.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int kind, int processing, BSTR text, BSTR activity);
constexpr int kNotificationKindActionCompleted = 2;
constexpr int kNotificationProcessingImportantMostRecent = 1;

struct UiAutomation {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseNotification = nullptr;
};

const UiAutomation& uiAutomation()
{
    static const UiAutomation found = [] {
        UiAutomation functions;
        if (const HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            functions.hostProvider = std::bit_cast<HostProviderFromHwnd>(GetProcAddress(core, "UiaHostProviderFromHwnd"));
            functions.raiseNotification =
                std::bit_cast<RaiseNotificationEvent>(GetProcAddress(core, "UiaRaiseNotificationEvent"));
        }
        return functions;
    }();
    return found;
}

} // namespace

bool announcementsAvailable()
{
    return uiAutomation().hostProvider && uiAutomation().raiseNotification;
}

void announce(HWND window, std::u16string_view text)
{
    if (!announcementsAvailable())
        return;
    IUnknown* provider = nullptr;
    if (FAILED(uiAutomation().hostProvider(window, &provider)) || !provider)
        return;
    BSTR said = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
    // A later result replaces one not yet said: the same activity each time.
    BSTR activity = SysAllocString(L"Ausweisnummer berechnen");
    if (said && activity)
        uiAutomation().raiseNotification(provider, kNotificationKindActionCompleted,
                                         kNotificationProcessingImportantMostRecent, said, activity);
    SysFreeString(activity);
    SysFreeString(said);
    provider->Release();
}
