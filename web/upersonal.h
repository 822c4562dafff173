// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window as a web page: the number line of the identity card as a
// row of fields, the button that computes its check digits, the rule as a
// fixed text and the explanation of the first check digit, each an element
// of the document, drawn as the form describes it, whose id is the
// control's name.
#pragma once

#include "pruefziffer.h"

class Tfpersonal {
public:
    // Binds the button's click to the page's elements, which stand already.
    Tfpersonal();
    Tfpersonal(const Tfpersonal&) = delete;
    Tfpersonal& operator=(const Tfpersonal&) = delete;

    static AnsiText getPZ(const AnsiText& text);
    void D22Click();
};
