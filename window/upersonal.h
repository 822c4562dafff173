// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window: the number line of the identity card as a row of fields,
// the button that computes its check digits, the rule as a fixed text and the
// explanation of the first check digit.
#pragma once

#include <QWidget>

#include <memory>

#include "pruefziffer.h"

namespace Ui {
class Tfpersonal;
}

class Tfpersonal : public QWidget {
    Q_OBJECT

public:
    explicit Tfpersonal(QWidget* parent = nullptr);
    ~Tfpersonal() override;

    static AnsiText getPZ(const AnsiText& text);

private:
    void D22Click();

    std::unique_ptr<Ui::Tfpersonal> ui;
};
