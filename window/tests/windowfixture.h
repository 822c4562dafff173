// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window's tests share: the open window, its controls by name, and
// the click on "Ausweisnummer berechnen".
#pragma once

#include <QStringList>

#include <memory>

#include "upersonal.h"

class WindowFixture {
protected:
    // Shows a new window and waits until it is active, as after start-up.
    void open(Tfpersonal::Computation computation = getClickResult);
    void close();

    // A control that must exist; a missing one ends the test run.
    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        auto* widget = window->findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    QString text(const QString& field) const;
    void click() const;
    QStringList explanation() const;

    std::unique_ptr<Tfpersonal> window;
};
