"""Copies of the real falbrin program in real windows on an X server, driven by real mouse clicks
and keys (xdotool) and read the way a screen reader reads them (AT-SPI): buttons' captions and
states, fields, the cards of the own hand and where everything lies on the screen.

Scripts using it run under an X server with a session bus:
  xvfb-run -a -s "-screen 0 1600x1050x24" dbus-run-session -- /usr/bin/python3 SCRIPT ...
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

import pyatspi

ACT_PAUSE_S = 0.04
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


def history_entries(build, folder):
    """The entries of a program folder's first history file: (players, result, kind)."""
    out = cli(build, "history", os.path.join(folder, "History", "Falbrin_I0001.hst"))
    if "valid=1" not in out or len(out) < 3:
        fail("no valid history in " + folder + ": " + " ".join(out))
    entries = []
    for line in out[2:]:
        fields = line.split("|")
        if len(fields) > 6:
            entries.append((fields[2], int(fields[4]), fields[6]))
    return entries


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


def find_all(node, role, depth=0, out=None):
    out = [] if out is None else out
    if depth > 8 or node is None:
        return out
    if node.getRoleName() == role and showing(node):
        out.append(node)
    for i in range(node.childCount):
        find_all(node.getChildAtIndex(i), role, depth + 1, out)
    return out


def labels(node):
    return " ".join(n.name for n in find_all(node, "label"))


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

    def start(self, left):
        """Waits for the window, places it at (left, 0) and clicks the intro away."""
        self.find_app()
        time.sleep(1.5)
        self.move(left, 0)
        end = time.time() + 20
        while find(self.main(), "push button", "New Player") is None:
            if time.time() > end:
                fail(self.role + ": no menu")
            click(self.main())
            time.sleep(1.0)
        self.move(left, 0)
