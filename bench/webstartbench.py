#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How soon the web page is interactive, its focus in eBKZ, opened from disk in
# Debian's headless Chromium, against a bare page with the same 34 elements
# (copied from the page once it stands) and a line of script that focuses the
# field, without WebAssembly. Prints the medians of ROUNDS loads each,
# alternating, and their ratio.
#   webstartbench.py PAGE.html [ROUNDS]
import pathlib
import statistics
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

page = pathlib.Path(sys.argv[1]).resolve()
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 21

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + tempfile.mkdtemp()):
    options.add_argument(argument)
browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
# The moment the focus first lands in eBKZ, in milliseconds since the navigation began.
browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
    document.addEventListener('focusin', event => {
        if (event.target.id === 'eBKZ' && window.interactiveAt === undefined)
            window.interactiveAt = performance.now();
    }, true);"""})

browser.get(page.as_uri())
elements = browser.execute_script("return document.getElementById('P6').outerHTML")
styles = browser.execute_script("return [...document.adoptedStyleSheets].map(sheet => "
                                "[...sheet.cssRules].map(rule => rule.cssText).join('\\n')).join('\\n')")
bare = pathlib.Path(tempfile.mkdtemp()) / "bare.html"
bare.write_text('<!doctype html><html lang="de"><head><meta charset="utf-8"><title>Personalausweisnummer</title>'
                f"<style>{styles}</style></head><body>{elements}"
                "<script>const field = document.getElementById('eBKZ'); field.focus(); field.select();</script>"
                "</body></html>", encoding="utf-8")

times = {page: [], bare: []}
for _ in range(rounds):
    for which in times:
        browser.get(which.as_uri())
        times[which].append(browser.execute_script("return window.interactiveAt"))
browser.quit()
page_median, bare_median = statistics.median(times[page]), statistics.median(times[bare])
print(f"page {page_median:.1f} ms, bare page {bare_median:.1f} ms (medians of {rounds}): "
      f"{page_median / bare_median:.2f} times")
