// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>

#include "application.h"
#include "upersonal.h"

int main(int argc, char* argv[])
{
    if (!displayChosen(argc, argv)) {
        // Where not even this can be said, the status says it.
        (void)std::fputs("personalausweisnummer: keine Anzeige gefunden, "
                         "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.\n", stderr);
        return 1;
    }

    Application application(argc, argv);
    Tfpersonal fpersonal;
    fpersonal.show();
    return Application::exec();
}
