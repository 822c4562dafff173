#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A click with a million-character BKZ, repaint included, in each engine the
# tests drive (Chromium, Firefox, WebKit; WebKit needs an X server), against
# its floor: the bare page (browsers.bare_page) given the same texts by plain
# assignments, the four check digits and the explanation the click wrote, so
# that the engine lays out the same text without the page's code. Each round
# is a first click on a page just opened; the medians of ROUNDS and their
# ratio are printed.
#   webclickbench.py PAGE.html [ROUNDS [ENGINE ...]]
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web" / "tests"))
import browsers  # noqa: E402 (found on the path set just above)

page = pathlib.Path(sys.argv[1]).resolve()
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 11
engines = sys.argv[3:] or list(browsers.ENGINES)

COMPUTES = """const wait = () => performance.getEntriesByName('computes').length ? done() : setTimeout(wait, 5);
              wait();"""
# Seconds from the step to the frame after it; BKZ is set and painted before.
TIMED = """const [step, texts] = arguments;
           const afterPaint = () => new Promise(r => requestAnimationFrame(() => setTimeout(r)));
           document.getElementById('eBKZ').value = 'A'.repeat(1000000);
           afterPaint().then(() => {
               const start = performance.now();
               if (step === 'click') {
                   document.getElementById('D22').click();
               } else {
                   for (const [name, text] of Object.entries(texts))
                       document.getElementById(name).value = text;
               }
               return afterPaint().then(() => done((performance.now() - start) / 1000));
           });"""
WRITTEN = ["ePZ1", "ePZ2", "ePZ3", "ePZ4", "Me4"]

for engine in engines:
    browser = browsers.start(engine)
    browser.open(page.as_uri())
    browser.js_async(COMPUTES)
    bare = pathlib.Path(tempfile.mkdtemp()) / "bare.html"
    bare.write_text(browsers.bare_page(browser), encoding="utf-8")

    clicks, floors, written = [], [], None
    for _ in range(rounds):
        browser.open(page.as_uri())
        browser.js_async(COMPUTES)
        clicks.append(browser.js_async(TIMED, "click", {}))
        if written is None:
            written = browser.js("return arguments[0].map(name => document.getElementById(name).value)", WRITTEN)
            if not written[-1].endswith("PZ = 0"):
                sys.exit(f"{browser.name}: the click wrote no explanation of nine letters A")
        browser.open(bare.as_uri())
        floors.append(browser.js_async(TIMED, "assign", dict(zip(WRITTEN, written))))
    browser.quit()
    click, floor = statistics.median(clicks), statistics.median(floors)
    held = len(written[-1].split("\n")[0]) - len("Berechne Prüfziffer für BKZ () und AWN (00129)")
    print(f"{browser.name}: click with a {held:,}-character BKZ, repaint included, {click:.3f} s; "
          f"the same texts assigned in the bare page {floor:.3f} s: {click / floor:.2f} times "
          f"(medians of {rounds})", flush=True)
