// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program at the path given, as the Start menu would, waits for
// its window and closes it again. Exit status 0 if the window came up with
// its caption and the program ended when it was closed.
//   startprogram PATH

#include <cstdio>

#include "runningprogram.h"

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        (void)std::fputs("usage: startprogram PATH\n", stderr);
        return 2;
    }
    RunningProgram program(argv[1]);
    if (!program.window()) {
        (void)std::fprintf(stderr, "startprogram: no window from %ls\n", argv[1]);
        return 1;
    }
    if (RunningProgram::text(program.window()) != L"Personalausweisnummer") {
        (void)std::fputs("startprogram: the window has another caption\n", stderr);
        return 1;
    }
    if (!program.close()) {
        (void)std::fputs("startprogram: the program did not end when its window was closed\n", stderr);
        return 1;
    }
    std::puts("startprogram: window found and closed");
    return 0;
}
