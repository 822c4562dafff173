// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up until the window is on the screen, then exit: for timing whole
// processes, e.g. hyperfine 'pzstartbench label' 'pzstartbench window'.
//   label   a minimal Qt Widgets window that shows one label
//   window  the program's own window, started as the program starts it
#include <QLabel>
#include <QTest>

#include <cstring>

#include "application.h"
#include "upersonal.h"

namespace {

int showUntilExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "label") == 0) {
        QApplication application(argc, argv);
        QLabel label(QStringLiteral("Personalausweisnummer"));
        return showUntilExposed(label);
    }
    if (argc == 2 && std::strcmp(argv[1], "window") == 0) {
        Application application(argc, argv);
        Tfpersonal fpersonal;
        return showUntilExposed(fpersonal);
    }
    return 2;
}
