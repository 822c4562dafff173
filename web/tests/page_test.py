#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The page as a user meets it, in one of three engines driven from outside
# (browsers.py): opened from disk, typed into, clicked, pasted into, read
# back, and, where the engine can tell, asked what a screen reader is told.
# Expected places, texts and check digits are the design and sums worked out
# by hand or by the rule written out below, not taken from the page.
#   page_test.py chromium|firefox|webkit PAGE.html [unittest arguments]
import collections
import functools
import http.server
import os
import pathlib
import sys
import threading
import unittest

import browsers

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / "logic/tests"))
import tables  # noqa: E402 (found on the path set just above)

ENGINE = sys.argv.pop(1)
PAGE = pathlib.Path(sys.argv.pop(1)).resolve()
# axe-core's script, from the npm package the tests install (web/tests/checkers).
AXE = pathlib.Path(os.environ["AXE_SCRIPT"]).read_text(encoding="utf-8")
# WCAG 2.0 to 2.2, A and AA, and axe's own best practices.
AXE_RULES = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]

# The tests' tables: the window as designed (every control with its parent,
# place, size, font, Tab stop, what a reader says of it, text) and clicks
# worked out from the rule (the fields, check digits, announcement, explanation).
Control = collections.namedtuple("Control", "name parent kind left top width height font tab said_as description text")
DESIGN = [Control(*row[:3], *map(int, row[3:8]), int(row[8]) if row[8] else None, *row[9:])
          for row in tables.rows("form/tests/design.tsv")]
FIELDS = [c.name for c in DESIGN if c.kind == "field"]
TAB_CHAIN = [c.name for c in sorted((c for c in DESIGN if c.tab is not None), key=lambda c: c.tab)]
CLICKS = [(row[0], row[1:5], row[5:9], row[9], row[10].split("\n")) for row in tables.rows("logic/tests/clicks.tsv")]
DEFAULT_EXPLANATION = next(explanation for name, _, _, _, explanation in CLICKS if name == "defaults")

# What a field keeps of a paste, as every window's suite pastes it:
# (name, text before, selection, pasted, text after).
PASTES = [(row[0], row[1], (int(row[2] or 0), int(row[3] or 0)), row[4], row[5])
          for row in tables.rows("logic/tests/pastes.tsv")]

# A drop into a field keeps the first line too, where the text is let go:
# (name, text before, where in the field, dropped, text after).
DROPS = [
    ("CR LF into an empty field", "", "middle", "T122\r\n00129", "T122"),
    ("behind the text", "ABCD", "right", "T122\r\n00129", "ABCDT122"),
    ("before the text", "ABCD", "left", "T122\n00129", "T122ABCD"),
    ("no break", "ABCD", "right", "T122", "ABCDT122"),
    ("byte-order mark in front", "AB", "right", "\ufeffT1", "ABT1"),
]


# WebKit's <input> holds at most 524,288 characters; the other engines, a million and more.
FIELD_LIMIT = {"webkit": 524_288}


# The rows every window's suite pastes into eBKZ, with what a click must then show.
HOSTILE_INPUTS = [(row[0], row[1], row[2:6], row[6]) for row in tables.rows("logic/tests/hostile_inputs.tsv")]


def check_digit(text):
    """The rule itself, for texts too long to work out by hand: weights 7, 3, 1,
    digits at their value, any other character at its code page 1252 byte minus 55."""
    total = sum((int(c) if c.isdigit() else c.encode("cp1252")[0] - 55) * (7, 3, 1)[i % 3]
                for i, c in enumerate(text))
    remainder = abs(total) % 10  # with the sum's sign; zero is "0", never "-0"
    return ("-" if total < 0 and remainder else "") + str(remainder)


# The page's mark once its button computes.
COMPUTES = """const computes = () => performance.getEntriesByName('computes').length > 0;
              const wait = () => computes() ? done(true) : setTimeout(wait, 5);
              wait();"""


def open_page(browser, address=None):
    """Opens the page and waits until its button computes: the page stands and
    can be typed into at once, and the WebAssembly follows."""
    browser.open(address or PAGE.as_uri())
    browser.js_async(COMPUTES)


CENTRE = """const box = document.getElementById(arguments[0]).getBoundingClientRect();
            return [box.x + box.width / 2, box.y + box.height / 2];"""
CHECK_DIGITS = "return ['ePZ1', 'ePZ2', 'ePZ3', 'ePZ4'].map(name => document.getElementById(name).value)"
# Where the focused control stands once the view has scrolled to it: Firefox
# scrolls smoothly, and the view has come to rest when it stands still for a
# few frames.
FOCUS_IN_VIEW = """let last = null;
                   let still = 0;
                   const look = () => {
                       const now = scrollX + ' ' + scrollY;
                       still = now === last ? still + 1 : 0;
                       last = now;
                       if (still < 3)
                           return requestAnimationFrame(look);
                       const box = document.activeElement.getBoundingClientRect();
                       const view = document.documentElement;
                       done([document.activeElement.id, box.left, box.top, box.right, box.bottom,
                             view.clientWidth, view.clientHeight]);
                   };
                   requestAnimationFrame(look);"""

# Where the window does not fit in width: a 1280 x 1024 browser window at
# 400 %, and two phones, which Chromium emulates with touch.
NARROW_VIEWS = [
    ("320 x 256, 1280 x 1024 at 400 %", lambda browser: browser.zoomed(1280, 1024, 4)),
    ("360 x 740, a phone", lambda browser: browser.phone(360, 740)),
    ("390 x 844, a phone", lambda browser: browser.phone(390, 844)),
]
# The page's width, what it scrolls over, its scale, and where each control
# and caption stands: left, top, right, bottom.
PLACES = """const view = document.documentElement;
            const places = {};
            for (const element of document.querySelectorAll('#P6 [id]')) {
                const box = element.getBoundingClientRect();
                places[element.id] = [box.left, box.top, box.right, box.bottom];
            }
            return [view.clientWidth, view.scrollWidth, visualViewport.scale, places];"""
# The number's row as the line on the card reads, left to right in the
# window, then what follows it in the column: the explanation, the rule.
ROW = [c for c in DESIGN if c.parent == "P59"]
ALONG_THE_LINE = [c.name for c in sorted((c for c in ROW if c.top >= 56), key=lambda c: c.left)] + ["Me4", "L69"]
# Each field of the row and the captions over it in the window.
CAPTIONS_OVER = {f.name: [c.name for c in ROW if c.kind == "label" and c.top < f.top
                          and c.left < f.left + f.width and f.left < c.left + c.width]
                 for f in ROW if f.kind == "field"}
# Each group's check digit, of the serial number and the two dates.
CHECK_DIGIT_BESIDE = {"ePZ1": "E12", "ePZ2": "E10", "ePZ3": "E11"}

# What a reader's own style sheet sets for text spacing, at WCAG 2.2's
# success criterion 1.4.12. The page's policy admits no style sheet of the
# page's own but its one; rules inserted into it stand as a user's would,
# since the page marks none of its own important.
READERS_TEXT_SPACING = """const sheet = document.styleSheets[0];
    sheet.insertRule('* { line-height: 1.5 !important; letter-spacing: 0.12em !important;'
                     + ' word-spacing: 0.16em !important }', sheet.cssRules.length);
    sheet.insertRule('p { margin-bottom: 2em !important }', sheet.cssRules.length);"""
# What is drawn cut or over another: a field's text wider than the field
# inside its border (the letter spacing after its last character is no ink),
# a text area's wider or taller than the area where it hides what does not
# fit rather than scroll to it, and, as drawn, a caption's
# glyphs over another's or over a control. A glyph's ink is what canvas
# measures of it in the caption's font, standing on the caption's baseline.
CUT_OR_COVERED = """const problems = [];
    const drawn = [];
    const pixels = value => parseFloat(value) || 0;
    const measure = document.createElement('canvas').getContext('2d');
    for (const name of arguments[0]) {
        const element = document.getElementById(name);
        const style = getComputedStyle(element);
        if (element.matches('input, textarea, button')) {
            const box = element.getBoundingClientRect();
            drawn.push([name, box.left, box.top, box.right, box.bottom]);
            const clipped = (overflow, text, room) => (overflow === 'hidden' || overflow === 'clip') && text > room;
            const cut = clipped(style.overflowX, element.scrollWidth, element.clientWidth)
                        || clipped(style.overflowY, element.scrollHeight, element.clientHeight);
            if (element.matches('textarea') && cut) {
                problems.push(`${name}: its text ${element.scrollWidth} x ${element.scrollHeight}`
                              + ` in ${element.clientWidth} x ${element.clientHeight}`);
            } else if (element.matches('input')) {
                const probe = document.createElement('span');
                probe.style.font = style.font;
                probe.style.letterSpacing = style.letterSpacing;
                probe.style.wordSpacing = style.wordSpacing;
                probe.style.whiteSpace = 'pre';
                probe.textContent = element.value;
                document.body.append(probe);
                const text = probe.getBoundingClientRect().width - pixels(style.letterSpacing);
                probe.remove();
                const room = box.width - pixels(style.borderLeftWidth) - pixels(style.borderRightWidth);
                if (text > room)
                    problems.push(`${name}: its text ${text} wide in ${room}`);
            }
            continue;
        }
        measure.font = style.font;
        const ascent = measure.measureText(element.textContent).fontBoundingBoxAscent;
        const text = element.firstChild;
        for (let i = 0; i < text.data.length; ++i) {
            if (/\\s/.test(text.data[i]))
                continue;
            const range = document.createRange();
            range.setStart(text, i);
            range.setEnd(text, i + 1);
            const box = range.getBoundingClientRect();
            const ink = measure.measureText(text.data[i]);
            const baseline = box.top + ascent;
            drawn.push([name, box.left - ink.actualBoundingBoxLeft, baseline - ink.actualBoundingBoxAscent,
                        box.left + ink.actualBoundingBoxRight, baseline + ink.actualBoundingBoxDescent]);
        }
    }
    const told = new Set();
    for (const [a, aLeft, aTop, aRight, aBottom] of drawn) {
        for (const [b, bLeft, bTop, bRight, bBottom] of drawn) {
            if (a < b && aLeft < bRight && bLeft < aRight && aTop < bBottom && bTop < aBottom && !told.has(a + b)) {
                told.add(a + b);
                problems.push(`${a} over ${b}`);
            }
        }
    }
    return problems;"""


def only_chromium(test):
    """What only Chromium's DevTools protocol can show or do."""
    return unittest.skipUnless(ENGINE == "chromium", "needs Chromium's DevTools protocol")(test)


class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.browser = browsers.start(ENGINE)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.open()

    def open(self, address=None):
        open_page(self.browser, address)

    def js(self, script, *arguments):
        return self.browser.js(script, *arguments)

    def value(self, name):
        return self.js("return document.getElementById(arguments[0]).value", name)

    def enter(self, bkz, awn, geb_dat, guel_dat):
        self.js("""const [bkz, awn, gebDat, guelDat] = arguments;
                   document.getElementById('eBKZ').value = bkz;
                   document.getElementById('E12').value = awn;
                   document.getElementById('E10').value = gebDat;
                   document.getElementById('E11').value = guelDat;""", bkz, awn, geb_dat, guel_dat)

    def centre(self, name):
        return self.js(CENTRE, name)

    def click(self):
        self.browser.click_at(*self.centre("D22"))

    def check_digits(self):
        return self.js(CHECK_DIGITS)

    def focus(self):
        return self.js("const e = document.activeElement; return [e.id, e.selectionStart, e.selectionEnd]")

    def press(self, key, held=None):
        self.browser.press(key, held)

    # Places, texts and colours

    def test_every_control_stands_where_it_was_designed(self):
        for c in DESIGN:
            with self.subTest(c.name):
                shown = self.js("""
                    const e = document.getElementById(arguments[0]);
                    const r = e.getBoundingClientRect();
                    const p = e.parentElement.getBoundingClientRect();
                    return {parent: e.parentElement.id, left: r.left - p.left, top: r.top - p.top,
                            width: r.width, height: r.height,
                            text: e.matches('input, textarea') ? e.value
                                : [...e.childNodes].filter(n => n.nodeType === Node.TEXT_NODE)
                                                   .map(n => n.data).join('')};""", c.name)
                self.assertEqual(shown["parent"], c.parent)
                self.assertEqual((shown["left"], shown["top"]), (c.left, c.top))
                if c.kind != "label":  # a caption takes the size its text needs
                    self.assertEqual((shown["width"], shown["height"]), (c.width, c.height))
                self.assertEqual(shown["text"], c.text)

    def test_page_is_german_and_titled(self):
        self.assertEqual(self.browser.title, "Personalausweisnummer")
        self.assertEqual(self.js("return document.documentElement.lang"), "de")

    def test_colours_and_fonts_are_the_windows(self):
        def style(name, what):
            return self.js("return getComputedStyle(document.getElementById(arguments[0]))[arguments[1]]", name, what)
        for panel in ("P59", "P61", "P62"):
            self.assertEqual(style(panel, "backgroundColor"), "rgb(255, 255, 255)", panel)
        self.assertEqual(style("P63", "backgroundColor"), "rgb(240, 240, 240)")
        self.assertEqual(style("Me4", "color"), "rgb(0, 0, 128)")
        self.assertEqual(style("Me4", "backgroundColor"), "rgb(255, 255, 255)")
        self.assertEqual(style("L80", "color"), "rgb(0, 0, 0)")
        for c in DESIGN:
            self.assertEqual(style(c.name, "fontSize"), f"{c.font}px", c.name)
            self.assertTrue(style(c.name, "fontFamily").startswith("Verdana"), c.name)
        self.assertEqual(style("Me4", "overflowY"), "hidden", "no scroll bars")
        self.assertEqual(style("Me4", "resize"), "none")

    # Keyboard

    def test_opens_in_the_first_field_with_its_text_selected(self):
        self.assertEqual(self.focus(), ["eBKZ", 0, 4])

    @unittest.skipIf(ENGINE == "webkit", "WebKit's driver runs no script before the page's")
    def test_a_press_before_the_webassembly_is_there_gives_its_result_when_it_is(self):
        # Pressed as soon as the page is parsed, when the WebAssembly is yet to be compiled.
        with self.browser.before_the_pages_scripts("""
                document.addEventListener('DOMContentLoaded', () => {
                    document.getElementById('D22').click();
                    document.documentElement.dataset.rightAfter = document.getElementById('ePZ1').value;
                }, {once: true});"""):
            self.open()
        self.assertEqual(self.js("return document.documentElement.dataset.rightAfter"), "",
                         "the press came before the page computed")
        self.assertEqual(self.check_digits(), ["4", "5", "9", "4"])
        self.assertEqual(self.announced(), ["status", "Prüfziffern: 4, 5, 9, 4"])
        self.assertEqual(self.focus()[0], "eBKZ")

    @unittest.skipIf(ENGINE == "webkit", "WebKit's driver runs no script before the page's")
    def test_without_webassembly_a_press_says_why_and_gives_no_digits(self):
        # As in a browser whose WebAssembly is switched off: it has no such object.
        with self.browser.before_the_pages_scripts("delete globalThis.WebAssembly;"):
            self.browser.open(PAGE.as_uri())
        self.js("document.getElementById('ePZ2').value = '7'")
        self.click()
        said = "Die Prüfziffern können nicht berechnet werden: Dieser Browser führt kein WebAssembly aus."
        self.assertEqual(self.browser.js_async("""
            const read = () => document.getElementById('Me4').value ? done(document.getElementById('Me4').value)
                                                                    : setTimeout(read, 10);
            read();"""), said)
        self.assertEqual(self.check_digits(), ["", "", "", ""])
        self.assertEqual(self.announced(), ["status", said])
        self.click()
        self.assertEqual(self.js("return document.getElementById('Ansage').textContent"), said + "\u00a0",
                         "said again, as new")
        self.assertEqual(self.focus()[0], "D22")

    @only_chromium
    def test_without_scripts_the_page_says_that_it_needs_them(self):
        self.browser.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.browser.open(PAGE.as_uri())
            shown = self.browser.cdp("Runtime.evaluate", {"returnByValue": True, "expression": """
                (() => { const line = document.getElementById('ohneSkript');
                         const box = line && line.getBoundingClientRect();
                         return line && [line.textContent, box.x, box.y, box.width, box.height > 0]; })()"""})
        finally:
            self.browser.cdp("Emulation.setScriptExecutionDisabled", {"value": False})
        # Where the explanation goes: Me4 at 352, 97 in the window, 553 wide.
        self.assertEqual(shown["result"]["value"],
                         ["Diese Seite braucht JavaScript, um die Prüfziffern zu berechnen. "
                          "Sie sendet nichts und speichert nichts.", 352, 97, 553, True])
        self.open()
        self.assertIsNone(self.js("return document.getElementById('ohneSkript')"), "with scripts it is not there")

    @only_chromium
    def test_without_scripts_the_column_stands_all_the_same(self):
        self.browser.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            with self.browser.viewed(320, 256):
                self.browser.open(PAGE.as_uri())
                shown = self.browser.cdp("Runtime.evaluate", {"returnByValue": True, "expression": """
                    (() => { const view = document.documentElement;
                             const place = id => { const box = document.getElementById(id).getBoundingClientRect();
                                                   return [box.x, box.y, box.width]; };
                             return [view.scrollWidth, view.clientWidth, place('ohneSkript'), place('Me4'),
                                     place('E12')[1] === place('ePZ1')[1]]; })()"""})["result"]["value"]
        finally:
            self.browser.cdp("Emulation.setScriptExecutionDisabled", {"value": False})
        scroll_width, width, line, explanation, check_digit_beside = shown
        self.assertLessEqual(scroll_width, width, "no scrolling sideways")
        self.assertEqual(line, explanation, "the line stands where the explanation goes")
        self.assertTrue(check_digit_beside, "the column, laid out without a script")

    def test_tab_follows_the_designed_order_and_selects_each_field(self):
        self.js("document.getElementById('ePZ3').value = '3'")
        for name in TAB_CHAIN[1:]:
            self.press("Tab")
            focused, start, end = self.focus()
            self.assertEqual(focused, name)
            if name in FIELDS:
                self.assertEqual((start, end), (0, len(self.value(name))), name)
        self.press("Tab", "Shift")
        self.assertEqual(self.focus()[0], "D22", "Shift+Tab goes back")

    def assert_tab_keeps_each_stop_in_view(self, browser):
        """Tab from the first field round the chain and Shift+Tab back: each
        stop in the window's order, wholly in view."""
        steps = [(None, name) for name in TAB_CHAIN[1:]] + [("Shift", name) for name in reversed(TAB_CHAIN[:-1])]
        for held, name in steps:
            browser.press("Tab", held)
            focused, left, top, right, bottom, width, height = browser.js_async(FOCUS_IN_VIEW)
            self.assertEqual(focused, name, "Shift+Tab" if held else "Tab")
            self.assertTrue(left >= 0 and top >= 0 and right <= width and bottom <= height,
                            f"{name} at {left},{top} to {right},{bottom} in {width} x {height}")

    def test_zoomed_as_a_user_zooms_each_stop_tab_reaches_stands_wholly_in_view(self):
        # A browser window of 1280 x 800 zoomed, or on a desktop scaled that
        # far: the window wider than the view from 150 % on.
        for factor in (1.5, 1.75, 1.9, 2):
            with self.subTest(zoom=factor), self.browser.zoomed(1280, 800, factor) as browser:
                open_page(browser)
                self.assertEqual(browser.js_async(FOCUS_IN_VIEW)[0], "eBKZ")
                self.assert_tab_keeps_each_stop_in_view(browser)

    def test_enter_on_the_focused_button_presses_it(self):
        for _ in range(8):
            self.press("Tab")
        self.assertEqual(self.focus()[0], "D22")
        self.press("Enter")
        self.assertEqual(self.check_digits(), ["4", "5", "9", "4"])
        self.assertEqual(self.focus()[0], "D22", "the click does not move the focus")

    def test_no_element_takes_a_place_of_its_own_in_the_tab_chain(self):
        self.assertEqual(self.js("return document.querySelectorAll('[tabindex]').length"), 0)

    # What a screen reader is told of a click, the focus staying where it is

    def announced(self):
        role, text = self.js("""const region = document.getElementById('Ansage');
                                return [region.getAttribute('role'), region.textContent]""")
        return [role, text.rstrip("\u00a0")]  # a no-break space makes the same text new

    def test_a_click_announces_the_check_digits_in_a_live_region_nobody_sees(self):
        self.assertEqual(self.announced(), ["status", ""])
        for _ in range(8):
            self.press("Tab")
        for press in (1, 2):
            self.press("Enter")
            self.assertEqual(self.announced(), ["status", "Prüfziffern: 4, 5, 9, 4"], f"press {press}")
        self.assertEqual(self.focus()[0], "D22")
        self.assertEqual(self.js("""const box = document.getElementById('Ansage').getBoundingClientRect();
                                    return [box.width, box.height]"""), [1, 1])

    def test_a_heading_names_the_page_within_its_main_landmark(self):
        self.assertEqual(self.js("return [...document.querySelectorAll('main h1')].map(h => h.textContent)"),
                         ["Personalausweisnummer"])

    def axe_violations(self):
        return self.browser.js_async("""
            axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
               .then(results => done(results.violations.map(
                   v => v.id + ': ' + v.nodes.map(n => n.target).join(' '))));""", AXE_RULES)

    def test_axe_finds_no_violation_before_and_after_a_click(self):
        self.js(AXE + "\nreturn null;")
        self.assertEqual(self.axe_violations(), [], "before a click")
        self.click()
        self.assertEqual(self.axe_violations(), [], "after a click")

    def test_axe_finds_no_violation_in_the_column(self):
        with self.browser.viewed(320, 256):
            self.open()
            self.js(AXE + "\nreturn null;")
            self.assertEqual(self.axe_violations(), [], "before a click")
            self.js("document.getElementById('D22').click()")
            self.assertEqual(self.axe_violations(), [], "after a click")

    def test_enter_in_a_field_computes_nothing(self):
        self.press("Enter")
        self.assertEqual(self.check_digits(), ["", "", "", ""])
        self.assertEqual(self.value("eBKZ"), "T122")

    def test_mouse_click_into_a_field_selects_nothing(self):
        x, y = self.centre("E10")
        self.browser.click_at(x - 30, y)
        focused, start, end = self.focus()
        self.assertEqual(focused, "E10")
        self.assertEqual(start, end)

    def test_paste_into_a_field_keeps_the_first_line(self):
        for name, before, (start, end), pasted, after in PASTES:
            with self.subTest(name):
                # A real copy from the explanation, which keeps line breaks, then a real paste.
                self.js("""const area = document.getElementById('Me4');
                           area.value = arguments[0]; area.focus(); area.select();""", pasted)
                self.press("c", "Control")
                self.js("""const field = document.getElementById('E12');
                           field.value = arguments[0]; field.focus();
                           field.setSelectionRange(arguments[1], arguments[2]);""", before, start, end)
                self.press("v", "Control")
                self.assertEqual(self.value("E12"), after)

    def test_hostile_pastes_give_the_worked_out_digits_and_explanation(self):
        for name, pasted, digits, explanation in HOSTILE_INPUTS:
            if len(pasted) > FIELD_LIMIT.get(ENGINE, len(pasted)):
                continue  # WebKit keeps its first 524,288 characters: the row of as many stands for it
            with self.subTest(name):
                self.open()
                # A lone surrogate cannot pass the drivers' JSON: the text goes as UTF-16 units.
                units = [ord(c) for c in pasted] if any(0xD800 <= ord(c) <= 0xDFFF for c in pasted) else None
                text = "String.fromCharCode(...arguments[0])" if units else "arguments[0]"
                if "\0" in pasted or (ENGINE == "webkit" and "\u00a0" in pasted):
                    # No clipboard carries a NUL into a page (Firefox's drops the whole text),
                    # and WebKit copies a no-break space as a blank: the text set as a screen
                    # reader sets it, with the input event that brings.
                    self.js(f"""const field = document.getElementById('eBKZ'); field.value = {text};
                                field.dispatchEvent(new Event('input', {{bubbles: true}}));""", units or pasted)
                else:
                    # A real copy from the explanation, a real paste over all of eBKZ.
                    self.js(f"""const area = document.getElementById('Me4');
                                area.value = {text}; area.focus(); area.select();""", units or pasted)
                    self.press("c", "Control")
                    self.js("const field = document.getElementById('eBKZ'); field.focus(); field.select();")
                    self.press("v", "Control")
                self.click()
                self.assertEqual(self.check_digits(), digits)
                self.assertEqual(self.value("Me4"), explanation)

    def test_a_typed_line_end_is_not_kept(self):
        self.js("const field = document.getElementById('eBKZ'); field.value = ''; field.focus();")
        for character in "T12\u2028\u2029\u0085X":
            self.press(character)
        self.assertEqual(self.value("eBKZ"), "T12X")

    def test_a_byte_order_mark_typed_or_set_in_front_goes(self):
        self.js("""const field = document.getElementById('eBKZ'); field.value = 'AB'; field.focus();
                   field.setSelectionRange(1, 1);
                   document.documentElement.dataset.typed = '';
                   field.addEventListener('beforeinput', e => document.documentElement.dataset.typed += e.data,
                                          {once: true});""")
        self.press("\ufeff")
        self.assertEqual(self.js("return document.documentElement.dataset.typed"), "\ufeff", "the key arrived")
        self.assertEqual(self.value("eBKZ"), "AB", "typed")
        # As a screen reader sets a text: the value, then the input event.
        self.js("""const field = document.getElementById('eBKZ'); field.value = '\\ufeffT122';
                   field.dispatchEvent(new Event('input', {bubbles: true}));""")
        self.assertEqual(self.value("eBKZ"), "T122", "set")

    @unittest.skipIf(ENGINE == "webkit", "WebKit's fields hold too little to run short of memory")
    def test_a_click_short_of_memory_says_so_and_the_next_click_computes(self):
        # Thirteen million characters ask for more than the page's 256 MB of memory.
        self.js("document.getElementById('eBKZ').value = 'A'.repeat(13000000)")
        self.click()
        self.assertEqual(self.value("Me4"), "Nicht genügend Arbeitsspeicher.")
        self.assertEqual(self.check_digits(), ["", "", "", ""])
        self.assertEqual(self.announced(), ["status", "Nicht genügend Arbeitsspeicher."])
        self.js("document.getElementById('eBKZ').value = 'T122'")
        self.click()
        self.assertEqual(self.check_digits(), ["4", "5", "9", "4"])
        self.assertEqual(self.value("Me4").split("\n")[-1], "PZ = 4")

    @only_chromium
    def test_drop_into_a_field_keeps_the_first_line(self):
        for name, before, where, dropped, after in DROPS:
            with self.subTest(name):
                self.js("document.getElementById('E12').value = arguments[0];", before)
                left, top, width, height = self.js("""
                    const box = document.getElementById('E12').getBoundingClientRect();
                    return [box.x, box.y, box.width, box.height];""")
                x = {"left": left + 3, "middle": left + width / 2, "right": left + width - 3}[where]
                # Chromium's own drag events, as trusted as a mouse's.
                for kind in ("dragEnter", "dragOver", "drop"):
                    self.browser.cdp("Input.dispatchDragEvent", {
                        "type": kind, "x": x, "y": top + height / 2, "dragOperationsMask": 1,
                        "data": {"items": [{"mimeType": "text/plain", "data": dropped}], "dragOperationsMask": 1}})
                self.assertEqual(self.value("E12"), after)
                self.assertEqual(self.focus()[0], "E12")

    # Clicks

    def test_a_second_click_gives_the_same_and_replaces_the_explanation(self):
        for click in (1, 2):
            self.click()
            self.assertEqual(self.check_digits(), ["4", "5", "9", "4"], f"click {click}")
            self.assertEqual(self.value("Me4").split("\n"), DEFAULT_EXPLANATION, f"click {click}")
        self.assertEqual(self.value("eBKZ"), "T122", "the inputs keep their texts")

    def test_a_reload_shows_the_window_as_it_starts(self):
        # Typed and pressed as a user does; a browser that restores what its
        # controls held would bring it back, in fields and explanation alike.
        for text in ("ZZZZ", "YYYYY", "121212", "313131"):
            for character in text:
                self.press(character)
            self.press("Tab")
        for character in "1234":
            self.press(character)
            self.press("Tab")
        self.click()
        self.press("Tab")
        for character in "Notiz":
            self.press(character)
        self.assertEqual(self.value("eBKZ"), "ZZZZ")
        self.browser.reload()
        self.browser.js_async(COMPUTES)
        shown = {name: self.value(name) for name in [*FIELDS, "Me4"]}
        designed = {c.name: c.text for c in DESIGN if c.name in shown}
        self.assertEqual(shown, designed)
        self.assertEqual(self.focus(), ["eBKZ", 0, 4])

    def test_a_typed_check_digit_is_overwritten_and_plays_no_part(self):
        self.js("document.getElementById('ePZ2').value = '7'; document.getElementById('Me4').value = 'getippt';")
        self.click()
        # With the typed 7 the line would be T12200129464081271710319, sum 448, "8".
        self.assertEqual(self.check_digits(), ["4", "5", "9", "4"])
        self.assertEqual(self.value("Me4").split("\n"), DEFAULT_EXPLANATION)

    def test_clicks_give_the_worked_out_digits_and_explanation(self):
        for name, fields, digits, _, explanation in CLICKS:
            with self.subTest(name):
                self.enter(*fields)
                self.click()
                self.assertEqual(self.check_digits(), digits)
                self.assertEqual(self.value("Me4").split("\n"), explanation)

    def test_a_long_serial_number_wraps_inside_the_explanation(self):
        self.enter("A" * 90, "00129", "640812", "171031")
        self.click()
        # The height of the text itself: an area's scrollHeight is never less than the area.
        measure = """const area = document.getElementById('Me4');
                     const height = area.style.height;
                     area.style.height = '0px';
                     const shown = [area.scrollWidth, area.clientWidth, area.scrollHeight];
                     area.style.height = height;
                     return shown;"""
        width, client_width, long_height = self.js(measure)
        self.assertLessEqual(width, client_width, "no line reaches past the edge")
        # 16 lines of 15 pixels; with the engine's own line height Firefox's last two fell below the edge.
        self.assertLessEqual(long_height, 244, "every line inside the area")
        self.enter("T122", "00129", "640812", "171031")
        self.click()
        self.assertGreater(long_height, self.js(measure)[2], "the 90 letters take more lines than the default heading")

    def test_the_rule_and_the_captions_stand_in_the_designs_lines(self):
        # Sixteen lines of 14 pixels make the rule's 224, in every engine alike.
        heights = self.js("""return ['L69', 'L80', 'L59'].map(
                                 name => document.getElementById(name).getBoundingClientRect().height)""")
        self.assertEqual(heights, [224, 18, 18])

    def test_a_click_with_a_million_character_serial_number_computes_inside_the_explanation(self):
        # 333,333 rounds of A·7 + A·3 + A·1 and a last A·7 make 36,666,700;
        # 0·3 + 0·1 + 1·7 + 2·3 + 9·1 add 22: 36,666,722, "2". WebKit's field
        # keeps 524,288 of the letters: 174,762 rounds of 110 and A·7 + A·3
        # make 19,223,920, 0·1 + 0·7 + 1·3 + 2·1 + 9·7 add 68: "8". How long
        # the click takes is bench/webclickbench.py's to say.
        self.js("document.getElementById('eBKZ').value = 'A'.repeat(1000000)")
        self.click()
        held = self.js("return document.getElementById('eBKZ').value.length")
        self.assertEqual(held, FIELD_LIMIT.get(ENGINE, 1_000_000))
        bkz = "A" * held
        pz1 = check_digit(bkz + "00129")
        self.assertEqual(pz1, "8" if ENGINE == "webkit" else "2")
        self.assertEqual(self.check_digits(), [pz1, "5", "9", check_digit(bkz + "00129" + pz1 + "6408125" + "1710319")])
        explanation = self.value("Me4").split("\n")
        self.assertEqual(len(explanation), 13)
        self.assertEqual(explanation[-3:], ["Summe aller z = 330", "Prüfziffer ist die letzte Ziffer", "PZ = 0"])
        width, client_width = self.js("""const area = document.getElementById('Me4');
                                         return [area.scrollWidth, area.clientWidth];""")
        self.assertLessEqual(width, client_width, "no line reaches past the edge")

    @unittest.skipUnless(ENGINE == "webkit", "WebKit's limit")
    def test_a_longer_paste_leaves_what_the_field_holds_and_that_is_computed(self):
        # A real copy of a million letters from the explanation, a real paste into eBKZ.
        self.js("""const area = document.getElementById('Me4');
                   area.value = 'A'.repeat(1000000); area.focus(); area.select();""")
        self.press("c", "Control")
        self.js("const field = document.getElementById('eBKZ'); field.value = ''; field.focus();")
        self.press("v", "Control")
        held = self.js("return document.getElementById('eBKZ').value.length")
        self.assertEqual(held, 524_288)
        self.click()
        bkz = "A" * held
        digits = [check_digit(bkz + "00129"), check_digit("640812"), check_digit("171031")]
        digits.append(check_digit(bkz + "00129" + digits[0] + "640812" + digits[1] + "171031" + digits[2]))
        self.assertEqual(digits, ["8", "5", "9", "4"])
        self.assertEqual(self.check_digits(), digits)
        explanation = self.value("Me4").split("\n")
        self.assertEqual(explanation[0], f"Berechne Prüfziffer für BKZ ({bkz}) und AWN (00129)")
        # Nine letters A: three rounds of 70 + 30 + 10.
        self.assertEqual(explanation[-3:], ["Summe aller z = 330", "Prüfziffer ist die letzte Ziffer", "PZ = 0"])

    def test_where_the_window_does_not_fit_it_reads_as_one_column(self):
        for name, open_view in NARROW_VIEWS:
            with self.subTest(name), open_view(self.browser) as browser:
                open_page(browser)
                width, scroll_width, scale, places = browser.js(PLACES)
                self.assertLessEqual(scroll_width, width, "no scrolling sideways")
                self.assertEqual([n for n, (left, _, right, _) in places.items() if left < 0 or right > width], [],
                                 "every control and caption inside the page")
                # Top to bottom, and left to right where they stand side by
                # side, as the line on the card reads; each field under its captions.
                along = sorted(ALONG_THE_LINE, key=lambda n: (round(places[n][1]), places[n][0]))
                self.assertEqual(along, ALONG_THE_LINE)
                for field, captions in CAPTIONS_OVER.items():
                    for caption in captions:
                        self.assertLessEqual(places[caption][3], places[field][1], f"{caption} over {field}")
                for field, group in CHECK_DIGIT_BESIDE.items():
                    self.assertEqual(places[field][1], places[group][1], f"{field} beside {group}")
                # A phone's browser zooms into a field of a smaller text when it takes the focus.
                for field in FIELDS:
                    size = browser.js("const field = document.getElementById(arguments[0]);"
                                      "return parseFloat(getComputedStyle(field).fontSize)", field)
                    self.assertGreaterEqual(size * scale, 16, field)
                self.assert_tab_keeps_each_stop_in_view(browser)
                # Scrolled to the button, as a user does, and tapped or clicked.
                browser.js("document.getElementById('D22').scrollIntoView({block: 'center'})")
                browser.click_at(*browser.js(CENTRE, "D22"))
                self.assertEqual(browser.js(CHECK_DIGITS), ["4", "5", "9", "4"])
                self.assertEqual(browser.js("return document.getElementById('Me4').value").split("\n"),
                                 DEFAULT_EXPLANATION)
                self.assertLessEqual(*browser.js("const area = document.getElementById('Me4');"
                                                 "return [area.scrollHeight, area.clientHeight]"),
                                     "every line of the explanation in view")

    def test_in_the_column_a_long_line_scrolls_inside_the_explanation_alone(self):
        with self.browser.viewed(320, 256) as browser:
            open_page(browser)
            browser.js("document.getElementById('eBKZ').value = 'A'.repeat(90)")
            browser.js("document.getElementById('D22').click()")
            page, area, lines = browser.js("""
                const view = document.documentElement, area = document.getElementById('Me4');
                return [[view.scrollWidth, view.clientWidth], [area.scrollWidth, area.clientWidth],
                        area.value.split('\\n').length]""")
            self.assertLessEqual(page[0], page[1], "the page does not scroll sideways")
            self.assertGreater(area[0], area[1], "the explanation does, inside itself")
            self.assertEqual(lines, 13)

    @only_chromium
    def test_a_phone_lays_out_at_its_own_width_and_lets_the_user_zoom(self):
        with self.browser.phone(390, 844) as phone:
            open_page(phone)
            self.assertEqual(phone.js("return [document.documentElement.clientWidth, visualViewport.scale]"), [390, 1])
            phone.click_at(*phone.js(CENTRE, "E10"))
            self.assertEqual(phone.js("return document.activeElement.id"), "E10")
            self.assertEqual(phone.js("return [visualViewport.scale, visualViewport.offsetLeft, scrollX]"), [1, 0, 0],
                             "the field took the focus without a zoom or a jump sideways")
            # A pinch zooms in, as it would not under "user-scalable=no".
            phone.cdp("Input.synthesizePinchGesture", {"x": 100, "y": 100, "scaleFactor": 2})
            self.assertGreater(phone.js("return visualViewport.scale"), 1.5, "the user can zoom in")

    def test_the_readers_text_spacing_cuts_and_covers_nothing(self):
        for width, height in ((1280, 800), (320, 256)):
            with self.subTest(width=width), self.browser.viewed(width, height) as browser:
                open_page(browser)
                browser.js(READERS_TEXT_SPACING)
                browser.js("document.getElementById('D22').click()")
                self.assertEqual(browser.js(CHECK_DIGITS), ["4", "5", "9", "4"])
                self.assertEqual(browser.js(CUT_OR_COVERED, [c.name for c in DESIGN if c.kind != "panel"]), [])

    # What a screen reader is told

    def accessible(self, name):
        document = self.browser.cdp("DOM.getDocument", {"depth": 0})
        node = self.browser.cdp("DOM.querySelector", {"nodeId": document["root"]["nodeId"], "selector": "#" + name})
        tree = self.browser.cdp("Accessibility.getPartialAXTree", {"nodeId": node["nodeId"], "fetchRelatives": False})
        shown = tree["nodes"][0]
        return (shown.get("name", {}).get("value"), shown.get("description", {}).get("value"))

    @only_chromium
    def test_each_field_has_its_german_name_and_description(self):
        for c in DESIGN:
            if c.tab is None:
                continue
            with self.subTest(c.name):
                self.assertEqual(self.accessible(c.name), (c.said_as, c.description or None))

    @only_chromium
    def test_captions_and_fields_are_read_along_the_line(self):
        nodes = self.browser.cdp("Accessibility.getFullAXTree", {})["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}
        read = []

        def walk(node):  # in the order a screen reader goes; a field is read by its name
            role = node.get("role", {}).get("value")
            if role in ("StaticText", "textbox", "button") and node.get("name", {}).get("value"):
                read.append(node["name"]["value"])
            if role in ("textbox", "button"):
                return
            for child in node.get("childIds", []):
                if child in by_id:
                    walk(by_id[child])

        walk(nodes[0])
        # The heading, then each field after its captions, the fields in the order Tab takes them.
        along_the_line = ["Personalausweisnummer", "BKZ", "XXXX", "BKZ", "AWN", "YYYYY", "AWN",
                          "N", "D<<", "GebDat", "JJMMTT", "GebDat", "<", "GülDat", "JJMMTT", "GülDat",
                          "PZ", "Prüfziffer Seriennummer", "PZ", "Prüfziffer Geburtsdatum",
                          "PZ", "Prüfziffer Ablaufdatum", "<<<<<<", "PZ", "Prüfziffer der ganzen Zeile",
                          "Ausweisnummer berechnen"]
        self.assertEqual(read[:len(along_the_line)], along_the_line)

    # Nothing leaves the page

    def test_from_disk_no_request_no_console_error_no_storage(self):
        self.browser.watch()
        self.open()
        self.click()
        self.assertEqual(self.check_digits(), ["4", "5", "9", "4"], "works from file://")
        self.assertEqual([url for url in self.browser.requests() if not url.startswith(("file:", "data:"))], [])
        self.assertEqual(self.browser.console_errors(), [], "the console stays empty")
        self.assertEqual(self.js("return [document.cookie, localStorage.length, sessionStorage.length]"),
                         ["", 0, 0])

    def test_from_a_static_server_only_the_page_is_asked_for(self):
        asked = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *arguments):
                asked.append(self.path)

        handler = functools.partial(Handler, directory=str(PAGE.parent))
        with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
            threading.Thread(target=server.serve_forever, daemon=True).start()
            self.browser.watch()
            page = f"http://127.0.0.1:{server.server_port}/{PAGE.name}"
            self.open(page)
            self.click()
            self.assertEqual(self.check_digits(), ["4", "5", "9", "4"])
            self.assertEqual([url for url in self.browser.requests() if not url.startswith("data:")], [page])
            self.assertEqual(asked, ["/" + PAGE.name], "the server was asked for the page alone")
            self.assertEqual(self.browser.console_errors(), [])
            server.shutdown()


if __name__ == "__main__":
    unittest.main(verbosity=2)
