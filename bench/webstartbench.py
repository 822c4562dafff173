#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How soon the web page is interactive, opened from disk, against a bare page
# with the same 34 elements (copied from the page once it stands) and a line
# of script that focuses the field, without WebAssembly, in each engine the
# tests drive (Chromium, Firefox, WebKit; WebKit needs an X server). The page
# puts the focus into eBKZ as its script runs, before the document is
# loaded, so each load is timed to the end of DOMContentLoaded. Prints the
# medians of ROUNDS loads each, alternating, and their ratio.
#   webstartbench.py PAGE.html [ROUNDS [ENGINE ...]]
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web" / "tests"))
import browsers  # noqa: E402

page = pathlib.Path(sys.argv[1]).resolve()
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21
engines = sys.argv[3:] or list(browsers.ENGINES)

LOADED = """const [entry] = performance.getEntriesByType('navigation');
            return [entry.domContentLoadedEventEnd, document.activeElement.id];"""

for engine in engines:
    browser = browsers.start(engine)
    browser.open(page.as_uri())
    elements = browser.js("return document.getElementById('P6').outerHTML")
    styles = browser.js("return [...document.styleSheets].map(sheet => "
                        "[...sheet.cssRules].map(rule => rule.cssText).join('\\n')).join('\\n')")
    bare = pathlib.Path(tempfile.mkdtemp()) / "bare.html"
    bare.write_text('<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Personalausweisnummer</title>'
                    f"<style>{styles}</style></head><body>{elements}"
                    "<script>const field = document.getElementById('eBKZ'); field.focus(); field.select();</script>"
                    "</body></html>", encoding="utf-8")

    times = {page: [], bare: []}
    for _ in range(rounds):
        for which in times:
            browser.open(which.as_uri())
            loaded, focused = browser.js(LOADED)
            if focused != "eBKZ":
                sys.exit(f"{browser.name}: {which.name} opened with the focus in {focused!r}")
            times[which].append(loaded)
    browser.quit()
    page_median, bare_median = statistics.median(times[page]), statistics.median(times[bare])
    print(f"{browser.name}: page {page_median:.1f} ms, bare page {bare_median:.1f} ms (medians of {rounds}): "
          f"{page_median / bare_median:.2f} times", flush=True)
