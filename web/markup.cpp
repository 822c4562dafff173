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
#include <array>
#include <climits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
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

constexpr const form::Control& kExplanation = form::kControls[form::indexOf("Me4")];
constexpr std::string_view kNumberRow = form::kControls[form::kClickFields[0]].parent;

// The name of a control, which the window must have.
consteval std::string_view named(std::string_view name) { return form::kControls[form::indexOf(name)].name; }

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
    const auto holder = static_cast<std::size_t>(&control - form::kControls);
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
            html << R"( type="text" spellcheck="false" autocomplete="off" value=")";
            escaped(html, control.text);
            html << "\"";
        }
        if (control.kind == form::Kind::Button)
            html << " type=\"button\"";
        if (control.kind == form::Kind::TextArea)
            html << R"( spellcheck="false" autocomplete="off")";
        html << ">";
        if (control.kind == form::Kind::Label || control.kind == form::Kind::Button)
            escaped(html, control.text);
        writeElements(html, control.name);
        if (control.kind != form::Kind::Field)
            html << "</" << tag(control.kind) << ">";
        // Where the browser runs no script, a line in the explanation's place says why nothing computes.
        if (&control == &kExplanation) {
            html << "<noscript><p id=\"" << kNeedsScriptsId << "\">";
            escaped(html, kNeedsScripts);
            html << "</p></noscript>";
        }
    }
}

// Where the view is narrower than the window, the row of the number stands
// as a column that reads top to bottom as the line on the card: the serial
// number's two groups with its check digit beside them, what the card prints
// between the groups, each date with its check digit, the last check digit
// beside the line's end, then the button. A row of the grid names the
// control in each of its cells ("." none); an empty row is a gap between
// groups. The last column takes what the button needs beyond the others.
constexpr std::string_view kColumn[] = {
    "L80  L77  L72  .",
    "L58  L61  .    .",
    "eBKZ E12  ePZ1 .",
    "",
    "L76  .    .    .",
    "L59  .    .    .",
    "",
    "L74  L74  L75  .",
    "L62  L62  .    .",
    "E10  E10  ePZ2 .",
    "",
    "L67  .    .    .",
    "",
    "L55  L55  L56  .",
    "L65  L65  .    .",
    "E11  E11  ePZ3 .",
    "",
    ".    .    L57  .",
    "L68  L68  ePZ4 .",
    "",
    "D22  D22  D22  D22",
};
constexpr std::string_view kColumnGap = "10px";
// Around the column and between its parts: the rule's indent in the window.
constexpr int kColumnMargin = 16;

// Whether each cell of the column names a control of the number's row, or
// none, and each control of the row has a cell.
consteval bool columnHoldsTheRow()
{
    std::array<bool, form::kControlCount> placed{};
    for (const std::string_view line : kColumn) {
        for (std::size_t start = 0, end = 0; start < line.size(); start = end + 1) {
            for (end = start; end < line.size() && line[end] != ' ';)
                ++end;
            const std::string_view cell = line.substr(start, end - start);
            if (cell.empty() || cell == ".")
                continue;
            std::size_t i = 0;
            while (i < form::kControlCount && form::kControls[i].name != cell)
                ++i;
            if (i == form::kControlCount || form::kControls[i].parent != kNumberRow)
                return false;
            placed[i] = true;
        }
    }
    for (std::size_t i = 0; i < form::kControlCount; ++i) {
        if (placed[i] != (form::kControls[i].parent == kNumberRow))
            return false;
    }
    return true;
}
static_assert(columnHoldsTheRow(), "the column places each control of the number's row, and nothing else");

// The window: each element at its designed place, in pixels. No scroll bars
// in the explanation; a word too long for its line breaks at the edge.
void writeWindowPlaces(std::ostream& style, std::string_view windowWide, int explanationLines)
{
    style << "@media " << windowWide << " {\n"
             "#P6, #P6 * { position: absolute }\n"
             "#P6 textarea { overflow: hidden; overflow-wrap: break-word }\n";
    for (const form::Control& control : form::kControls) {
        style << "#" << control.name << " { left: " << control.left << "px; top: " << control.top << "px";
        // A caption takes the size of its text.
        if (control.kind == form::Kind::Panel || control.kind == form::Kind::TextArea)
            style << "; width: " << control.width << "px; height: " << control.height << "px";
        if (&control == &kExplanation)
            style << "; height: max(" << control.height << "px, " << explanationLines << "lh)";
        style << " }\n";
    }
    style << "}\n";
}

// The column, where the view is narrower than the window.
void writeColumn(std::ostream& style, std::string_view windowWide, int explanationLines)
{
    style << "@media not all and " << windowWide << " {\n"
             "#P6 { padding: " << kColumnMargin << "px }\n"
             "#" << kNumberRow << " { display: grid; grid-template-columns: auto auto auto 1fr; gap: 2px 12px;"
             " align-items: start; justify-items: start; grid-template-areas:";
    for (const std::string_view line : kColumn)
        style << " \"" << (line.empty() ? ". . . ." : line) << "\"";
    style << "; grid-template-rows:";
    for (const std::string_view line : kColumn)
        style << " " << (line.empty() ? kColumnGap : "auto");
    style << " }\n";
    for (const form::Control& control : form::kControls) {
        if (control.parent == kNumberRow)
            style << "#" << control.name << " { grid-area: " << control.name << " }\n";
    }
    // Below the button the explanation, then the rule, which stands first in
    // the window. The explanation keeps its lines whole, so that a screen
    // reader reads them line by line as in the window; one longer than the
    // column scrolls inside the area.
    style << "#" << named("P60") << " { display: flex; flex-direction: column; gap: " << kColumnMargin
          << "px; margin-top: " << kColumnMargin << "px }\n"
             "#" << named("P62") << " { order: -1 }\n"
             "#" << named("P63") << " { position: relative }\n"
             "#P6 textarea { overflow: auto; white-space: pre }\n"
             // In pixels where a browser knows no "lh".
             "#" << kExplanation.name << " { display: block; width: 100%; height: " << kExplanation.height
          << "px; height: " << explanationLines << "lh }\n"
             "#P6 #" << named("L69") << " { display: block }\n"
             "}\n";
}

// The fonts and colours the layout was drawn in, kept whatever the browser's
// or the system's scheme, as the Linux and Windows windows keep them, and
// each element's place: in the window as designed where the view is as wide
// as the window, else in the column, which needs no script either. Kerning
// and ligatures would make the browser shape a long word as a whole: seconds
// for a million characters, instead of a fraction of one.
void writeStyle(std::ostream& style)
{
    const form::Font& windowFont = form::font(form::kWindow.font);
    const form::Font& explanationFont = form::font(kExplanation.font);
    const std::string windowWide = "(min-width: " + std::to_string(form::kWindow.width) + "px)";

    style << "body { margin: 0 }\n"
             // For screen readers alone: the heading and the announcements.
             ".unseen { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%);"
             " white-space: nowrap }\n"
             "#P6, #P6 * { margin: 0; box-sizing: border-box; color: ";
    css(style, windowFont.colour);
    style << "; font-family: " << form::kFontFamily << ", \"" << form::kFallbackFontFamily
          << "\", sans-serif; font-kerning: none; font-variant-ligatures: none }\n"
             "#P6 span { white-space: pre }\n"
             // The rule's lines break only where they find no room: in a
             // column narrower than they are, or spaced wider by the reader.
             "#P6 #" << named("L69") << " { white-space: pre-wrap }\n"
             "#P6 input { border: 1px solid rgb(122, 122, 122); padding: 0 1px; background: ";
    css(style, form::clWindow);
    style << " }\n"
             "#P6 textarea { border: none; padding: 0; resize: none; white-space: pre-wrap }\n"
             // A control scrolled to comes wholly into view with room around
             // it, also where the browser puts it on the device's pixels, as
             // Firefox does on a scaled desktop.
             "#P6 input, #P6 button, #P6 textarea { scroll-margin: " << kColumnMargin << "px }\n"
             // Where the page runs no script, a line where the explanation goes.
             "#P6 noscript { position: static }\n"
             "#" << kNeedsScriptsId << " { position: absolute; left: 0; top: 0; width: 100%; font-size: "
          << explanationFont.pixels << "px; line-height: " << explanationFont.lineHeight << "px; color: ";
    css(style, explanationFont.colour);
    style << " }\n";
    for (const form::Control& control : form::kControls) {
        const form::Font& font = form::font(control.font);
        style << "#" << control.name << " { font-size: " << font.pixels << "px";
        // The design's line height in pixels: each engine's own "normal" differs,
        // and Firefox's would push the explanation's last lines out of sight.
        if (control.kind != form::Kind::Panel)
            style << "; line-height: " << font.lineHeight << "px";
        if (control.kind == form::Kind::Field || control.kind == form::Kind::Button)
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

    // The explanation holds as many lines as its design, also where the
    // reader spaces them wider.
    const int explanationLines = kExplanation.height / explanationFont.lineHeight;

    writeWindowPlaces(style, windowWide, explanationLines);
    writeColumn(style, windowWide, explanationLines);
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
           << named("D22") << "', fields: '"
           << kNumberRow << "', fieldTextEnds: ";
    jsString(script, kFieldTextEnds);
    script << ", byteOrderMark: ";
    jsString(script, std::u16string_view(&kByteOrderMark, 1));
    script << ", checkDigitFields: [";
    for (const std::size_t field : form::kCheckDigitFields)
        script << (field == form::kCheckDigitFields[0] ? "'" : ", '") << form::kControls[field].name << "'";
    script << "], explanation: '" << kExplanation.name << "', announcement: '" << form::kAnnouncement << "', needsWebAssembly: ";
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
        (void)std::fputs("Aufruf: pzmarkup ELEMENTE.html STIL.css FORMULAR.js\n", stderr);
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
    elements << R"(<div id=")" << form::kAnnouncement << R"(" role="status" class="unseen"></div>)";
    elements << "</main>";
    std::ostringstream style;
    writeStyle(style);
    std::ostringstream script;
    writeFormScript(script);
    return written(argv[1], elements) && written(argv[2], style) && written(argv[3], script) ? 0 : 1;
}
