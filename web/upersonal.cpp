// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "upersonal.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "codepage1252.h"
#include "dom.h"
#include "fpersonal.h"
#include "panummer.h"

namespace {

// The one window, as long as the page stands; the button's click reaches it here.
Tfpersonal* fpersonal = nullptr;

// Text written while the page is compiled: once to count its characters, then
// into an array of that size.
class Text {
public:
    constexpr explicit Text(char* out = nullptr) : out(out) {}

    constexpr Text& operator<<(std::string_view text)
    {
        for (const char c : text)
            put(c);
        return *this;
    }

    constexpr Text& operator<<(int number)
    {
        char digits[10]{};
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0);
        while (count > 0)
            put(digits[--count]);
        return *this;
    }

    constexpr std::size_t size() const { return length; }

private:
    constexpr void put(char c)
    {
        if (out)
            out[length] = c;
        ++length;
    }

    char* out;
    std::size_t length = 0;
};

template <void (*write)(Text&)>
constexpr auto written()
{
    constexpr std::size_t size = [] {
        Text counted;
        write(counted);
        return counted.size();
    }();
    std::array<char, size + 1> text{}; // and the terminating zero
    Text writer(text.data());
    write(writer);
    return text;
}

// The form's texts hold "<" ("D<<"), and an attribute's value stands in quotes.
constexpr void escaped(Text& html, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': html << "&amp;"; break;
        case '<': html << "&lt;"; break;
        case '>': html << "&gt;"; break;
        case '"': html << "&quot;"; break;
        default: html << std::string_view(&c, 1);
        }
    }
}

constexpr void css(Text& style, form::Colour colour)
{
    style << "rgb(" << colour.red << ", " << colour.green << ", " << colour.blue << ")";
}

constexpr std::string_view tag(form::Kind kind)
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

// The elements within a parent, and theirs, in the form's order, which is the
// order a screen reader reads them in; Tab follows the Tab chain.
constexpr void writeElements(Text& html, std::string_view parent)
{
    for (const form::Control& control : form::kControls) {
        if (std::string_view(control.parent) != parent)
            continue;
        html << "<" << tag(control.kind) << " id=\"" << control.name << "\"";
        if (control.tabPosition >= 0)
            html << " tabindex=\"" << control.tabPosition + 1 << "\"";
        if (*control.accessibleName) {
            html << " aria-label=\"";
            escaped(html, control.accessibleName);
            html << "\"";
        }
        if (*control.accessibleDescription) {
            html << " aria-description=\"";
            escaped(html, control.accessibleDescription);
            html << "\"";
        }
        if (control.kind == form::Kind::Field) {
            html << " type=\"text\" spellcheck=\"false\" autocomplete=\"off\" value=\"";
            escaped(html, control.text);
            html << "\"";
        }
        if (control.kind == form::Kind::Button)
            html << " type=\"button\"";
        if (control.kind == form::Kind::TextArea)
            html << " spellcheck=\"false\"";
        html << ">";
        if (control.kind == form::Kind::Label || control.kind == form::Kind::Button)
            escaped(html, control.text);
        writeElements(html, control.name);
        if (control.kind != form::Kind::Field)
            html << "</" << tag(control.kind) << ">";
    }
}

constexpr void writeWindow(Text& html)
{
    writeElements(html, "");
}

// The fonts and colours the layout was drawn in, kept whatever the browser's
// or the system's scheme, as the Linux and Windows windows keep them, and
// each element's place. Kerning and ligatures would make the browser shape a
// long word as a whole: seconds for a million characters, instead of a
// fraction of one.
constexpr void writeStyle(Text& style)
{
    const form::Font& windowFont = form::font(form::kWindow.font);
    style << "body { margin: 0 }\n"
             "#P6, #P6 * { position: absolute; margin: 0; box-sizing: border-box; color: ";
    css(style, windowFont.colour);
    style << "; font-family: " << form::kFontFamily << ", \"" << form::kFallbackFontFamily
          << "\", sans-serif; font-kerning: none; font-variant-ligatures: none }\n"
             "#P6 span { white-space: pre }\n"
             "#P6 input { border: 1px solid rgb(122, 122, 122); padding: 0 1px; background: ";
    css(style, form::clWindow);
    // No border, no scroll bars; a word too long for its line breaks at the edge.
    style << " }\n"
             "#P6 textarea { border: none; padding: 0; resize: none; overflow: hidden; white-space: pre-wrap;"
             " overflow-wrap: break-word }\n";
    for (const form::Control& control : form::kControls) {
        const form::Font& font = form::font(control.font);
        style << "#" << control.name << " { left: " << control.left << "px; top: " << control.top
              << "px; font-size: " << font.pixels << "px";
        // The design's line height in pixels: each engine's own "normal" differs,
        // and Firefox's would push the explanation's last lines out of sight.
        if (control.kind != form::Kind::Panel)
            style << "; line-height: " << font.lineHeight << "px";
        if (control.kind != form::Kind::Label) // a caption takes the size of its text
            style << "; width: " << control.width << "px; height: " << control.height << "px";
        if (control.kind == form::Kind::Panel || control.kind == form::Kind::TextArea) {
            style << "; background: ";
            css(style, control.colour);
        }
        if (font.colour != windowFont.colour) {
            style << "; color: ";
            css(style, font.colour);
        }
        style << " }\n";
    }
}

// Written from the form when the page is compiled: the page opens with no
// more than handing them to the document.
constexpr auto kElements = written<writeWindow>();
constexpr auto kStyle = written<writeStyle>();

} // namespace

Tfpersonal::Tfpersonal()
{
    // The whole window handed to the document at once, its elements and their
    // style sheet: built element by element, the page took twice as long to open.
    dom::append(kElements.data(), kStyle.data());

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
