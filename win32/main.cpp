// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "application.h"
#include "upersonal.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE /*hPrevInstance*/, PWSTR /*lpCmdLine*/, int nShowCmd)
{
    // The fields and the button need no call for the look of the running
    // Windows: the manifest's common controls 6 are loaded with the first of
    // them. COM, for the screen readers' annotation service, starts when one
    // first asks (upersonal.cpp).
    int exitCode = 1;
    runShowingErrors(nullptr, [&] {
        Tfpersonal fpersonal(hInstance);
        if (!fpersonal.handle())
            return;
        fpersonal.show(nShowCmd);
        exitCode = runMessageLoop(fpersonal.handle());
    });

    return exitCode;
}
