#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How soon the web page can be used, opened from disk, in each engine the
# tests drive (Chromium, Firefox, WebKit; WebKit needs an X server), against a
# bare page: the same page without its scripts, runtime and WebAssembly, that
# is its head, its style sheet and its elements, copied from the page once it
# stands, its policy admitting the one line of script after the elements
# that focuses the field. Three figures, each the median of ROUNDS loads,
# alternating:
#   ready to type   when the focus stands in eBKZ, its text selected, with
#                   every element standing, so that typing and Tab work: the
#                   page's mark "types", set by its first script, which
#                   stands right after the elements; the bare page marks the
#                   same after its line of script. Their ratio is printed.
#   parsed          the end of DOMContentLoaded: the page carries its
#                   runtime and WebAssembly after its first script
#   computes        when the button computes: the page's mark "computes",
#                   set once the WebAssembly is instantiated
#   webstartbench.py PAGE.html [ROUNDS [ENGINE ...]]
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web" / "tests"))
import browsers  # noqa: E402 (found on the path set just above)

page = pathlib.Path(sys.argv[1]).resolve()
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
engines = sys.argv[3:] or list(browsers.ENGINES)

LOADED = """const [entry] = performance.getEntriesByType('navigation');
            const [types] = performance.getEntriesByName('types');
            return [types.startTime, entry.domContentLoadedEventEnd, document.activeElement.id];"""
# The page's mark, once it stands; the bare page sets none.
COMPUTES = """const seen = () => performance.getEntriesByName('computes');
              const wait = () => seen().length ? done(seen()[0].startTime) : setTimeout(wait, 5);
              wait();"""

for engine in engines:
    browser = browsers.start(engine)
    browser.open(page.as_uri())
    bare = pathlib.Path(tempfile.mkdtemp()) / "bare.html"
    bare.write_text(browsers.bare_page(browser, "const field = document.getElementById('eBKZ'); field.focus();"
                                                " field.select(); performance.mark('types');"), encoding="utf-8")

    typing = {page: [], bare: []}
    parsed = {page: [], bare: []}
    computes = []
    for _ in range(rounds):
        for which in typing:
            browser.open(which.as_uri())
            types, loaded, focused = browser.js(LOADED)
            if focused != "eBKZ":
                sys.exit(f"{browser.name}: {which.name} opened with the focus in {focused!r}")
            typing[which].append(types)
            parsed[which].append(loaded)
            if which == page:
                computes.append(browser.js_async(COMPUTES))
    browser.quit()
    page_types, bare_types = statistics.median(typing[page]), statistics.median(typing[bare])
    print(f"{browser.name}: ready to type {page_types:.1f} ms, bare page {bare_types:.1f} ms: "
          f"{page_types / bare_types:.2f} times; parsed {statistics.median(parsed[page]):.1f} ms, "
          f"bare page {statistics.median(parsed[bare]):.1f} ms; computes at {statistics.median(computes):.1f} ms "
          f"(medians of {rounds})", flush=True)
