// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the window for the README: as it opens, and after one click.
//   pzscreenshot DIR   writes DIR/window-start.png and DIR/window.png
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <cstdio>

#include "application.h"
#include "upersonal.h"

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    if (argc != 2) {
        std::fputs("Aufruf: pzscreenshot VERZEICHNIS\n", stderr);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));

    Tfpersonal fpersonal;
    fpersonal.show();
    if (!QTest::qWaitForWindowExposed(&fpersonal))
        return 1;

    bool saved = fpersonal.grab().save(directory.filePath("window-start.png"));
    QTest::mouseClick(fpersonal.findChild<QPushButton*>("D22"), Qt::LeftButton);
    saved = fpersonal.grab().save(directory.filePath("window.png")) && saved;
    return saved ? 0 : 1;
}
