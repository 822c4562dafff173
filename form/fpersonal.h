// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one window, said once: its size and title, the colours and fonts it was
// drawn in, and every control with its place, text, font, Tab position and
// what a screen reader says of it. The Linux window, the Windows program and
// the web page each draw it with their platform's own controls.
//
// Places are pixels at 96 dpi, each in its parent; texts are UTF-8, their
// lines ending in "\n".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace form {

struct Colour {
    std::uint8_t red, green, blue;
    constexpr bool operator==(const Colour&) const = default;
};

// The desktop colours the layout was drawn in; the window keeps them under
// any scheme but a high-contrast one.
inline constexpr Colour clBtnFace{240, 240, 240};
inline constexpr Colour clWindow{255, 255, 255};
inline constexpr Colour clWindowText{0, 0, 0};
inline constexpr Colour clWhite{255, 255, 255};
inline constexpr Colour clNavy{0, 0, 128};
// 15790320: the panel behind the explanation, never seen.
inline constexpr Colour kHiddenPanel{240, 240, 240};

// Verdana, and where a system has none, DejaVu Sans, whose shapes it shares.
inline constexpr std::string_view kFontFamily = "Verdana";
inline constexpr std::string_view kFallbackFontFamily = "DejaVu Sans";

// A line's height is the design's: the captions stand 18 pixels tall in the
// row's font, the rule's sixteen lines 224 in the window's, and the
// explanation's sixteen lines fill its 244 at 15.
struct Font {
    int pixels;
    int lineHeight;
    Colour colour;
};

enum class FontRole : std::uint8_t { WindowFont, RowFont, ExplanationFont };

inline constexpr Font kFonts[] = {
    {12, 14, clWindowText}, // WindowFont
    {16, 18, clWindowText}, // RowFont
    {13, 15, clNavy},       // ExplanationFont
};

constexpr const Font& font(FontRole role)
{
    return kFonts[static_cast<std::size_t>(role)];
}

struct Window {
    std::string_view name;
    std::string_view caption;
    int width, height; // the client area, fixed
    int helpContext;   // no help file is named: asking for help shows nothing
    Colour colour;
    FontRole font;
};

inline constexpr Window kWindow{"fpersonal", "Personalausweisnummer", 905, 363, 118, clBtnFace, FontRole::WindowFont};

enum class Kind : std::uint8_t { Panel, Label, Field, Button, TextArea };

// Fields are single-line, with no length limit of their own; the text area
// wraps at word boundaries, takes Enter as a new line and has no scroll bars.
struct Control {
    std::string_view name;
    std::string_view parent; // empty: the window itself
    Kind kind;
    int left, top, width, height; // a label sizes itself to its caption: this is its size in Verdana
    std::string_view text;        // caption or default text
    FontRole font;
    Colour colour;                    // what it is filled with; a label stands on its panel's
    int tabPosition;                  // from 0 along the Tab chain; -1: Tab passes it by
    std::string_view accessibleName;  // where the caption does not say it
    // What the name does not say: a screen reader drops a description that
    // repeats its name (Orca 48 does from a likeness of 0.7 on).
    std::string_view accessibleDescription;
    int number; // its place in the order the window class declares its controls
};

inline constexpr std::string_view kRule =
    "Die Prüfziffern bei Seriennummer, Geburtsdatum \n"
    "und Ablaufdatum beziehen sich jeweils nur auf \n"
    "diese Zahlengruppen. \n"
    "Die letzte Prüfziffer bezieht sich auf alle Zahlen \n"
    "der Zeile, einschließlich der vorhergehenden \n"
    "Prüfziffern. \n"
    "\n"
    "Die Prüfziffern werden berechnet, indem die \n"
    "jeweils erste Stelle der Zahlengruppe mit 7, die \n"
    "zweite mit 3, die dritte mit 1, die vierte wieder \n"
    "mit 7 usw. multipliziert wird. \n"
    "Die Ergebnisse werden addiert und von der \n"
    "Summe nur die Einerstelle berücksichtigt.\n"
    "Dies ist die entsprechende Prüfziffer.\n"
    "\n"
    "Buchstabenwert: A = 10, B = 11, usw.";

using enum Kind;
using enum FontRole;

// A parent before what it holds; within the number's row, in the order a
// screen reader reads it: each field after the captions over it and before it.
inline constexpr Control kControls[] = {
    {"P6", "", Panel, 0, 0, 905, 363, "", WindowFont, clWhite, -1, "", "", 0},
    {"panummer", "P6", Panel, 0, 0, 905, 363, "", WindowFont, clWhite, -1, "", "", 1},
    {"P59", "panummer", Panel, 0, 0, 905, 97, "", RowFont, clWhite, -1, "", "", 2},
    {"L80", "P59", Label, 24, 16, 33, 18, "BKZ", RowFont, clWhite, -1, "", "", 4},
    {"L58", "P59", Label, 24, 36, 44, 18, "XXXX", RowFont, clWhite, -1, "", "", 13},
    {"eBKZ", "P59", Field, 24, 56, 57, 26, "T122", RowFont, clWindow, 0,
     "BKZ", "Seriennummer, erste Gruppe, Format XXXX: vier Zeichen", 17},
    {"L77", "P59", Label, 96, 16, 40, 18, "AWN", RowFont, clWhite, -1, "", "", 5},
    {"L61", "P59", Label, 96, 36, 55, 18, "YYYYY", RowFont, clWhite, -1, "", "", 14},
    {"E12", "P59", Field, 94, 56, 65, 26, "00129", RowFont, clWindow, 1,
     "AWN", "Seriennummer, zweite Gruppe, Format YYYYY: fünf Zeichen", 18},
    {"L72", "P59", Label, 168, 16, 21, 18, "PZ", RowFont, clWhite, -1, "", "", 6},
    {"ePZ1", "P59", Field, 168, 56, 25, 26, "", RowFont, clWindow, 4,
     "Prüfziffer Seriennummer", "berechnet aus BKZ und AWN", 20},
    {"L76", "P59", Label, 208, 16, 12, 18, "N", RowFont, clWhite, -1, "", "", 7},
    {"L59", "P59", Label, 200, 58, 38, 18, "D<<", RowFont, clWhite, -1, "", "", 29},
    {"L74", "P59", Label, 264, 16, 61, 18, "GebDat", RowFont, clWhite, -1, "", "", 8},
    {"L62", "P59", Label, 264, 36, 59, 18, "JJMMTT", RowFont, clWhite, -1, "", "", 15},
    {"E10", "P59", Field, 262, 56, 75, 26, "640812", RowFont, clWindow, 2,
     "GebDat", "Geburtsdatum, Format JJMMTT", 19},
    {"L75", "P59", Label, 344, 16, 21, 18, "PZ", RowFont, clWhite, -1, "", "", 9},
    {"ePZ2", "P59", Field, 344, 56, 25, 26, "", RowFont, clWindow, 5,
     "Prüfziffer Geburtsdatum", "berechnet aus GebDat", 21},
    {"L67", "P59", Label, 376, 58, 13, 18, "<", RowFont, clWhite, -1, "", "", 30},
    {"L55", "P59", Label, 400, 16, 56, 18, "GülDat", RowFont, clWhite, -1, "", "", 10},
    {"L65", "P59", Label, 400, 36, 59, 18, "JJMMTT", RowFont, clWhite, -1, "", "", 16},
    {"E11", "P59", Field, 398, 56, 73, 26, "171031", RowFont, clWindow, 3,
     "GülDat", "Ablaufdatum, Format JJMMTT", 22},
    {"L56", "P59", Label, 480, 16, 21, 18, "PZ", RowFont, clWhite, -1, "", "", 11},
    {"ePZ3", "P59", Field, 480, 56, 25, 26, "", RowFont, clWindow, 6,
     "Prüfziffer Ablaufdatum", "berechnet aus GülDat", 23},
    {"L68", "P59", Label, 512, 58, 78, 18, "<<<<<<", RowFont, clWhite, -1, "", "", 31},
    {"L57", "P59", Label, 600, 16, 21, 18, "PZ", RowFont, clWhite, -1, "", "", 12},
    {"ePZ4", "P59", Field, 600, 56, 25, 26, "", RowFont, clWindow, 7,
     "Prüfziffer der ganzen Zeile",
     "berechnet aus BKZ, AWN, GebDat und GülDat, einschließlich der drei Prüfziffern davor", 24},
    {"D22", "P59", Button, 656, 56, 225, 25, "Ausweisnummer berechnen", WindowFont, clBtnFace, 8, "", "", 25},
    {"P60", "panummer", Panel, 0, 97, 905, 266, "", WindowFont, clWhite, -1, "", "", 3},
    {"P61", "P60", Panel, 0, 0, 352, 266, "", WindowFont, clWhite, -1, "", "", 28},
    {"L69", "P61", Label, 16, 8, 306, 224, kRule, WindowFont, clWhite, -1, "", "", 33},
    {"P62", "P60", Panel, 352, 0, 553, 266, "", WindowFont, clWhite, -1, "", "", 26},
    {"P63", "P62", Panel, 0, 0, 553, 244, "", ExplanationFont, kHiddenPanel, -1, "", "", 27},
    {"Me4", "P63", TextArea, 0, 0, 553, 244, "", ExplanationFont, clWhite, 9,
     "Erklärung der ersten Prüfziffer", "", 32},
};

inline constexpr std::size_t kControlCount = std::size(kControls);
// The fields, the button and the explanation.
inline constexpr int kTabStops = 10;

// Where the window tells a screen reader the result of a click, without
// moving the focus: an element that shows nothing of what it says.
inline constexpr std::string_view kAnnouncement = "Ansage";

// Never defined: reaching it stops the compiler.
void theWindowHasNoControlOfThatName();

// The row of the control of that name; a name the window does not have does not compile.
consteval std::size_t indexOf(std::string_view name)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].name == name)
            return i;
    }
    theWindowHasNoControlOfThatName();
    return kControlCount;
}

// What the button's click reads and writes: the four fields in the order the
// click takes them (BKZ, AWN, GebDat, GuelDat), and the fields of PZ1 to PZ4.
inline constexpr std::array<std::size_t, 4> kClickFields{indexOf("eBKZ"), indexOf("E12"), indexOf("E10"),
                                                         indexOf("E11")};
inline constexpr std::array<std::size_t, 4> kCheckDigitFields{indexOf("ePZ1"), indexOf("ePZ2"), indexOf("ePZ3"),
                                                              indexOf("ePZ4")};

// The row of the control's parent; kControlCount for the window itself.
constexpr std::size_t parentIndex(const Control& control)
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].name == control.parent)
            return i;
    }
    return kControlCount;
}

namespace checks {

constexpr bool parentsComeFirst()
{
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const std::size_t parent = parentIndex(kControls[i]);
        const bool found = parent < i ? kControls[parent].kind == Panel : kControls[i].parent.empty();
        if (!found)
            return false;
    }
    return true;
}

// Each of 0 … count - 1 exactly once, as member selects it; -1 stands for none.
template <typename Member>
constexpr bool eachOnce(Member member, int count)
{
    int seen = 0;
    for (int value = 0; value < count; ++value) {
        int times = 0;
        for (const Control& control : kControls)
            times += control.*member == value;
        seen += times;
        if (times != 1)
            return false;
    }
    for (const Control& control : kControls)
        seen += control.*member == -1;
    return seen == static_cast<int>(kControlCount);
}

static_assert(parentsComeFirst(), "a control's parent is a panel of an earlier row");
static_assert(eachOnce(&Control::number, static_cast<int>(kControlCount)), "every control is declared once");
static_assert(eachOnce(&Control::tabPosition, kTabStops), "the Tab chain has its stops, each once");

} // namespace checks

// The controls Tab stops at, in the order it takes them: every front-end goes
// along this, the first field first.
inline constexpr auto kTabChain = [] {
    std::array<std::size_t, kTabStops> chain{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (kControls[i].tabPosition >= 0)
            chain[static_cast<std::size_t>(kControls[i].tabPosition)] = i;
    }
    return chain;
}();

// Whether the control of row held is the control of row holder or stands in it, at any depth.
constexpr bool holds(std::size_t holder, std::size_t held)
{
    for (std::size_t i = held; i < kControlCount; i = parentIndex(kControls[i])) {
        if (i == holder)
            return true;
    }
    return false;
}

namespace checks {

static_assert(kTabChain.front() == indexOf("eBKZ"), "Tab starts in the first field");
static_assert(holds(indexOf("P6"), indexOf("Me4")) && !holds(indexOf("P59"), indexOf("Me4")));

} // namespace checks

} // namespace form
