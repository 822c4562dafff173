// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window: the number line of the identity card as a row of fields,
// the button that computes its check digits, the rule as a fixed text and the
// explanation of the first check digit, drawn with Qt's widgets as the form
// describes it. Each control's object name is its name in the form.
#pragma once

#include <QWidget>

#include <array>
#include <cstddef>

#include "click.h"
#include "d22click.h"
#include "fpersonal.h"
#include "pruefziffer.h"

class QKeyEvent;
class QMoveEvent;
class QLineEdit;

class Tfpersonal : public QWidget {
    Q_OBJECT

public:
    // What the click computes; a test may make it fail.
    using Computation = form::Computation;

    explicit Tfpersonal(Computation computation = getClickResult, QWidget* parent = nullptr);

    static AnsiText getPZ(const AnsiText& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void D22Click();
    void showError(const QString& message);
    void placeOnScreen(bool onlyWhereItDoesNotFit);
    QLineEdit* field(std::size_t index) const;

    Computation computation;
    std::array<QWidget*, form::kControlCount> controls{};
    bool placedInItsFrame = false;
};
