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
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_copies import (MAIN_CAPTIONS, Copy, click, extents, fail, find,  # noqa: E402
                         find_all, free_port, history_entries, in_time, play_random_card,
                         program_folder, sensitive, set_time_limit, shot, start_accessibility_bus,
                         type_into, xdotool)


def lan_settings(port):
    def edit(lines):
        flags = bytearray(lines[1])
        flags[5:6] = b"1"  # network game
        lines[1] = bytes(flags)
        lines[18] = b"127.0.0.1"
        lines[19] = str(port).encode()
    return edit


class LanCopy(Copy):
    def __init__(self, folder, role):
        super().__init__(folder, role)
        self.summed_up = False
        self.left = False

    def check_no_message(self):
        self.fail_on_notice(("interrupted",), "the game was interrupted")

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
        play_random_card(find(main, "list", "Your hand"))
        return True


def main():
    build = os.path.abspath(sys.argv[1])
    shots = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    random.seed(1)
    # About four minutes alone; ctest may run other tests beside it on a small machine.
    set_time_limit(480)
    root = tempfile.mkdtemp(prefix="falbrin-lan-xvfb-")
    bus = start_accessibility_bus()
    port = free_port()
    server = LanCopy(program_folder(build, root, "server", lan_settings(port)), "server")
    client = LanCopy(program_folder(build, root, "client", lan_settings(port)), "client")
    try:
        play(build, server, client, shots)
    finally:
        for copy in (server, client):
            copy.stop()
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


def play(build, server, client, shots):
    for copy, left in ((server, 0), (client, 800)):
        copy.start(left)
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
                    entry = max(fields, key=lambda f: extents(f).y)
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
    s_players, s_result, s_kind = history_entries(build, server.folder)[0]
    c_players, c_result, c_kind = history_entries(build, client.folder)[0]
    print("server: %s %d %s; client: %s %d %s; %d steps" %
          (s_players, s_result, s_kind, c_players, c_result, c_kind, steps), flush=True)
    if (s_kind, c_kind) != ("N", "N") or s_result != -c_result or s_players != c_players:
        fail("the two copies do not agree on the game")


if __name__ == "__main__":
    main()
