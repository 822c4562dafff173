// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on whatever screen Qt finds, told from inside: its size in the
// screen's device pixels, and the check digits after a press of the button.
// For a compositor that activates no window (weston's headless backend),
// where neither keys nor an accessibility bus reach it from outside.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "application.h"
#include "upersonal.h"

int main(int argc, char* argv[])
{
    (void)std::setvbuf(stdout, nullptr, _IOLBF, 0); // each line there before a crash; unbuffered, as well
    Application application(argc, argv);
    Tfpersonal window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("the window was not shown\n");
        return 1;
    }
    const qreal ratio = window.devicePixelRatioF();
    std::printf("device size %dx%d\n", qRound(window.width() * ratio), qRound(window.height() * ratio));
    window.findChild<QPushButton*>(QStringLiteral("D22"))->click();
    std::printf("check digits");
    for (const char* name : {"ePZ1", "ePZ2", "ePZ3", "ePZ4"})
        std::printf(" %s", qPrintable(window.findChild<QLineEdit*>(name)->text()));
    std::printf("\n");
    return 0;
}
