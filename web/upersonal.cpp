// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <utility>

#include "codepage1252.h"
#include "dom.h"
#include "panummer.h"

namespace {

// The one window, as long as the page stands; the button's click reaches it here.
Tfpersonal* fpersonal = nullptr;

} // namespace

Tfpersonal::Tfpersonal()
{
    // The page's elements stand already (markup.cpp wrote them); the window gives them their behaviour.
    dom::keepFirstLinesIn("P59");
    dom::callOnClick("D22", [] { fpersonal->D22Click(); });
    // Opening the page lands in the first field with its text selected, as Tab would.
    dom::focusAndSelect("eBKZ");
}

AnsiText Tfpersonal::getPZ(const AnsiText& text)
{
    return ::getPZ(text);
}

void Tfpersonal::D22Click()
{
    TPANummer nummer;
    nummer.BKZ = utf16ToCp1252(dom::text("eBKZ"));
    nummer.AWN = utf16ToCp1252(dom::text("E12"));
    nummer.GebDat = utf16ToCp1252(dom::text("E10"));
    nummer.GuelDat = utf16ToCp1252(dom::text("E11"));

    nummer = getAllPZ(std::move(nummer));

    dom::setText("ePZ1", nummer.PZ1);
    dom::setText("ePZ2", nummer.PZ2);
    dom::setText("ePZ3", nummer.PZ3);
    dom::setText("ePZ4", nummer.PZ4);

    // One replacement instead of thirteen appends: the area is laid out once.
    AnsiText explanation;
    for (const AnsiText& line : getPZ1Trace(nummer.BKZ, nummer.AWN)) {
        if (!explanation.empty())
            explanation += '\n';
        explanation += line;
    }
    dom::setText("Me4", explanation);
}

int main()
{
    // The runtime stays after main returns, and so does the window.
    fpersonal = new Tfpersonal;
    return 0;
}
