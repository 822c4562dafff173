// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps a single-line field to the rule every window follows (singleline.h):
// of a text that arrives (typed, pasted, dropped, committed by an input
// method, set) only the part before the first line break or NUL goes in,
// without a byte-order mark in front.
//
//   field "AB|CD", paste "T122\r\n00129\r\n"  ->  "ABT122|CD"
//   field "AB|", type U+FEFF                  ->  "AB|"
//
// Every change of a QLineEdit passes its validator, whichever way the text
// came. The validator sees only the new text, so one watches one field and
// remembers its text and where the next text would go in: a text arrives
// over the selection, or at the cursor, or, set, in place of all.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

class SingleLineValidator : public QValidator {
    Q_OBJECT

public:
    explicit SingleLineValidator(QLineEdit* field);

    State validate(QString& input, int& pos) const override;

private:
    mutable QString kept; // the field's text as it last passed
    int insertionPoint;   // the selection's start, else the cursor
};
