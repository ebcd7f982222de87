"""Copies of the real falbrin program in real windows on an X server, driven by real mouse clicks
and keys (xdotool) and read the way a screen reader reads them (AT-SPI): buttons' captions and
states, fields, the cards of the own hand and where everything lies on the screen.

Scripts using it run under an X server with a session bus:
  xvfb-run -a -s "-screen 0 1600x1050x24" dbus-run-session -- /usr/bin/python3 SCRIPT ...
"""
import os
import random
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

import pyatspi

ACT_PAUSE_S = 0.04
# The captions of the table's main button that move a game on.
MAIN_CAPTIONS = {"To Begin", "Ok", "Next Round", "To sum up of game"}
_started = time.time()
_time_limit_s = 300


def set_time_limit(seconds):
    global _time_limit_s
    _time_limit_s = seconds


def fail(message):
    print("FAIL: " + message, flush=True)
    # What the screen showed, for the failure's reader.
    picture = os.environ.get("FAILURE_SCREEN")
    if picture:
        subprocess.run(["import", "-window", "root", picture])
    sys.exit(1)


def in_time():
    if time.time() - _started > _time_limit_s:
        fail("no end after %d s" % _time_limit_s)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class AccessibilityBus:
    """The AT-SPI bus and registry of this run. Its socket lies in a runtime folder of this
    run's own, so that runs on the same display number (one after another, or a bus left over
    from a run that was killed) never meet; kill() ends the launcher with the bus and the
    registry it started."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="falbrin-a11y-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        self.launcher = subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)

    def kill(self):
        # The bus daemon and the registry run in the launcher's process group.
        try:
            os.killpg(self.launcher.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.launcher.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def start_accessibility_bus():
    """The AT-SPI bus of this run; kill() it at the end."""
    return AccessibilityBus()


def program_folder(build, root, role, edit_settings):
    """A program folder of its own beside links to the build's resource libraries. Its
    settings are the defaults with no sound, music, flying cards or salutes, the fastest speed
    and the short game, then `edit_settings(lines)` on the file's lines."""
    parent = os.path.join(root, role)
    folder = os.path.join(parent, "Falbrin")
    os.makedirs(folder)
    delivered = os.path.join(build, "Falbrin")
    for name in ("falbrin", "Falbrin.clb", "Falbrin.net", "Falbrin.sta"):
        shutil.copy(os.path.join(delivered, name), folder)
    os.symlink(os.path.join(delivered, "Fonts"), os.path.join(folder, "Fonts"))
    for name in os.listdir(build):
        if name.endswith(".dll") or name.endswith(".rad"):
            os.symlink(os.path.join(build, name), os.path.join(parent, name))
    ini = os.path.join(folder, "Falbrin.ini")
    subprocess.run([os.path.join(delivered, "falbrin-cli"), "settings", "--write", ini],
                   check=True, stdout=subprocess.DEVNULL)
    lines = open(ini, "rb").read().split(b"\r\n")
    flags = bytearray(lines[1])
    flags[1:2] = b"0"     # no sound, no music
    flags[3:4] = b"0"     # no flying cards
    flags[7:8] = b"6"     # fastest speed
    flags[18:20] = b"00"  # no salutes
    lines[1] = bytes(flags)
    lines[7] = b"01####"  # the short game
    edit_settings(lines)
    open(ini, "wb").write(b"\r\n".join(lines))
    return folder


def cli(build, *args):
    """falbrin-cli's output lines."""
    return subprocess.run([os.path.join(build, "Falbrin", "falbrin-cli")] + list(args),
                          stdout=subprocess.PIPE, text=True).stdout.splitlines()


def history_fields(build, folder):
    """The entries of a program folder's first history file, each as its fields: time, date,
    players, games, result, rating, kind."""
    out = cli(build, "history", os.path.join(folder, "History", "Falbrin_I0001.hst"))
    if "valid=1" not in out or len(out) < 3:
        fail("no valid history in " + folder + ": " + " ".join(out))
    return [fields for fields in (line.split("|") for line in out[2:]) if len(fields) > 6]


def history_entries(build, folder):
    """The entries of a program folder's first history file: (players, result, kind)."""
    return [(f[2], int(f[4]), f[6]) for f in history_fields(build, folder)]


def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], check=True,
                          stdout=subprocess.PIPE, text=True).stdout


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def click(node):
    e = extents(node)
    xdotool("mousemove", e.x + e.width // 2, e.y + e.height // 2, "click", "1")
    time.sleep(ACT_PAUSE_S)


def click_left_edge(node):
    e = extents(node)
    xdotool("mousemove", e.x + 3, e.y + e.height // 2, "click", "1")
    time.sleep(ACT_PAUSE_S)


def type_into(node, text):
    click(node)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "20", text)


def shot(node, path):
    e = extents(node)
    subprocess.run(["import", "-window", "root", "-crop",
                    "%dx%d+%d+%d" % (e.width, e.height, e.x, e.y), path], check=True)
    print("shot " + path, flush=True)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def find(node, role, name=None, depth=0):
    """The first showing node of a role (and name) in a tree."""
    if depth > 8 or node is None:
        return None
    if node.getRoleName() == role and (name is None or node.name == name) and showing(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def find_described(node, role, description):
    """The showing nodes of a role whose description is the given text."""
    return [n for n in find_all(node, role) if n.description == description]


def find_all(node, role, depth=0, out=None, hidden_too=False):
    """The showing nodes of a role in a tree (with hidden_too, also those hidden now)."""
    out = [] if out is None else out
    if depth > 8 or node is None:
        return out
    if node.getRoleName() == role and (hidden_too or showing(node)):
        out.append(node)
    for i in range(node.childCount):
        find_all(node.getChildAtIndex(i), role, depth + 1, out, hidden_too)
    return out


def labels(node):
    return " ".join(n.name for n in find_all(node, "label"))


def play_random_card(hand):
    """Clicks a card of the own hand; the table takes it only when it is this seat's turn."""
    cards = find_all(hand, "list item") if hand is not None else []
    if cards:
        click_left_edge(random.choice(cards))


class Copy:
    """One running copy of the program, found in the accessibility tree by its process."""

    def __init__(self, folder, role, service="http://127.0.0.1:9"):
        self.role = role
        self.folder = folder
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="C", FALBRIN_SERVICE=service)
        self.process = subprocess.Popen([os.path.join(folder, "falbrin")], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.app = None
        self.place = (0, 0)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()

    def find_app(self):
        while self.app is None:
            in_time()
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid:
                    self.app = app
            time.sleep(0.2)

    def window(self, role, name=None):
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and w.getRoleName() == role and (name is None or w.name == name) \
                    and showing(w):
                return w
        return None

    def fail_on_notice(self, words, what):
        """Fails when a message or question of this copy says one of `words`."""
        for role in ("alert", "dialog"):
            w = self.window(role)
            text = labels(w) if w is not None else ""
            if any(word in text for word in words):
                fail("%s: %s: %s" % (self.role, what, text))

    def wait_window(self, role, name=None, seconds=15):
        end = time.time() + seconds
        while time.time() < end:
            w = self.window(role, name)
            if w is not None:
                return w
            time.sleep(0.1)
        fail("%s: no %s %s" % (self.role, role, name))

    def main(self):
        """The main window; the tree may be rebuilt for a moment (a window opens or closes)."""
        for _ in range(50):
            for i in range(self.app.childCount):
                w = self.app.getChildAtIndex(i)
                if w is not None and w.getRoleName() == "filler" and w.name == "Falbrin":
                    return w
            time.sleep(0.1)
        fail(self.role + ": the main window is gone")

    def move(self, x, y):
        """Moves the main window to the left top corner (x, y) (no window manager here); the
        program centres it again when it shows the menu."""
        self.place = (x, y)
        for _ in range(20):
            e = extents(self.main())
            if (e.x, e.y) == (x, y):
                return
            for wid in xdotool("search", "--pid", self.process.pid, "--onlyvisible").split():
                xdotool("windowmove", wid, x, y)
            time.sleep(0.3)
        fail("%s: the window does not move" % self.role)

    def focus(self):
        """Gives the main window the keyboard focus, as a window manager would on a click: a
        window without it shows no balloons (tool tips)."""
        e = extents(self.main())
        for wid in xdotool("search", "--pid", self.process.pid, "--onlyvisible").split():
            geometry = xdotool("getwindowgeometry", wid)
            if "%dx%d" % (e.width, e.height) in geometry:
                xdotool("windowfocus", "--sync", wid)
                return
        fail("%s: no main window to focus" % self.role)

    def start(self, left, top=0):
        """Waits for the window, places it at (left, top) and clicks the intro away."""
        self.find_app()
        time.sleep(1.5)
        self.move(left, top)
        end = time.time() + 20
        while find(self.main(), "push button", "New Player") is None:
            if time.time() > end:
                fail(self.role + ": no menu")
            click(self.main())
            time.sleep(1.0)
        self.move(left, top)

    def side_icon(self, name_start):
        """A picture beside the menu, by the start of its name."""
        end = time.time() + 10
        while time.time() < end:
            for node in find_all(self.main(), "filler"):
                if node.name.startswith(name_start):
                    return node
            time.sleep(0.2)
        fail("%s: no picture named %s..." % (self.role, name_start))

    def sign_in(self, nick, password):
        """Signs in to an account through the account picture and its window."""
        click(self.side_icon("Account"))
        window = self.wait_window("dialog", "My account")
        type_into(find(window, "text", "Nick"), nick)
        type_into(find(window, "password text", "Password"), password)
        click(find(window, "push button", "Login to account"))
        end = time.time() + 15
        while find(window, "push button", "Sign out") is None:
            if time.time() > end:
                fail("%s: %s is not signed in: %s" % (self.role, nick, labels(window)))
            time.sleep(0.2)
        click(find(window, "push button", "Ok"))
        self.side_icon("Account: You are logged in")


class Service:
    """falbrin-service on loopback ports of its own, with a fresh data folder."""

    def __init__(self, build, root):
        self.build = build
        data = os.path.join(root, "service")
        os.makedirs(data)
        self.log = os.path.join(root, "service.log")
        out = os.path.join(root, "service.out")
        with open(out, "wb") as stdout, open(self.log, "wb") as stderr:
            self.process = subprocess.Popen(
                [os.path.join(build, "service", "falbrin-service"), "serve", "--listen",
                 "127.0.0.1:0", "--data", data, "--tables-port", "0"],
                stdout=stdout, stderr=stderr)
        end = time.time() + 15
        self.port = None
        while self.port is None:
            for line in open(out).read().splitlines():
                if line.startswith("listening on 127.0.0.1:"):
                    self.port = int(line.rsplit(":", 1)[1])
            if self.process.poll() is not None or time.time() > end:
                fail("the service did not start: " + open(self.log).read())
            time.sleep(0.1)
        self.base = "http://127.0.0.1:%d" % self.port

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def post(self, route, body):
        """The service's reply to a request body, as text."""
        request = urllib.request.Request(self.base + route, data=body.encode("cp1251"))
        with urllib.request.urlopen(request, timeout=10) as reply:
            return reply.read().decode("cp1251")

    def register(self, nick, password):
        """A new account (through the command-line client, as the program sends it)."""
        out = cli(self.build, "web", "--service", self.base, "RegisterAccount", "nick=" + nick,
                  "pw=" + password, "city=Tver", "country1=1-001", "country2=Russia", "sex=W",
                  "email=player@example.org", "dater=13.12.2026", "R01=#", "R02=#", "R03=#",
                  "R04=0", "R05=0", "R06=0")
        if "result=0" not in out:
            fail("no account %s: %s" % (nick, " ".join(out)))
