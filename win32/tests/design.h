// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as designed, typed from the design and not taken from the
// program: for the tests that find its controls and check them, and for the
// benchmark's bare window.
#pragma once

#include <iterator>
#include <string_view>

// Every control in the order the window class declares it, which numbers it
// (controlid.h), with its parent, its place and size in the parent, and its
// caption or default text. A caption's size is what it was in Verdana.
struct DesignedControl {
    const char* name;
    const char* parent; // "" for the window itself
    int left, top, width, height;
    const wchar_t* text;
    bool isLabel;
};

// The sixteen lines of the rule; the blanks at the end of lines belong to it.
inline const wchar_t kRule[] =
    L"Die Prüfziffern bei Seriennummer, Geburtsdatum \r\n"
    L"und Ablaufdatum beziehen sich jeweils nur auf \r\n"
    L"diese Zahlengruppen. \r\n"
    L"Die letzte Prüfziffer bezieht sich auf alle Zahlen \r\n"
    L"der Zeile, einschließlich der vorhergehenden \r\n"
    L"Prüfziffern. \r\n"
    L"\r\n"
    L"Die Prüfziffern werden berechnet, indem die \r\n"
    L"jeweils erste Stelle der Zahlengruppe mit 7, die \r\n"
    L"zweite mit 3, die dritte mit 1, die vierte wieder \r\n"
    L"mit 7 usw. multipliziert wird. \r\n"
    L"Die Ergebnisse werden addiert und von der \r\n"
    L"Summe nur die Einerstelle berücksichtigt.\r\n"
    L"Dies ist die entsprechende Prüfziffer.\r\n"
    L"\r\n"
    L"Buchstabenwert: A = 10, B = 11, usw.";

inline const DesignedControl kDesign[] = {
    {"P6", "", 0, 0, 905, 363, L"", false},
    {"panummer", "P6", 0, 0, 905, 363, L"", false},
    {"P59", "panummer", 0, 0, 905, 97, L"", false},
    {"P60", "panummer", 0, 97, 905, 266, L"", false},
    {"L80", "P59", 24, 16, 33, 18, L"BKZ", true},
    {"L77", "P59", 96, 16, 40, 18, L"AWN", true},
    {"L72", "P59", 168, 16, 21, 18, L"PZ", true},
    {"L76", "P59", 208, 16, 12, 18, L"N", true},
    {"L74", "P59", 264, 16, 61, 18, L"GebDat", true},
    {"L75", "P59", 344, 16, 21, 18, L"PZ", true},
    {"L55", "P59", 400, 16, 56, 18, L"GülDat", true},
    {"L56", "P59", 480, 16, 21, 18, L"PZ", true},
    {"L57", "P59", 600, 16, 21, 18, L"PZ", true},
    {"L58", "P59", 24, 36, 44, 18, L"XXXX", true},
    {"L61", "P59", 96, 36, 55, 18, L"YYYYY", true},
    {"L62", "P59", 264, 36, 59, 18, L"JJMMTT", true},
    {"L65", "P59", 400, 36, 59, 18, L"JJMMTT", true},
    {"eBKZ", "P59", 24, 56, 57, 26, L"T122", false},
    {"E12", "P59", 94, 56, 65, 26, L"00129", false},
    {"E10", "P59", 262, 56, 75, 26, L"640812", false},
    {"ePZ1", "P59", 168, 56, 25, 26, L"", false},
    {"ePZ2", "P59", 344, 56, 25, 26, L"", false},
    {"E11", "P59", 398, 56, 73, 26, L"171031", false},
    {"ePZ3", "P59", 480, 56, 25, 26, L"", false},
    {"ePZ4", "P59", 600, 56, 25, 26, L"", false},
    {"D22", "P59", 656, 56, 225, 25, L"Ausweisnummer berechnen", false},
    {"P62", "P60", 352, 0, 553, 266, L"", false},
    {"P63", "P62", 0, 0, 553, 244, L"", false},
    {"P61", "P60", 0, 0, 352, 266, L"", false},
    {"L59", "P59", 200, 58, 38, 18, L"D<<", true},
    {"L67", "P59", 376, 58, 13, 18, L"<", true},
    {"L68", "P59", 512, 58, 78, 18, L"<<<<<<", true},
    {"Me4", "P63", 0, 0, 553, 244, L"", false},
    {"L69", "P61", 16, 8, 306, 224, kRule, true},
};

// -1 for a name the window does not have.
inline int declarationIndex(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(kDesign); ++i) {
        if (name == kDesign[i].name)
            return static_cast<int>(i);
    }
    return -1;
}

// The fields' names begin with e or E (eBKZ, E12, …), as the design names them.
inline bool isField(std::string_view name)
{
    return name.starts_with('e') || name.starts_with('E');
}
