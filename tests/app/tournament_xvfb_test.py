#!/usr/bin/python3
"""Two copies of the real falbrin program, in real windows on an X server, play a whole game of
the world online tournament against a real companion service that the script starts on loopback.
Each copy signs in to an account of its own through the account picture and its window, opens
the lobby with the tournament picture and takes a seat of table 3 (anna seat a, bob seat b); the
game server deals, and the two play the game out by real mouse clicks (xdotool), reading what
their tables show the way a screen reader does (AT-SPI). Seat 1 presses the main button at the
start of each deal and sums up after the last trick; both leave with "Exit to menu" and close
the lobby that opens again.

Afterwards both history files hold the game as "T" naming both seats (seat 2 first), with results
that are each other's negation and equal to each player's tournament score, and the service's
rating; the service's tournament top ten lists both with one game each. With SHOTS the pictures
of docs/screenshots/tournament are taken on the way (a third copy, carl, shows the lobby with
both seats of table 3 taken).

Run under an X server with a session bus:
  xvfb-run -a -s "-screen 0 1600x1050x24" dbus-run-session -- \
      /usr/bin/python3 tests/app/tournament_xvfb_test.py BUILD_DIR [SHOTS]
"""
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb_copies import (MAIN_CAPTIONS, Copy, Service, click, extents, fail,  # noqa: E402
                         find, find_all, find_described, history_fields, in_time, labels,
                         play_random_card, program_folder, sensitive, set_time_limit, shot,
                         showing, start_accessibility_bus, xdotool)

PASSWORD = "secret1"
LOBBY = "WORLD ONLINE TOURNAMENT"
# How long a whole game may take with both copies' clicks (about three minutes at the fastest
# speed, most of it the table's own pauses).
GAME_LIMIT_S = 330
# Notices that end a game early: none may show in a game played out.
EARLY_ENDS = ("interrupted", "time is up", "Lost connection", "You lose", "You won")


class TourCopy(Copy):
    def __init__(self, build, root, nick, service):
        super().__init__(program_folder(build, root, nick, lambda lines: None), nick,
                         service.base)
        self.nick = nick

    def check_no_message(self):
        self.fail_on_notice(EARLY_ENDS, "the game ended early")

    def open_lobby(self):
        click(self.side_icon("Online-Tournament"))
        return self.wait_window("dialog", LOBBY)

    def sit_down(self):
        """The table's buttons and the own hand, found once: the table keeps them for the game,
        and reading the whole window at every step would be slow."""
        main = self.main()
        self.buttons = find_all(main, "push button", hidden_too=True)
        self.hand = find(main, "list", "Your hand")
        if self.hand is None:
            fail("%s: no hand on the table" % self.role)

    def step(self):
        """One action of this copy's player at the table: the main button when it is offered,
        else a card of the own hand (the table takes it only when it is this seat's turn)."""
        for b in self.buttons:
            if b.name in MAIN_CAPTIONS and showing(b) and sensitive(b):
                click(b)
                return
        play_random_card(self.hand)

    def shows(self):
        """What the copy shows: its windows and the buttons that can be pressed, for a failure's
        reader."""
        windows = [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]
        shown = ["%s %r" % (w.getRoleName(), w.name) for w in windows
                 if w is not None and showing(w)]
        main = self.main()
        buttons = [b.name for b in find_all(main, "push button") if sensitive(b)]
        return "%s: windows %s, buttons %s, %s" % (self.role, shown, buttons, labels(main)[:200])

    def leave(self):
        """"Exit to menu" after the game; the lobby opens again and is closed."""
        end = time.time() + 20
        while True:
            in_time()
            self.move(*self.place)
            lobby = self.window("dialog", LOBBY)
            if lobby is not None:
                close = find(lobby, "push button", "Close")
                if close is not None and sensitive(close):
                    click(close)
            elif find(self.main(), "push button", "New Player") is not None:
                return
            else:
                leave = find(self.main(), "push button", "Exit to menu")
                if leave is not None and sensitive(leave):
                    click(leave)
            if time.time() > end:
                fail("%s did not come back to the menu through the lobby; %s" %
                     (self.role, self.shows()))
            time.sleep(0.3)


def seat_buttons(lobby, table):
    """The two seat buttons of a table in the lobby: those right under its caption, left first."""
    caption = find(lobby, "label", "Table \u2116 %d" % table)
    if caption is None:
        fail("no table %d in the lobby: %s" % (table, labels(lobby)))
    c = extents(caption)
    under = [b for b in find_all(lobby, "push button")
             if c.x <= extents(b).x < c.x + c.width and 0 <= extents(b).y - (c.y + c.height) < 10]
    if len(under) != 2:
        fail("table %d has %d seat buttons" % (table, len(under)))
    return sorted(under, key=lambda b: extents(b).x)


def wait_caption(node, test, what, seconds=15):
    end = time.time() + seconds
    while not test(node.name):
        if time.time() > end:
            fail("waited for %s; the button reads %r" % (what, node.name))
        time.sleep(0.2)


def take_seat(copy, lobby, seat):
    button = seat_buttons(lobby, 3)[seat - 1]
    wait_caption(button, lambda name: name == "Take the place of" and sensitive(button),
                 "%s's seat %d of table 3 to be free" % (copy.role, seat))
    click(button)


def tour_rating(service, nick):
    """The player's tournament score, games and rating as the service has them."""
    reply = service.post("/tournament", "readrating38=0&nick=" + nick)
    if not reply.startswith("$"):
        return None
    score, games, rating = reply[1:].split()[:3]
    return int(score), int(games), int(rating)


def top_ten(service):
    """The tournament top ten by score: {nick: (place, score, games, rating)}."""
    reply = service.post("/tournament", "top10s38=0&nick=z")
    rows = {}
    for record in reply.split("$")[1:]:
        words = record.rstrip("*").split()
        if len(words) >= 5:
            rows[words[1]] = (int(words[0]), int(words[2]), int(words[3]), int(words[4]))
    return rows


def main():
    build = os.path.abspath(sys.argv[1])
    shots = os.path.abspath(sys.argv[2]) if len(sys.argv) > 2 else None
    set_time_limit(480 if shots else 420)
    random.seed(1)
    root = tempfile.mkdtemp(prefix="falbrin-tour-xvfb-")
    bus = start_accessibility_bus()
    service = Service(build, root)
    copies = []
    ok = False
    try:
        for nick in ("anna", "bob", "carl") if shots else ("anna", "bob"):
            service.register(nick, PASSWORD)
            copies.append(TourCopy(build, root, nick, service))
        play(build, service, copies, shots)
        ok = True
    finally:
        for copy in copies:
            copy.stop()
        service.stop()
        bus.kill()
        if not ok:
            print("service log:\n" + "".join(open(service.log).readlines()[-30:]), flush=True)
    shutil.rmtree(root, ignore_errors=True)
    print("ok", flush=True)


def play(build, service, copies, shots):
    started = time.time()
    anna, bob = copies[0], copies[1]
    places = ((0, 0), (800, 0), (420, 520))
    for copy, (left, top) in zip(copies, places):
        copy.start(left, top)
    for copy in copies:
        copy.sign_in(copy.nick, PASSWORD)
    if shots:
        carl = copies[2]
        carl_lobby = carl.open_lobby()
    # Anna takes seat a of table 3; bob's lobby shows her there and he takes seat b.
    take_seat(anna, anna.open_lobby(), 1)
    bob_lobby = bob.open_lobby()
    wait_caption(seat_buttons(bob_lobby, 3)[0], lambda name: name == "anna : 0",
                 "anna at seat a in bob's lobby")
    take_seat(bob, bob_lobby, 2)
    # The game server's first deal closes both lobbies.
    for copy in (anna, bob):
        end = time.time() + 15
        while copy.window("dialog", LOBBY) is not None:
            if time.time() > end:
                fail("%s's lobby did not close for the game" % copy.role)
            time.sleep(0.2)
    print("seated after %.0f s" % (time.time() - started), flush=True)
    if shots:
        shoot_lobby(carl, carl_lobby, shots)

    for copy in (anna, bob):
        copy.sit_down()
    steps = 0
    recorded = None
    ratings = None
    last_read = 0
    game_end = time.time() + GAME_LIMIT_S
    while recorded is None:
        if time.time() > game_end:
            fail("the service has no game after %d s (%s); %s; %s" %
                 (GAME_LIMIT_S, ratings, anna.shows(), bob.shows()))
        anna.step()
        bob.step()
        steps += 1
        if shots and steps == 8:
            shoot_table(anna, shots)
        # Now and then: no notice of an early end, and whether the service has the game (seat
        # 1's sum-up sends the two results to the game server; both players then count one game).
        if time.time() - last_read > 2:
            last_read = time.time()
            for copy in (anna, bob):
                copy.check_no_message()
            ratings = {c.nick: tour_rating(service, c.nick) for c in (anna, bob)}
            if all(r is not None and r[1] == 1 for r in ratings.values()):
                recorded = ratings
    print("played in %d steps, %.0f s" % (steps, time.time() - started), flush=True)
    for copy in (anna, bob):
        copy.check_no_message()
        copy.leave()
    check_records(build, service, anna, bob, recorded)
    print("done after %.0f s" % (time.time() - started), flush=True)


def check_records(build, service, anna, bob, recorded):
    # The history: one entry of kind "T" naming seat 2 and seat 1, its result the change of the
    # tournament score and its rating the service's.
    results = {}
    for copy in (anna, bob):
        entries = history_fields(build, copy.folder)
        if len(entries) != 1:
            fail("%s: %d history entries" % (copy.role, len(entries)))
        players, result, rating, kind = entries[0][2], int(entries[0][4]), entries[0][5], \
            entries[0][6]
        print("%s: %s %d %s %s" % (copy.role, players, result, rating, kind), flush=True)
        score, games, service_rating = recorded[copy.nick]
        if kind != "T" or players != "bob/anna":
            fail("%s: the history entry is %s %s" % (copy.role, kind, players))
        if result != score or float(rating.replace(",", ".")) != service_rating:
            fail("%s: the history has %d %s, the service %d %d" %
                 (copy.role, result, rating, score, service_rating))
        results[copy.nick] = result
    if results["anna"] != -results["bob"]:
        fail("the results do not cancel out: %s" % results)
    # Elo from 1500: the winner gains what the loser loses.
    a, b = recorded["anna"][2], recorded["bob"][2]
    if a + b != 3000 or (results["anna"] > 0) != (a > 1500) or (results["anna"] < 0) != (a < 1500):
        fail("the ratings %d / %d do not follow the results %s" % (a, b, results))
    # The tournament top ten by score: both, one game each, the winner above.
    rows = top_ten(service)
    print("top ten: %s" % rows, flush=True)
    for nick in ("anna", "bob"):
        score, games, rating = recorded[nick]
        if nick not in rows or rows[nick][1:] != (score, games, rating):
            fail("the top ten has %s for %s, the service %s" % (rows.get(nick), nick,
                                                               recorded[nick]))
    winner = "anna" if results["anna"] > 0 else "bob"
    if results[winner] != 0 and rows[winner][0] != 1:
        fail("the winner %s is not first: %s" % (winner, rows))


def shoot_lobby(carl, lobby, shots):
    """Carl's lobby once it reads both seats of table 3 taken (its refresh button reads again)."""
    end = time.time() + 20
    while True:
        a, b = seat_buttons(lobby, 3)
        if a.name.startswith("anna") and b.name.startswith("bob"):
            break
        if time.time() > end:
            fail("carl's lobby does not show both seats taken: %r %r" % (a.name, b.name))
        click(find(lobby, "push button", "Refresh"))
        time.sleep(1)
    time.sleep(0.5)
    shot(lobby, os.path.join(shots, "lobby-both-seats.png"))
    click(find(lobby, "push button", "Close"))


def shoot_table(anna, shots):
    """Anna's table with the move clocks, then the balloon of bob's name plate (the upper one):
    his picture, as the mouse resting on the plate shows it."""
    main = anna.main()
    shot(main, os.path.join(shots, "deal-online-table.png"))
    plates = sorted(find_described(main, "label", "Name plate"), key=lambda p: extents(p).y)
    if not plates:
        fail("anna's table has no name plates")
    e = extents(plates[0])
    anna.focus()
    xdotool("mousemove", e.x + e.width // 2, e.y + e.height // 2)
    time.sleep(0.3)
    xdotool("mousemove", e.x + e.width // 2 + 2, e.y + e.height // 2)
    time.sleep(2.0)
    shot(main, os.path.join(shots, "balloon-player-picture.png"))


if __name__ == "__main__":
    main()
