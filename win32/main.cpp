// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "application.h"
#include "upersonal.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    // The fields and the button need no call for the look of the running
    // Windows: the manifest's common controls 6 are loaded with the first of
    // them. COM, for the screen readers' annotation service, starts when one
    // first asks (upersonal.cpp).
    int exitCode = 1;
    runShowingErrors(nullptr, [&] {
        Tfpersonal fpersonal(instance);
        if (!fpersonal.handle())
            return;
        fpersonal.show(showCommand);
        exitCode = runMessageLoop(fpersonal.handle());
    });

    return exitCode;
}
