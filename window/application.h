// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object of the program and what it needs before it exists.
#pragma once

#include <QApplication>
#include <QTranslator>

// Qt aborts when it finds no display; this tells beforehand whether there is
// one (DISPLAY or WAYLAND_DISPLAY) or the user chose a platform himself
// (QT_QPA_PLATFORM or -platform).
bool displayChosen(int argc, char* argv[]);

// The application title, the desktop's scale in whole device pixels, and
// Qt's own texts in German.
class Application : public QApplication {
public:
    Application(int& argc, char* argv[]);

private:
    QTranslator qtTexts;
};
