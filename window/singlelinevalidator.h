// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a single-line field on one line, by the rule every window follows
// (singleline.h): of a text that arrives with line breaks or a NUL (pasted,
// dropped, committed by an input method, set), only the part before the
// first of them goes in.
//
//   field "AB|CD", paste "T122\r\n00129\r\n"  ->  "ABT122|CD"
//
// Every change of a QLineEdit passes its validator, whichever way the text came.
#pragma once

#include <QValidator>

class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    explicit SingleLineValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
