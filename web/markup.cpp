// SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the window as the page's HTML and CSS, from the form: each control
// an element whose id is its name, at its designed place, in the order of the
// Tab chain, each field after the captions over it; and the script's part of
// the form (page-start.js): the first field, the button, the fields' panel
// and what a field keeps. Run when the page is built; seal-page puts them
// into the page, so that the browser makes the elements as it reads the
// page, before its script runs.
//   pzmarkup ELEMENTS.html STYLE.css FORM.js
#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "fpersonal.h"
#include "singleline.h"

namespace {

// What the page says where it cannot compute, where the explanation goes:
// in a browser that runs no script, and in one that runs no WebAssembly.
constexpr std::string_view kNeedsScripts =
    "Diese Seite braucht JavaScript, um die Prüfziffern zu berechnen. Sie sendet nichts und speichert nichts.";
constexpr std::u16string_view kNeedsWebAssembly =
    u"Die Prüfziffern können nicht berechnet werden: Dieser Browser führt kein WebAssembly aus.";
constexpr std::string_view kNeedsScriptsId = "ohneSkript";

// The form's texts hold "<" ("D<<"), and an attribute's value stands in quotes.
void escaped(std::ostream& html, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&': html << "&amp;"; break;
        case '<': html << "&lt;"; break;
        case '>': html << "&gt;"; break;
        case '"': html << "&quot;"; break;
        default: html << c;
        }
    }
}

void css(std::ostream& style, form::Colour colour)
{
    style << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ")";
}

std::string_view tag(form::Kind kind)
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

// The first place along the Tab chain of the control or of one it holds.
int firstTabPosition(const form::Control& control)
{
    const std::size_t holder = static_cast<std::size_t>(&control - form::kControls);
    for (std::size_t position = 0; position < form::kTabChain.size(); ++position) {
        if (form::holds(holder, form::kTabChain[position]))
            return static_cast<int>(position);
    }
    return INT_MAX;
}

// The controls within a parent in the order Tab goes, since the browser's
// Tab follows the document and the elements stand at their places whatever
// their order. Captions keep to the field that follows them in the form,
// so a screen reader still reads each field after the captions over it.
std::vector<const form::Control*> inTabOrder(std::string_view parent)
{
    struct Group {
        int tabPosition;
        std::vector<const form::Control*> controls;
    };
    std::vector<Group> groups(1, Group{INT_MAX, {}});
    for (const form::Control& control : form::kControls) {
        if (control.parent != parent)
            continue;
        groups.back().controls.push_back(&control);
        if (const int position = firstTabPosition(control); position != INT_MAX) {
            groups.back().tabPosition = position;
            groups.push_back(Group{INT_MAX, {}});
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.tabPosition < b.tabPosition; });
    std::vector<const form::Control*> ordered;
    for (const Group& group : groups)
        ordered.insert(ordered.end(), group.controls.begin(), group.controls.end());
    return ordered;
}

void writeElements(std::ostream& html, std::string_view parent)
{
    for (const form::Control* element : inTabOrder(parent)) {
        const form::Control& control = *element;
        html << "<" << tag(control.kind) << " id=\"" << control.name << "\"";
        if (!control.accessibleName.empty()) {
            html << " aria-label=\"";
            escaped(html, control.accessibleName);
            html << "\"";
        }
        if (!control.accessibleDescription.empty()) {
            html << " aria-description=\"";
            escaped(html, control.accessibleDescription);
            html << "\"";
        }
        // autocomplete="off" also keeps a browser from restoring what a
        // control held before a reload: every start shows the defaults.
        if (control.kind == form::Kind::Field) {
            html << " type=\"text\" spellcheck=\"false\" autocomplete=\"off\" value=\"";
            escaped(html, control.text);
            html << "\"";
        }
        if (control.kind == form::Kind::Button)
            html << " type=\"button\"";
        if (control.kind == form::Kind::TextArea)
            html << " spellcheck=\"false\" autocomplete=\"off\"";
        html << ">";
        if (control.kind == form::Kind::Label || control.kind == form::Kind::Button)
            escaped(html, control.text);
        writeElements(html, control.name);
        if (control.kind != form::Kind::Field)
            html << "</" << tag(control.kind) << ">";
    }
}

// The fonts and colours the layout was drawn in, kept whatever the browser's
// or the system's scheme, as the Linux and Windows windows keep them, and
// each element's place. Kerning and ligatures would make the browser shape a
// long word as a whole: seconds for a million characters, instead of a
// fraction of one.
void writeStyle(std::ostream& style)
{
    const form::Font& windowFont = form::font(form::kWindow.font);
    style << "body { margin: 0 }\n"
             // For screen readers alone: the heading and the announcements.
             ".unseen { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%);"
             " white-space: nowrap }\n"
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
    // Over the explanation, as the explanation's own text.
    const std::size_t explanation = form::indexOf("Me4");
    int left = 0;
    int top = 0;
    for (std::size_t i = explanation; i < form::kControlCount; i = form::parentIndex(form::kControls[i])) {
        left += form::kControls[i].left;
        top += form::kControls[i].top;
    }
    const form::Font& explanationFont = form::font(form::kControls[explanation].font);
    style << "#" << kNeedsScriptsId << " { position: absolute; margin: 0; left: " << left << "px; top: " << top
          << "px; width: " << form::kControls[explanation].width << "px; font: " << explanationFont.pixels << "px/"
          << explanationFont.lineHeight << "px " << form::kFontFamily << ", \"" << form::kFallbackFontFamily
          << "\", sans-serif; color: ";
    css(style, explanationFont.colour);
    style << " }\n";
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

// A JavaScript string of UTF-16 units, each escaped: the field rule's are
// line ends and a NUL.
void jsString(std::ostream& script, std::u16string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    script << "'";
    for (const char16_t unit : text) {
        const char escape[] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                               kHex[unit & 0xF]};
        script.write(escape, sizeof escape);
    }
    script << "'";
}

void writeFormScript(std::ostream& script)
{
    const form::Control& firstField = form::kControls[form::kTabChain.front()];
    script << "const pageForm = {firstField: '" << firstField.name << "', button: '"
           << form::kControls[form::indexOf("D22")].name << "', fields: '"
           << form::kControls[form::kClickFields[0]].parent << "', fieldTextEnds: ";
    jsString(script, kFieldTextEnds);
    script << ", byteOrderMark: ";
    jsString(script, std::u16string_view(&kByteOrderMark, 1));
    script << ", checkDigitFields: [";
    for (const std::size_t field : form::kCheckDigitFields)
        script << (field == form::kCheckDigitFields[0] ? "'" : ", '") << form::kControls[field].name << "'";
    script << "], explanation: '" << form::kControls[form::indexOf("Me4")].name << "', announcement: '" << form::kAnnouncement << "', needsWebAssembly: ";
    jsString(script, kNeedsWebAssembly);
    script << "};\n";
}

bool written(const char* path, const std::ostringstream& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text.str();
    return static_cast<bool>(file.flush());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("Aufruf: pzmarkup ELEMENTE.html STIL.css FORMULAR.js\n", stderr);
        return 2;
    }
    // The window is the page's main content, titled by a heading that only a
    // screen reader meets; the announcements of a click follow it, in a
    // polite live region that stands from the start.
    std::ostringstream elements;
    elements << "<main><h1 class=\"unseen\">";
    escaped(elements, form::kWindow.caption);
    elements << "</h1>";
    writeElements(elements, "");
    elements << "<div id=\"" << form::kAnnouncement << "\" role=\"status\" class=\"unseen\"></div>";
    elements << "<noscript><p id=\"" << kNeedsScriptsId << "\">";
    escaped(elements, kNeedsScripts);
    elements << "</p></noscript></main>";
    std::ostringstream style;
    writeStyle(style);
    std::ostringstream script;
    writeFormScript(script);
    return written(argv[1], elements) && written(argv[2], style) && written(argv[3], script) ? 0 : 1;
}
