#include "application.h"

#include <QMessageBox>

#include <cstring>
#include <new>

namespace {

bool isSet(const char* variable)
{
    return !qEnvironmentVariableIsEmpty(variable);
}

// Must run before QApplication reads the environment.
int& withoutScreenScaling(int& argc)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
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
    : QApplication(withoutScreenScaling(argc), argv)
{
    setApplicationName(QStringLiteral("personalausweisnummer"));
    setApplicationDisplayName(QStringLiteral("Personalausweisnummer"));
    setDesktopFileName(QStringLiteral(APP_ID));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        showError(QStringLiteral("Nicht genügend Arbeitsspeicher."));
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showError(QStringLiteral("Unbekannter Fehler."));
    }
    return false;
}

void Application::showError(const QString& message)
{
    QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
}
