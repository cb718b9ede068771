"""Headless Chromium driven over the DevTools protocol, and a server for a built page.

The protocol runs over a pipe (--remote-debugging-pipe: the browser reads commands on
its descriptor 3 and writes answers and events on 4, each message JSON ended by a NUL),
so no port is opened and no package beyond Python's own is needed.
"""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from png_pixels import decode_png  # noqa: E402


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise SystemExit("no Chromium found: scripts/deps.sh installs it")


class PageServer:
    """Serves one folder on 127.0.0.1 at a free port, from a thread, quietly."""

    def __init__(self, folder):
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # Every load of the test reads the files as they are on disk.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


class ProtocolError(Exception):
    pass


class Browser:
    """One headless Chromium with one page; its own fresh profile folder unless given one."""

    def __init__(self, user_data_dir=None, width=432, height=768, scale=1.5):
        self._own_dir = user_data_dir is None
        self.user_data_dir = user_data_dir or tempfile.mkdtemp(prefix="wg-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        args = [
            find_chromium(), "--headless", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--no-first-run", "--no-default-browser-check", "--mute-audio",
            "--autoplay-policy=user-gesture-required",
            "--user-data-dir=" + self.user_data_dir, "--remote-debugging-pipe",
            "--window-size=%d,%d" % (width, height), "about:blank",
        ]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to run its sandbox as root

        def wire():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.process = subprocess.Popen(args, preexec_fn=wire, pass_fds=(3, 4), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._next_id = 0
        self._answers = {}
        self._events = []
        self._lock = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.session = None
        self._attach(width, height, scale)

    # Protocol ------------------------------------------------------------

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._lock.notify_all()
        with self._lock:
            self._closed = True
            self._lock.notify_all()

    def send(self, method, params=None, timeout=30, session=True):
        with self._lock:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while number not in self._answers:
                left = deadline - time.monotonic()
                if left <= 0 or getattr(self, "_closed", False):
                    raise ProtocolError("%s: no answer from the browser" % method)
                self._lock.wait(left)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise ProtocolError("%s: %s" % (method, answer["error"].get("message")))
        return answer.get("result", {})

    def _attach(self, width, height, scale):
        targets = self.send("Target.getTargets", session=False)["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.send("Target.attachToTarget", {"targetId": page["targetId"], "flatten": True},
                                 session=False)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.send(domain + ".enable")
        # A phone: a touch screen, a high-density display, portrait.
        self.send("Emulation.setDeviceMetricsOverride",
                  {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True})
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def console(self):
        """The page's console lines so far, oldest first."""
        with self._lock:
            events = list(self._events)
        lines = []
        for e in events:
            if e.get("method") == "Runtime.consoleAPICalled":
                lines.append(" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"]))
            elif e.get("method") == "Runtime.exceptionThrown":
                lines.append("exception: " + e["params"]["exceptionDetails"].get("text", ""))
            elif e.get("method") == "Log.entryAdded":
                lines.append("log: " + e["params"]["entry"].get("text", ""))
        return lines

    def clear_console(self):
        with self._lock:
            self._events.clear()

    # The page --------------------------------------------------------------

    def open(self, url):
        self.clear_console()
        self.send("Page.navigate", {"url": url})

    def reload(self):
        self.clear_console()
        self.send("Page.reload", {"ignoreCache": True})

    def evaluate(self, expression, timeout=30):
        result = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                                "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            raise ProtocolError("page: " + result["exceptionDetails"].get("text", "exception") + " in "
                                + expression)
        return result["result"].get("value")

    def wait_for(self, expression, timeout=60, what=None):
        """Polls a page expression until it is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                value = self.evaluate(expression)
            except ProtocolError:
                value = None  # the page is between documents
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; console:\n  %s"
                                     % (what or expression, "\n  ".join(self.console()[-20:])))
            time.sleep(0.1)

    def touch(self, kind, points):
        """kind: touchStart, touchMove or touchEnd of the fingers in points, [(id, x, y)] in
        CSS pixels; the other fingers stay as they are."""
        self.send("Input.dispatchTouchEvent",
                  {"type": kind, "touchPoints": [{"id": i, "x": x, "y": y} for i, x, y in points]})

    def tap(self, x, y, finger=9):
        self.touch("touchStart", [(finger, x, y)])
        self.touch("touchEnd", [(finger, x, y)])

    def screenshot_png(self):
        return base64.b64decode(self.send("Page.captureScreenshot", {"format": "png"})["data"])

    def screenshot(self):
        """The page as (width, height, RGB bytes)."""
        return decode_png(self.screenshot_png())

    def close(self):
        try:
            self.send("Browser.close", session=False, timeout=5)
        except (ProtocolError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        if self._own_dir:
            shutil.rmtree(self.user_data_dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
