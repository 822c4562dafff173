// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up until the window is on the screen, then exit: for timing whole
// processes (hyperfine) and for counting their instructions (startcount).
//   label   a minimal Qt Widgets window that shows one label
//   bare    a window of the program's size and title with the widgets a
//           window of its controls must have, each showing its control's
//           text where the form places it, the window centred as the
//           program's is, and nothing else of the program:
//           Qt's default font and palette, no icon, no sizing of captions,
//           no accessibility, validator or translation; the floor the
//           program's window stands on
//   window  the program's own window, started as the program starts it
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <array>
#include <cstring>
#include <string_view>

#include "application.h"
#include "fpersonal.h"
#include "upersonal.h"

namespace {

int showUntilExposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

int bareWindow(int& argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(text(form::kWindow.caption));
    window.setFixedSize(form::kWindow.width, form::kWindow.height);
    // Where the program's window opens, so that both meet the pointer alike.
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    // 7 panels, 17 labels, 8 fields, a button and a text area.
    std::array<QWidget*, form::kControlCount> widgets{};
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        const form::Control& control = form::kControls[i];
        const std::size_t holder = form::parentIndex(control);
        QWidget* parent = holder < i ? widgets[holder] : &window;
        switch (control.kind) {
        case form::Kind::Panel: widgets[i] = new QFrame(parent); break;
        case form::Kind::Label: widgets[i] = new QLabel(text(control.text), parent); break;
        case form::Kind::Field: widgets[i] = new QLineEdit(text(control.text), parent); break;
        case form::Kind::Button: widgets[i] = new QPushButton(text(control.text), parent); break;
        case form::Kind::TextArea: widgets[i] = new QPlainTextEdit(parent); break;
        }
        widgets[i]->setGeometry(control.left, control.top, control.width, control.height);
    }
    return showUntilExposed(window);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "label") == 0) {
        QApplication application(argc, argv);
        QLabel label(QStringLiteral("Personalausweisnummer"));
        return showUntilExposed(label);
    }
    if (argc == 2 && std::strcmp(argv[1], "bare") == 0)
        return bareWindow(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "window") == 0) {
        Application application(argc, argv);
        Tfpersonal fpersonal;
        return showUntilExposed(fpersonal);
    }
    return 2;
}
