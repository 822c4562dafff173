// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears of the window's controls besides what they say
// of themselves: their names and descriptions, and the live region.

#include "upersonal.h"

#include <initguid.h> // before oleacc.h: the annotation service's ids live here
#include <oleacc.h>

#include "announce.h"
#include "texts.h"

IAccPropServices* Tfpersonal::systemAnnotationService()
{
    IAccPropServices* service = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&service))))
        return nullptr;
    return service;
}

// Screen readers ask the platform's accessibility service for a control's
// name and description; these annotate the standard controls' own answers.
// The service is a COM object, and COM and the service are started only
// when assistive technology first asks: a window nobody reads starts
// without either.
void Tfpersonal::describeControls()
{
    if (described)
        return;
    described = true;
    startedCom = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    IAccPropServices* service = annotationService();
    if (!service)
        return;
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        const form::Control& spec = form::kControls[i];
        if (!spec.accessibleName.empty())
            service->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                    windowsText(spec.accessibleName).c_str());
        if (!spec.accessibleDescription.empty())
            service->SetHwndPropStr(controls[i], static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                    PROPID_ACC_DESCRIPTION, windowsText(spec.accessibleDescription).c_str());
    }
    markAsLiveRegion(*service, liveRegion);
    service->Release();
}

