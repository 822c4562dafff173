// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "application.h"
#include "upersonal.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The screen readers' annotation service is a COM object.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Loads the common controls the manifest asks for, whose look the fields and the button take.
    const INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&commonControls);

    int exitCode = 1;
    runShowingErrors(nullptr, [&] {
        Tfpersonal fpersonal(instance);
        if (!fpersonal.handle())
            return;
        fpersonal.show(showCommand);
        exitCode = runMessageLoop(fpersonal.handle());
    });

    if (SUCCEEDED(com))
        CoUninitialize();
    return exitCode;
}
