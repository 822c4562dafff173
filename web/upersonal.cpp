// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <string>
#include <string_view>
#include <utility>

#include "codepage1252.h"
#include "dom.h"
#include "panummer.h"

namespace {

enum class Kind { Panel, Label, Field, Button, TextArea };

// What every element shares: the fonts and colours the layout was drawn in,
// kept whatever the browser's or the system's scheme, as the Linux and
// Windows windows keep them. Kerning and ligatures would make the browser
// shape a long word as a whole: seconds for a million characters, instead of
// a fraction of one.
constexpr char kStyle[] =
    "body { margin: 0 }\n"
    "#P6, #P6 * { position: absolute; margin: 0; box-sizing: border-box; color: rgb(0, 0, 0);"
    " font-family: Verdana, \"DejaVu Sans\", sans-serif; font-kerning: none; font-variant-ligatures: none }\n"
    "#P6 span { white-space: pre; line-height: normal }\n"
    "#P6 input { border: 1px solid rgb(122, 122, 122); padding: 0 1px; background: rgb(255, 255, 255) }\n"
    // No border, no scroll bars; a word too long for its line breaks at the edge.
    "#Me4 { border: none; padding: 0; resize: none; overflow: hidden; white-space: pre-wrap;"
    " overflow-wrap: break-word; background: rgb(255, 255, 255); color: rgb(0, 0, 128) }\n";

// The one window, as long as the page stands; the button's click reaches it here.
Tfpersonal* fpersonal = nullptr;

constexpr char kWhite[] = "rgb(255, 255, 255)";
constexpr char kHiddenPanel[] = "rgb(240, 240, 240)";

// The layout's texts hold "<" ("D<<"), and an attribute's value stands in quotes.
std::string escaped(const char* text)
{
    std::string html;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += *c;
        }
    }
    return html;
}

std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

} // namespace

struct Tfpersonal::ControlSpec {
    const char* name;
    const char* parent; // nullptr: the document's body
    Kind kind;
    int left, top, width, height; // a label's size is its caption's
    const char* text;
    int fontPixels;
    int tabIndex;               // 0: not reached by Tab
    const char* accessibleName; // fields and the explanation
    const char* description;
};

// The elements in the order of the document, which is the order a screen
// reader reads them in: each field after its captions, then the button, the
// rule and the explanation. Tab follows the designed order instead.
const Tfpersonal::ControlSpec Tfpersonal::kLayout[] = {
    {"P6", nullptr, Kind::Panel, 0, 0, 905, 363, "", 12},
    {"panummer", "P6", Kind::Panel, 0, 0, 905, 363, "", 12},
    {"P59", "panummer", Kind::Panel, 0, 0, 905, 97, "", 16},
    {"L80", "P59", Kind::Label, 24, 16, 33, 18, "BKZ", 16},
    {"L58", "P59", Kind::Label, 24, 36, 44, 18, "XXXX", 16},
    {"eBKZ", "P59", Kind::Field, 24, 56, 57, 26, "T122", 16, 1,
     "BKZ", "Seriennummer, erste Gruppe, Format XXXX: vier Zeichen"},
    {"L77", "P59", Kind::Label, 96, 16, 40, 18, "AWN", 16},
    {"L61", "P59", Kind::Label, 96, 36, 55, 18, "YYYYY", 16},
    {"E12", "P59", Kind::Field, 94, 56, 65, 26, "00129", 16, 2,
     "AWN", "Seriennummer, zweite Gruppe, Format YYYYY: fünf Zeichen"},
    {"L72", "P59", Kind::Label, 168, 16, 21, 18, "PZ", 16},
    {"ePZ1", "P59", Kind::Field, 168, 56, 25, 26, "", 16, 5,
     "Prüfziffer Seriennummer", "Prüfziffer der Seriennummer"},
    {"L76", "P59", Kind::Label, 208, 16, 12, 18, "N", 16},
    {"L59", "P59", Kind::Label, 200, 58, 38, 18, "D<<", 16},
    {"L74", "P59", Kind::Label, 264, 16, 61, 18, "GebDat", 16},
    {"L62", "P59", Kind::Label, 264, 36, 59, 18, "JJMMTT", 16},
    {"E10", "P59", Kind::Field, 262, 56, 75, 26, "640812", 16, 3,
     "GebDat", "Geburtsdatum, Format JJMMTT"},
    {"L75", "P59", Kind::Label, 344, 16, 21, 18, "PZ", 16},
    {"ePZ2", "P59", Kind::Field, 344, 56, 25, 26, "", 16, 6,
     "Prüfziffer Geburtsdatum", "Prüfziffer des Geburtsdatums"},
    {"L67", "P59", Kind::Label, 376, 58, 13, 18, "<", 16},
    {"L55", "P59", Kind::Label, 400, 16, 56, 18, "GülDat", 16},
    {"L65", "P59", Kind::Label, 400, 36, 59, 18, "JJMMTT", 16},
    {"E11", "P59", Kind::Field, 398, 56, 73, 26, "171031", 16, 4,
     "GülDat", "Ablaufdatum, Format JJMMTT"},
    {"L56", "P59", Kind::Label, 480, 16, 21, 18, "PZ", 16},
    {"ePZ3", "P59", Kind::Field, 480, 56, 25, 26, "", 16, 7,
     "Prüfziffer Ablaufdatum", "Prüfziffer des Ablaufdatums"},
    {"L68", "P59", Kind::Label, 512, 58, 78, 18, "<<<<<<", 16},
    {"L57", "P59", Kind::Label, 600, 16, 21, 18, "PZ", 16},
    {"ePZ4", "P59", Kind::Field, 600, 56, 25, 26, "", 16, 8,
     "Prüfziffer der ganzen Zeile", "Prüfziffer der ganzen Zeile, einschließlich der drei Prüfziffern davor"},
    {"D22", "P59", Kind::Button, 656, 56, 225, 25, "Ausweisnummer berechnen", 12, 9},
    {"P60", "panummer", Kind::Panel, 0, 97, 905, 266, "", 12},
    {"P61", "P60", Kind::Panel, 0, 0, 352, 266, "", 12},
    {"L69", "P61", Kind::Label, 16, 8, 306, 224,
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
     "Buchstabenwert: A = 10, B = 11, usw.",
     12},
    {"P62", "P60", Kind::Panel, 352, 0, 553, 266, "", 12},
    {"P63", "P62", Kind::Panel, 0, 0, 553, 244, "", 13},
    {"Me4", "P63", Kind::TextArea, 0, 0, 553, 244, "", 13, 10, "Erklärung der ersten Prüfziffer"},
};

// The elements within a parent, and theirs, as HTML, in the table's order.
void Tfpersonal::appendElements(std::string& html, std::string& style, const char* parent)
{
    for (const ControlSpec& spec : kLayout) {
        if ((spec.parent == nullptr) != (parent == nullptr) || (parent && std::string_view(spec.parent) != parent))
            continue;
        const char* tag = spec.kind == Kind::Field      ? "input"
                        : spec.kind == Kind::Button     ? "button"
                        : spec.kind == Kind::TextArea   ? "textarea"
                        : spec.kind == Kind::Label      ? "span"
                                                        : "div";
        html += std::string("<") + tag + " id=\"" + spec.name + "\"";
        if (spec.tabIndex)
            html += " tabindex=\"" + std::to_string(spec.tabIndex) + "\"";
        if (spec.accessibleName)
            html += " aria-label=\"" + escaped(spec.accessibleName) + "\"";
        if (spec.description)
            html += " aria-description=\"" + escaped(spec.description) + "\"";
        if (spec.kind == Kind::Field)
            html += " type=\"text\" spellcheck=\"false\" autocomplete=\"off\" value=\"" + escaped(spec.text) + "\"";
        if (spec.kind == Kind::Button)
            html += " type=\"button\"";
        if (spec.kind == Kind::TextArea)
            html += " spellcheck=\"false\"";
        html += ">";

        style += std::string("#") + spec.name + " { left: " + px(spec.left) + "; top: " + px(spec.top)
               + "; font-size: " + px(spec.fontPixels);
        if (spec.kind != Kind::Label) // a caption takes the size of its text
            style += "; width: " + px(spec.width) + "; height: " + px(spec.height);
        if (spec.kind == Kind::Panel)
            style += std::string("; background: ") + (std::string_view(spec.name) == "P63" ? kHiddenPanel : kWhite);
        style += " }\n";

        if (spec.kind == Kind::Label || spec.kind == Kind::Button)
            html += escaped(spec.text);
        appendElements(html, style, spec.name);
        if (spec.kind != Kind::Field)
            html += std::string("</") + tag + ">";
    }
}

Tfpersonal::Tfpersonal()
{
    // The whole window handed to the document at once, its elements and their
    // style sheet: built element by element, the page took twice as long to open.
    std::string html;
    std::string style = kStyle;
    appendElements(html, style, nullptr);
    dom::append(html, style);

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

    dom::setText("ePZ1", cp1252ToUtf16(nummer.PZ1));
    dom::setText("ePZ2", cp1252ToUtf16(nummer.PZ2));
    dom::setText("ePZ3", cp1252ToUtf16(nummer.PZ3));
    dom::setText("ePZ4", cp1252ToUtf16(nummer.PZ4));

    // One replacement instead of thirteen appends: the area is laid out once.
    AnsiText explanation;
    for (const AnsiText& line : getPZ1Trace(nummer.BKZ, nummer.AWN))
        explanation += (explanation.empty() ? "" : "\n") + line;
    dom::setText("Me4", cp1252ToUtf16(explanation));
}

int main()
{
    // The runtime stays after main returns, and so does the window.
    fpersonal = new Tfpersonal;
    return 0;
}
