// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four check digits of the number line of a German identity card
// ("Personalausweis") and the explanation of the first one.
//
//   BKZ "T122", AWN "00129", GebDat "640812", GuelDat "171031"
//   PZ1 = getPZ("T12200129")                = "4"
//   PZ2 = getPZ("640812")                   = "5"
//   PZ3 = getPZ("171031")                   = "9"
//   PZ4 = getPZ("T12200129464081251710319") = "4"
//
// Inputs are taken exactly as typed: no trimming, no case folding, no check of
// length, characters or dates.
#pragma once

#include <vector>

#include "pruefziffer.h"

struct TPANummer {
    AnsiText BKZ;     // serial number, first group  ("XXXX")
    AnsiText AWN;     // serial number, second group ("YYYYY")
    AnsiText GebDat;  // date of birth,  JJMMTT
    AnsiText GuelDat; // date of expiry, JJMMTT
    AnsiText PZ1;     // check digit of BKZ + AWN
    AnsiText PZ2;     // check digit of GebDat
    AnsiText PZ3;     // check digit of GuelDat
    AnsiText PZ4;     // check digit of the whole line, earlier check digits included
};

// Returns the record with PZ1 to PZ4 filled in; the four inputs come back unchanged.
TPANummer getAllPZ(TPANummer nummer);

// Step-by-step explanation of PZ1 over the first nine characters of BKZ + AWN:
// a heading, one line per character, the sum, a fixed sentence and "PZ = …".
// A shorter serial number gets one line per character it has. Lines are in
// code page 1252.
std::vector<AnsiText> getPZ1Trace(const AnsiText& BKZ, const AnsiText& AWN);
