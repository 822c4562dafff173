# SPDX-FileCopyrightText: 2026 The Personalausweisnummer developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# One way to drive each of three engines, for the page's tests and its
# start-up benchmark: Debian's Chromium through chromedriver, Debian's Firefox
# ESR through the WebDriver BiDi it speaks itself, and WebKitGTK, Safari's
# engine, through WebKitWebDriver and its MiniBrowser (under an X server).
#
# Each takes scripts as WebDriver does: a function body that reads its
# arguments as arguments[0], … and returns a value JSON can carry; an
# asynchronous one calls done(value) instead.
import base64
import contextlib
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

import websocket
from selenium import webdriver
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

# Keys by the names the tests use.
KEYS = {"Tab": Keys.TAB, "Enter": Keys.ENTER, "Shift": Keys.SHIFT, "Control": Keys.CONTROL}

# The browser window's inner size: the window and some room around it.
WIDTH, HEIGHT = 1000, 500


class SeleniumBrowser:
    def __init__(self, driver):
        self.driver = driver

    def quit(self):
        self.driver.quit()

    def open(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    @property
    def title(self):
        return self.driver.title

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def js_async(self, script, *arguments):
        return self.driver.execute_async_script("const done = arguments[arguments.length - 1];\n" + script,
                                                *arguments)

    def press(self, key, held=None):
        chain = ActionChains(self.driver)
        if held:
            chain.key_down(KEYS[held])
        chain.send_keys(KEYS.get(key, key))
        if held:
            chain.key_up(KEYS[held])
        chain.perform()

    def click_at(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def screenshot(self, path):
        self.driver.save_screenshot(str(path))


class Chromium(SeleniumBrowser):
    name = "Chromium"

    def __init__(self, extra_options=()):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run", "--hide-scrollbars",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + tempfile.mkdtemp(), f"--window-size={WIDTH},{HEIGHT}"):
            options.add_argument(argument)
        for name, value in extra_options:
            options.add_experimental_option(name, value)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        super().__init__(webdriver.Chrome(service=ChromeService("/usr/bin/chromedriver"), options=options))

    def cdp(self, command, parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    @contextlib.contextmanager
    def zoomed(self, width, height, factor):
        """This browser as a window of width x height pixels shows pages
        zoomed by factor: its device metrics at that scale."""
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": round(width / factor), "height": round(height / factor), "deviceScaleFactor": factor,
                  "mobile": False})
        try:
            yield self
        finally:
            self.cdp("Emulation.clearDeviceMetricsOverride", {})

    def viewed(self, width, height):
        """This browser with a view of width x height CSS pixels."""
        return self.zoomed(width, height, 1)

    @contextlib.contextmanager
    def phone(self, width, height):
        """A Chromium of its own as a phone of width x height CSS pixels: the
        page's viewport as a phone's browser takes it, and touch."""
        metrics = {"width": width, "height": height, "pixelRatio": 2, "touch": True}
        phone = Phone([("mobileEmulation", {"deviceMetrics": metrics})])
        try:
            yield phone
        finally:
            phone.quit()

    @contextlib.contextmanager
    def before_the_pages_scripts(self, source):
        """Runs source in every page opened meanwhile, before the page's own scripts."""
        added = self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        try:
            yield
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})

    def watch(self):
        self.driver.get_log("performance")
        self.driver.get_log("browser")

    def console_errors(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def requests(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls


class Phone(Chromium):
    name = "Chromium as a phone"

    def click_at(self, x, y):
        """A tap, where a desktop clicks: a finger's touch at x, y in CSS pixels of the page, whatever its zoom."""
        point = {"x": x, "y": y}
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


# MiniBrowser's toolbar keeps its window wider than a phone: its buttons
# and address field drawn this small, the view can be as narrow as a phone's.
NARROW_TOOLBAR = "button, entry { min-width: 0; padding: 0; margin: 0; font-size: 1px }"


class WebKit(SeleniumBrowser):
    name = "WebKit"

    def __init__(self):
        options = WebKitOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        self.settings = tempfile.mkdtemp()
        os.mkdir(os.path.join(self.settings, "gtk-3.0"))
        with open(os.path.join(self.settings, "gtk-3.0", "gtk.css"), "w", encoding="utf-8") as theme:
            theme.write(NARROW_TOOLBAR + "\n")
        self.service = WebKitService("/usr/bin/WebKitWebDriver", env={**os.environ, "XDG_CONFIG_HOME": self.settings})
        self.service.start()
        super().__init__(webdriver.Remote(self.service.service_url, options=options))
        self.view(WIDTH, HEIGHT)

    def quit(self):
        super().quit()
        self.service.stop()
        shutil.rmtree(self.settings, ignore_errors=True)

    def view(self, width, height):
        """The page's view width x height, the window's frame around it."""
        self.driver.set_window_rect(0, 0, width, height)
        inner = self.js("return [innerWidth, innerHeight]")
        self.driver.set_window_rect(0, 0, 2 * width - inner[0], 2 * height - inner[1])

    @contextlib.contextmanager
    def zoomed(self, width, height, factor):
        """This browser as a window of width x height pixels shows pages
        zoomed by factor: the view that many times smaller, as the page lays
        it out, since MiniBrowser has no zoom a driver can set."""
        self.view(round(width / factor), round(height / factor))
        try:
            yield self
        finally:
            self.view(WIDTH, HEIGHT)

    def viewed(self, width, height):
        """This browser with a view of width x height CSS pixels."""
        return self.zoomed(width, height, 1)

    # WebKitGTK has no phone of its own: a phone's view is one as small.
    phone = viewed

    # WebKit's driver keeps no log of the browser's. The requests are the
    # document's and its resources', as the page counts them; the errors are
    # what MiniBrowser itself, told to write its console out, reports while
    # it opens the same address on its own (the driver's MiniBrowser does not).
    def watch(self):
        pass

    def console_errors(self):
        opened = subprocess.run([MINIBROWSER, "--enable-write-console-messages-to-stdout=true", "--exit-after-load",
                                 self.js("return location.href")],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
        return [line for line in opened.stdout.splitlines() if line.startswith("CONSOLE") and "ERROR" in line]

    def requests(self):
        return self.js("return [location.href, ...performance.getEntriesByType('resource').map(e => e.name)]")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Firefox:
    """Firefox ESR through WebDriver BiDi on its own websocket: a command is a
    JSON message with an id, its answer carries that id, and events come in between."""

    name = "Firefox"

    def __init__(self, prefs=(), view=(WIDTH, HEIGHT)):
        self.profile = tempfile.mkdtemp()
        # performance.now() finer than the whole milliseconds Firefox clamps it
        # to: the start-up bench's page and bare page differ by a few.
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as written:
            for name, value in (("privacy.reduceTimerPrecision", False), *prefs):
                written.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        port = free_port()
        self.process = subprocess.Popen(["/usr/bin/firefox-esr", "--headless", "--no-remote",
                                         "--remote-debugging-port", str(port), "--profile", self.profile],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 60
        while True:
            try:
                socket.create_connection(("127.0.0.1", port)).close()
                break
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise
                time.sleep(0.05)
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}/session", suppress_origin=True, timeout=120)
        self.last_id = 0
        self.events = []
        self.command("session.new", {"capabilities": {}})
        # Headless Firefox's first window lacks the focus; a window opened now has it.
        self.context = self.command("browsingContext.create", {"type": "window"})["context"]
        self.view(*view)
        self.command("session.subscribe", {"events": ["log.entryAdded", "network.beforeRequestSent"]})

    def command(self, method, params):
        self.last_id += 1
        self.socket.send(json.dumps({"id": self.last_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.last_id:
                if message["type"] == "error":
                    raise RuntimeError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]
            if message.get("type") == "event":
                self.events.append(message)

    def quit(self):
        try:
            self.command("session.end", {})
        except (RuntimeError, OSError, websocket.WebSocketException):
            pass
        self.socket.close()
        self.process.terminate()
        self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, url):
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def view(self, width, height):
        """The page's view width x height CSS pixels."""
        self.command("browsingContext.setViewport",
                     {"context": self.context, "viewport": {"width": width, "height": height}})

    @contextlib.contextmanager
    def zoomed(self, width, height, factor):
        """A Firefox of its own as a window of width x height pixels on a
        desktop scaled by factor, as the desktop's scale sets it
        (layout.css.devPixelsPerPx): a zoom a smaller view at a device pixel
        ratio of 1 does not show, since Firefox places what it draws on the
        device's pixels."""
        zoomed = Firefox(prefs=[("layout.css.devPixelsPerPx", str(factor))],
                         view=(round(width / factor), round(height / factor)))
        try:
            yield zoomed
        finally:
            zoomed.quit()

    @contextlib.contextmanager
    def viewed(self, width, height):
        """This browser with a view of width x height CSS pixels."""
        self.view(width, height)
        try:
            yield self
        finally:
            self.view(WIDTH, HEIGHT)

    # Firefox's desktop has no phone of its own: a phone's view is one as small.
    phone = viewed

    def reload(self):
        self.command("browsingContext.reload", {"context": self.context, "wait": "complete"})

    @contextlib.contextmanager
    def before_the_pages_scripts(self, source):
        """Runs source in every page opened meanwhile, before the page's own scripts."""
        added = self.command("script.addPreloadScript", {"functionDeclaration": "() => {" + source + "}"})
        try:
            yield
        finally:
            self.command("script.removePreloadScript", {"script": added["script"]})

    @property
    def title(self):
        return self.js("return document.title")

    def call(self, function, arguments, await_promise):
        answer = self.command("script.callFunction", {
            "functionDeclaration": function, "awaitPromise": await_promise,
            "arguments": [{"type": "string", "value": json.dumps(list(arguments))}],
            "target": {"context": self.context}})
        if answer["type"] == "exception":
            raise RuntimeError(answer["exceptionDetails"]["text"])
        return json.loads(answer["result"]["value"])

    def js(self, script, *arguments):
        return self.call("function(json) { const result = (function() {\n" + script + "\n})"
                         ".apply(null, JSON.parse(json));"
                         " return JSON.stringify(result === undefined ? null : result); }", arguments, False)

    def js_async(self, script, *arguments):
        return self.call("function(json) { return new Promise(done => (function() {\n" + script + "\n})"
                         ".apply(null, JSON.parse(json))).then("
                         "result => JSON.stringify(result === undefined ? null : result)); }", arguments, True)

    def perform(self, *sources):
        self.command("input.performActions", {"context": self.context, "actions": list(sources)})
        self.command("input.releaseActions", {"context": self.context})

    def press(self, key, held=None):
        value = KEYS.get(key, key)
        actions = [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        if held:
            actions = [{"type": "keyDown", "value": KEYS[held]}] + actions + [{"type": "keyUp", "value": KEYS[held]}]
        self.perform({"type": "key", "id": "keyboard", "actions": actions})

    def click_at(self, x, y):
        self.perform({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})

    def screenshot(self, path):
        data = self.command("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as picture:
            picture.write(base64.b64decode(data))

    def watch(self):
        self.js("return 0")  # the events so far are in
        self.events.clear()

    def taken(self, method):
        self.js("return 0")
        taken = [event["params"] for event in self.events if event["method"] == method]
        self.events = [event for event in self.events if event["method"] != method]
        return taken

    def console_errors(self):
        return [entry.get("text") for entry in self.taken("log.entryAdded") if entry.get("level") == "error"]

    def requests(self):
        return [request["request"]["url"] for request in self.taken("network.beforeRequestSent")]


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}


def bare_page(browser, script=""):
    """The page open in browser as it stands, without its own scripts, runtime
    and WebAssembly: its head, its style sheet and its elements, then script,
    which its policy admits. The floor a benchmark holds the page against."""
    head = browser.js("""return [...document.head.children].filter(e => e.httpEquiv !== 'Content-Security-Policy')
                                  .map(e => e.outerHTML).join('')""")
    elements = browser.js("return document.querySelector('main').outerHTML")
    policy = ("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
              "script-src 'unsafe-inline'; style-src 'unsafe-inline'; img-src data:\">")
    return (f'<!doctype html><html lang="de"><head>{policy}{head}</head><body>{elements}'
            f"<script>{script}</script></body></html>")


def start(engine):
    return ENGINES[engine]()
