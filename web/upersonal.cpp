// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <string>
#include <string_view>
#include <utility>

#include "codepage1252.h"
#include "dom.h"
#include "fpersonal.h"
#include "panummer.h"

namespace {

// The one window, as long as the page stands; the button's click reaches it here.
Tfpersonal* fpersonal = nullptr;

// The form's texts hold "<" ("D<<"), and an attribute's value stands in quotes.
std::string escaped(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
    return html;
}

std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

std::string css(form::Colour colour)
{
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", "
         + std::to_string(colour.blue) + ")";
}

// What every element shares: the fonts and colours the layout was drawn in,
// kept whatever the browser's or the system's scheme, as the Linux and
// Windows windows keep them. Kerning and ligatures would make the browser
// shape a long word as a whole: seconds for a million characters, instead of
// a fraction of one.
std::string sharedStyle()
{
    const form::Font& font = form::font(form::kWindow.font);
    return "body { margin: 0 }\n"
           "#P6, #P6 * { position: absolute; margin: 0; box-sizing: border-box; color: " + css(font.colour)
         + "; font-family: " + std::string(form::kFontFamily) + ", \"" + std::string(form::kFallbackFontFamily)
         + "\", sans-serif; font-kerning: none; font-variant-ligatures: none }\n"
           "#P6 span { white-space: pre }\n"
           "#P6 input { border: 1px solid rgb(122, 122, 122); padding: 0 1px; background: "
         + css(form::clWindow) + " }\n"
           // No border, no scroll bars; a word too long for its line breaks at the edge.
           "#P6 textarea { border: none; padding: 0; resize: none; overflow: hidden; white-space: pre-wrap;"
           " overflow-wrap: break-word }\n";
}

const char* tag(form::Kind kind)
{
    switch (kind) {
    case form::Kind::Panel: return "div";
    case form::Kind::Label: return "span";
    case form::Kind::Field: return "input";
    case form::Kind::Button: return "button";
    case form::Kind::TextArea: return "textarea";
    }
    return "div";
}

// The elements within a parent, and theirs, as HTML in the form's order,
// which is the order a screen reader reads them in; Tab follows the Tab chain.
void appendElements(std::string& html, std::string& style, std::string_view parent)
{
    for (const form::Control& control : form::kControls) {
        if (std::string_view(control.parent) != parent)
            continue;
        const std::string name(control.name);
        html += std::string("<") + tag(control.kind) + " id=\"" + name + "\"";
        if (control.tabPosition >= 0)
            html += " tabindex=\"" + std::to_string(control.tabPosition + 1) + "\"";
        if (*control.accessibleName)
            html += " aria-label=\"" + escaped(control.accessibleName) + "\"";
        if (*control.accessibleDescription)
            html += " aria-description=\"" + escaped(control.accessibleDescription) + "\"";
        if (control.kind == form::Kind::Field)
            html += " type=\"text\" spellcheck=\"false\" autocomplete=\"off\" value=\"" + escaped(control.text) + "\"";
        if (control.kind == form::Kind::Button)
            html += " type=\"button\"";
        if (control.kind == form::Kind::TextArea)
            html += " spellcheck=\"false\"";
        html += ">";

        const form::Font& font = form::font(control.font);
        style += "#" + name + " { left: " + px(control.left) + "; top: " + px(control.top)
               + "; font-size: " + px(font.pixels);
        // The design's line height in pixels: each engine's own "normal" differs,
        // and Firefox's would push the explanation's last lines out of sight.
        if (control.kind != form::Kind::Panel)
            style += "; line-height: " + px(font.lineHeight);
        if (control.kind != form::Kind::Label) // a caption takes the size of its text
            style += "; width: " + px(control.width) + "; height: " + px(control.height);
        if (control.kind == form::Kind::Panel || control.kind == form::Kind::TextArea)
            style += "; background: " + css(control.colour);
        if (font.colour != form::font(form::kWindow.font).colour)
            style += "; color: " + css(font.colour);
        style += " }\n";

        if (control.kind == form::Kind::Label || control.kind == form::Kind::Button)
            html += escaped(control.text);
        appendElements(html, style, control.name);
        if (control.kind != form::Kind::Field)
            html += std::string("</") + tag(control.kind) + ">";
    }
}

} // namespace

Tfpersonal::Tfpersonal()
{
    // The whole window handed to the document at once, its elements and their
    // style sheet: built element by element, the page took twice as long to open.
    std::string html;
    std::string style = sharedStyle();
    appendElements(html, style, "");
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
    for (const AnsiText& line : getPZ1Trace(nummer.BKZ, nummer.AWN)) {
        if (!explanation.empty())
            explanation += '\n';
        explanation += line;
    }
    dom::setText("Me4", cp1252ToUtf16(explanation));
}

int main()
{
    // The runtime stays after main returns, and so does the window.
    fpersonal = new Tfpersonal;
    return 0;
}
