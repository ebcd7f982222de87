#!/usr/bin/python3
"""Two copies of the real falbrin program, in real windows on an X server, play a whole
local-network game over the loopback, driven by real mouse clicks and keys (xdotool). What each
copy shows is read the way a screen reader reads it (AT-SPI): the buttons' captions and states,
the cards of the own hand and where they lie on the screen. Both copies must end with the same
final result seen from each side (history entries of kind "N", one result the negation of the
other), their network club files and settings valid; with SHOTS the pictures of
docs/screenshots/lan are taken on the way.

Run under an X server with a session bus:
  xvfb-run -a -s "-screen 0 1600x1050x24" dbus-run-session -- \
      /usr/bin/python3 tests/app/lan_xvfb_test.py BUILD_DIR [SHOTS]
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

import pyatspi

TIME_LIMIT_S = 300
ACT_PAUSE_S = 0.04
MAIN_CAPTIONS = {"To Begin", "Ok", "Next Round", "To sum up of game"}
started = time.time()


def fail(message):
    print("FAIL: " + message, flush=True)
    # What the screen showed, for the failure's reader.
    picture = os.environ.get("FAILURE_SCREEN")
    if picture:
        subprocess.run(["import", "-window", "root", picture])
    sys.exit(1)


def in_time():
    if time.time() - started > TIME_LIMIT_S:
        fail("no end after %d s" % TIME_LIMIT_S)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def program_folder(build, root, role, port):
    """A program folder of its own beside links to the build's resource libraries, with the
    settings of a quick network game on the loopback."""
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
    flags[1:2] = b"0"    # no sound, no music
    flags[3:4] = b"0"    # no flying cards
    flags[5:6] = b"1"    # network game
    flags[7:8] = b"6"    # fastest speed
    flags[18:20] = b"00" # no salutes
    lines[1] = bytes(flags)
    lines[7] = b"01####"  # the short game
    lines[18] = b"127.0.0.1"
    lines[19] = str(port).encode()
    open(ini, "wb").write(b"\r\n".join(lines))
    return folder


def xdotool(*args):
    return subprocess.run(["xdotool"] + [str(a) for a in args], check=True,
                          stdout=subprocess.PIPE, text=True).stdout


def click(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", e.x + e.width // 2, e.y + e.height // 2, "click", "1")
    time.sleep(ACT_PAUSE_S)


def click_left_edge(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", e.x + 3, e.y + e.height // 2, "click", "1")
    time.sleep(ACT_PAUSE_S)


def type_into(node, text):
    click(node)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "20", text)


def shot(node, path):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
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


class Copy:
    def __init__(self, folder, role):
        self.role = role
        self.folder = folder
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="C", FALBRIN_SERVICE="http://127.0.0.1:9")
        self.process = subprocess.Popen([os.path.join(folder, "falbrin")], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.app = None
        self.summed_up = False
        self.left = False
        self.place = (0, 0)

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
            e = self.main().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if (e.x, e.y) == (x, y):
                return
            for wid in xdotool("search", "--pid", self.process.pid, "--onlyvisible").split():
                xdotool("windowmove", wid, x, y)
            time.sleep(0.3)
        fail("%s: the window does not move" % self.role)

    def check_no_message(self):
        for role in ("alert", "dialog"):
            w = self.window(role)
            if w is not None and "interrupted" in " ".join(
                    n.name for n in find_all(w, "label")):
                fail("%s: the game was interrupted" % self.role)

    def step(self):
        """One action of this copy's player; False once it has left the table."""
        # The menu of a copy that has left comes back in the middle of the screen.
        self.move(*self.place)
        if self.left:
            return False
        self.check_no_message()
        main = self.main()
        buttons = [b for b in find_all(main, "push button") if sensitive(b)]
        for b in buttons:
            if b.name in MAIN_CAPTIONS:
                if b.name == "To sum up of game":
                    self.summed_up = True
                click(b)
                return True
        if self.summed_up:
            leave = next((b for b in buttons if b.name == "Exit to menu"), None)
            if leave is not None:
                click(leave)
                self.left = True
                return False
            return True
        hand = find(main, "list", "Your hand")
        cards = find_all(hand, "list item") if hand is not None else []
        if cards:
            click_left_edge(random.choice(cards))
        return True


def history_result(folder):
    out = subprocess.run([os.path.join(os.path.abspath(sys.argv[1]), "Falbrin", "falbrin-cli"),
                          "history",
                          os.path.join(folder, "History", "Falbrin_I0001.hst")],
                         stdout=subprocess.PIPE, text=True).stdout.splitlines()
    if "valid=1" not in out or len(out) < 3:
        fail("no valid history in " + folder + ": " + " ".join(out))
    fields = out[2].split("|")
    return fields[2], int(fields[4]), fields[6]


def main():
    build = os.path.abspath(sys.argv[1])
    shots = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    random.seed(1)
    root = tempfile.mkdtemp(prefix="falbrin-lan-xvfb-")
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port = free_port()
    server = Copy(program_folder(build, root, "server", port), "server")
    client = Copy(program_folder(build, root, "client", port), "client")
    try:
        play(server, client, shots)
    finally:
        for copy in (server, client):
            if copy.process.poll() is None:
                copy.process.kill()
        bus.kill()
    shutil.rmtree(root, ignore_errors=True)
    print("ok", flush=True)


def sign_in(copy, name, client, shots):
    click(find(copy.main(), "push button", "New Player"))
    dialog = copy.wait_window("dialog", "Welcome!")
    if client:
        click(find(dialog, "radio button", "Client enters to game"))
    fields = find_all(dialog, "text")
    passwords = find_all(dialog, "password text")
    type_into(fields[0], name)
    for field in passwords:
        type_into(field, "pw")
    click(find(dialog, "push button", "To receive the IP-addresses"))
    time.sleep(0.5)
    if shots:
        shot(dialog, os.path.join(shots, "signin-%s.png" % copy.role))
    return dialog


def play(server, client, shots):
    for copy, left in ((server, 0), (client, 800)):
        copy.find_app()
        time.sleep(1.5)
        copy.move(left, 0)
        # A click ends the intro; the menu keeps the window where it is.
        end = time.time() + 20
        while find(copy.main(), "push button", "New Player") is None:
            if time.time() > end:
                fail(copy.role + ": no menu")
            click(copy.main())
            time.sleep(1.0)
        copy.move(left, 0)
    dialog = sign_in(server, "Anna", False, shots)
    click(find(dialog, "push button", "Ok"))
    server.wait_window("dialog", "Please, wait...")
    dialog = sign_in(client, "Boris", True, shots)
    # The server stops a moment, so that the client's wait can be seen before the answer.
    os.kill(server.process.pid, signal.SIGSTOP)
    click(find(dialog, "push button", "Ok"))
    wait = client.wait_window("dialog", "Please, wait...", 5)
    time.sleep(0.3)
    if shots:
        shot(wait, os.path.join(shots, "wait-client.png"))
    os.kill(server.process.pid, signal.SIGCONT)
    wait = server.wait_window("dialog", "Please, wait...")
    end = time.time() + 15
    ok = None
    while ok is None or not sensitive(ok):
        if time.time() > end:
            fail("the server did not see the client")
        ok = find(wait, "push button", "Ok")
        time.sleep(0.1)
    time.sleep(0.3)
    if shots:
        shot(wait, os.path.join(shots, "wait-server.png"))
    click(ok)

    steps = 0
    shown = False
    chatted = False
    while server.step() | client.step():
        in_time()
        steps += 1
        if shots and not chatted and steps == 20:
            for copy, line in ((server, "Good luck!"), (client, "Hi Anna")):
                # The chat entry: the lowest input field of the table.
                fields = [f for f in find_all(copy.main(), "text") if sensitive(f)]
                if fields:
                    entry = max(fields, key=lambda f: f.queryComponent().getExtents(
                        pyatspi.DESKTOP_COORDS).y)
                    type_into(entry, line)
                    xdotool("key", "Return")
                    time.sleep(1.5)
            chatted = True
            for copy in (server, client):
                shot(copy.main(), os.path.join(shots, "chat-%s.png" % copy.role))
        if shots and not shown and steps == 40:
            shown = True
            for copy in (server, client):
                shot(copy.main(), os.path.join(shots, "deal-%s.png" % copy.role))
    # Both are back at the menu; the results are each other's negation.
    for copy in (server, client):
        end = time.time() + 15
        while find(copy.main(), "push button", "New Player") is None:
            server.move(*server.place)
            client.move(*client.place)
            if time.time() > end:
                fail(copy.role + " did not come back to the menu")
            # A press that came while the button was still off is made again.
            leave = find(copy.main(), "push button", "Exit to menu")
            if leave is not None and sensitive(leave):
                click(leave)
            # Leaving may be asked for again (Yes).
            question = copy.window("dialog") or copy.window("alert")
            yes = find(question, "push button", "Yes") if question is not None else None
            if yes is not None:
                click(yes)
            time.sleep(0.2)
        copy.check_no_message()
    s_players, s_result, s_kind = history_result(server.folder)
    c_players, c_result, c_kind = history_result(client.folder)
    print("server: %s %d %s; client: %s %d %s; %d steps" %
          (s_players, s_result, s_kind, c_players, c_result, c_kind, steps), flush=True)
    if (s_kind, c_kind) != ("N", "N") or s_result != -c_result or s_players != c_players:
        fail("the two copies do not agree on the game")


if __name__ == "__main__":
    main()
