// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include <QLibraryInfo>

#include <cstring>

#include "accessibility.h"
#include "keyboardmenu.h"

namespace {

bool isSet(const char* variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

// X11 wherever an X server is there, XWayland included: Qt 6.4's Wayland
// platform draws minimise and maximise buttons of its own and scales the
// layout with the screen. Wayland stays the way in where it is the only one.
void choosePlatform()
{
    if (isSet("QT_QPA_PLATFORM"))
        return;
    if (isSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    else if (isSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland");
}

// Must run before QApplication reads the environment. The platform named on
// the command line (-platform) still wins over the one chosen here.
int& beforeQtStarts(int& argc)
{
    choosePlatform();
    // The layout is in the design's pixels, each drawn as the desktop's scale
    // asks, rounded to a whole number of device pixels: a 1-pixel line or a
    // glyph's stem at 1.5 would be smeared over two, so 150 % draws at 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return argc;
}

} // namespace

bool displayChosen(int argc, char* argv[])
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

Application::Application(int& argc, char* argv[])
    : QApplication(beforeQtStarts(argc), argv)
{
    setApplicationName(QStringLiteral("personalausweisnummer"));
    setApplicationDisplayName(QStringLiteral("Personalausweisnummer"));
    setDesktopFileName(QStringLiteral(APP_ID));
    installWindowAccessibility();
    installKeyboardMenus();

    // The window speaks German whatever the locale, so Qt's own texts (the
    // context menus, the message box) must too. Without the file they stay English.
    if (qtTexts.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts);
}

