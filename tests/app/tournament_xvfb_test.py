#!/usr/bin/python3
"""Two copies of the real falbrin program, in real windows on an X server, play two whole games
of the world online tournament in a row against a real companion service that the script starts
on loopback, then a third that one of them gives up. Each copy signs in to an account of its own
through the account picture and its window, opens the lobby with the tournament picture and takes
a seat of table 3 (anna seat a, bob seat b); the game server deals, and the two play the game out
by real mouse clicks (xdotool), reading what their tables show the way a screen reader does
(AT-SPI). Seat 1 presses the main button at the start of each deal and sums up after the last
trick; both leave with "Exit to menu", and the lobby that opens again is where they take their
seats for the next game.

After each game both history files hold it as "T" naming both seats (seat 2 first), with results
that are each other's negation and equal to the change of each player's tournament score, and
the service's rating; the service's tournament top ten lists both with their games. In the third
game bob leaves with the pop-up menu's "Exit to menu" during the first deal: his window says "You
lose!", anna's "You won!", and both histories file the forfeit the service booked. With SHOTS
the pictures of docs/screenshots/tournament are taken on the way (a third copy, carl, shows the
lobby with both seats of table 3 taken).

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
        """"Exit to menu" after the game; returns the lobby that opens again."""
        end = time.time() + 20
        while True:
            in_time()
            self.move(*self.place)
            lobby = self.window("dialog", LOBBY)
            if lobby is not None:
                return lobby
            leave = find(self.main(), "push button", "Exit to menu")
            if leave is not None and sensitive(leave):
                click(leave)
            if time.time() > end:
                fail("%s's lobby did not open again after the game; %s" % (self.role,
                                                                           self.shows()))
            time.sleep(0.3)

    def give_up(self):
        """The pop-up menu's "Exit to menu" during a game, and "Yes" to the question. The pop-up
        menu is not in the accessibility tree: it is opened by a right click on the table's top
        edge and its second item ("General score" is the first) chosen by keys."""
        e = extents(self.main())
        self.focus()
        xdotool("mousemove", e.x + e.width // 2, e.y + 5, "click", "3")
        time.sleep(0.5)
        xdotool("key", "Down", "Down", "Return")
        end = time.time() + 10
        while True:
            question = self.window("alert") or self.window("dialog")
            yes = find(question, "push button", "Yes") if question is not None else None
            if yes is not None:
                click(yes)
                return
            if time.time() > end:
                fail("%s: no question before leaving; %s" % (self.role, self.shows()))
            time.sleep(0.2)

    def notice(self, seconds=15):
        """The text of the message this copy shows, once one shows; OK closes it."""
        end = time.time() + seconds
        while time.time() < end:
            for role in ("alert", "dialog"):
                w = self.window(role)
                if w is not None and w.name != LOBBY:
                    text = labels(w)
                    ok = find(w, "push button")
                    if text and ok is not None:
                        click(ok)
                        return text
            time.sleep(0.2)
        fail("%s: no message shown; %s" % (self.role, self.shows()))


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
    """Takes a seat of table 3 once the lobby shows it free (a lobby that opened again after a
    game is read again with its refresh button meanwhile: the seats are freed a moment after)."""
    end = time.time() + 20
    while True:
        button = seat_buttons(lobby, 3)[seat - 1]
        if button.name == "Take the place of" and sensitive(button):
            break
        if time.time() > end:
            fail("%s's seat %d of table 3 is not free: %r" % (copy.role, seat, button.name))
        refresh = find(lobby, "push button", "Refresh")
        if refresh is not None and sensitive(refresh):
            click(refresh)
        time.sleep(1)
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
    set_time_limit(900 if shots else 840)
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
    carl_lobby = copies[2].open_lobby() if shots else None
    lobbies = {anna.nick: anna.open_lobby(), bob.nick: bob.open_lobby()}
    before = {c.nick: (0, 0, 1500) for c in (anna, bob)}
    for game in (1, 2):
        seat_both(anna, bob, lobbies)
        if shots and game == 1:
            shoot_lobby(copies[2], carl_lobby, shots)
        recorded = play_out(anna, bob, service, game, shots and game == 1)
        print("game %d played after %.0f s" % (game, time.time() - started), flush=True)
        for copy in (anna, bob):
            copy.check_no_message()
            lobbies[copy.nick] = copy.leave()
        check_records(build, service, anna, bob, game, before, recorded)
        before = recorded
    # The third game: bob gives it up during the first deal.
    seat_both(anna, bob, lobbies)
    for copy in (anna, bob):
        copy.sit_down()
    for _ in range(4):
        anna.step()
        bob.step()
    bob.give_up()
    for copy, words in ((bob, "You lose!"), (anna, "You won!")):
        text = copy.notice()
        print("%s: %s" % (copy.role, text), flush=True)
        if words not in text:
            fail("%s does not say %r: %s" % (copy.role, words, text))
    if bob.window("dialog", LOBBY) is not None or \
            find(bob.main(), "push button", "New Player") is None:
        fail("bob is not back at the menu after giving the game up; %s" % bob.shows())
    # The menu came back centred on the screen, over anna's table: bob's window goes aside.
    bob.move(*bob.place)
    click(find(anna.leave(), "push button", "Close"))
    recorded = wait_booked(service, (anna, bob), 3)
    check_records(build, service, anna, bob, 3, before, recorded)
    forfeit = recorded["bob"][0] - before["bob"][0]
    if forfeit > -100:
        fail("bob's forfeit cost him %d" % forfeit)
    print("done after %.0f s" % (time.time() - started), flush=True)


def seat_both(anna, bob, lobbies):
    """Anna takes seat a of table 3; bob's lobby shows her there and he takes seat b; the game
    server's first deal closes both lobbies."""
    take_seat(anna, lobbies[anna.nick], 1)
    bob_lobby = lobbies[bob.nick]
    end = time.time() + 20
    while not seat_buttons(bob_lobby, 3)[0].name.startswith("anna : "):
        if time.time() > end:
            fail("bob's lobby does not show anna at seat a: %r" %
                 seat_buttons(bob_lobby, 3)[0].name)
        click(find(bob_lobby, "push button", "Refresh"))
        time.sleep(1)
    take_seat(bob, bob_lobby, 2)
    for copy in (anna, bob):
        end = time.time() + 15
        while copy.window("dialog", LOBBY) is not None:
            if time.time() > end:
                fail("%s's lobby did not close for the game" % copy.role)
            time.sleep(0.2)


def wait_booked(service, copies, games, seconds=20):
    """Each player's (score, games, rating) once the service counts `games` games for both."""
    end = time.time() + seconds
    while True:
        ratings = {c.nick: tour_rating(service, c.nick) for c in copies}
        if all(r is not None and r[1] == games for r in ratings.values()):
            return ratings
        if time.time() > end:
            fail("the service does not count %d games: %s" % (games, ratings))
        time.sleep(0.5)


def play_out(anna, bob, service, game, shots):
    """Plays a game out; the service's (score, games, rating) per nick once it booked it."""
    for copy in (anna, bob):
        copy.sit_down()
    steps = 0
    ratings = None
    last_read = 0
    game_end = time.time() + GAME_LIMIT_S
    while True:
        if time.time() > game_end:
            fail("the service has no game %d after %d s (%s); %s; %s" %
                 (game, GAME_LIMIT_S, ratings, anna.shows(), bob.shows()))
        anna.step()
        bob.step()
        steps += 1
        if shots and steps == 8:
            shoot_table(anna, shots)
        # Now and then: no notice of an early end, and whether the service has the game (seat
        # 1's sum-up sends the two results to the game server; both players then count it).
        if time.time() - last_read > 2:
            last_read = time.time()
            for copy in (anna, bob):
                copy.check_no_message()
            ratings = {c.nick: tour_rating(service, c.nick) for c in (anna, bob)}
            if all(r is not None and r[1] == game for r in ratings.values()):
                print("game %d: %d steps" % (game, steps), flush=True)
                return ratings


def check_records(build, service, anna, bob, game, before, recorded):
    """Each history has `game` entries; the last is of kind "T" naming seat 2 and seat 1, its
    result the change of the tournament score and its rating the service's."""
    results = {}
    for copy in (anna, bob):
        entries = history_fields(build, copy.folder)
        if len(entries) != game:
            fail("%s: %d history entries after game %d" % (copy.role, len(entries), game))
        # The newest entry is the last.
        newest = entries[-1]
        players, result, rating, kind = newest[2], int(newest[4]), newest[5], newest[6]
        print("%s: %s %d %s %s" % (copy.role, players, result, rating, kind), flush=True)
        score, games, service_rating = recorded[copy.nick]
        change = score - before[copy.nick][0]
        if kind != "T" or players != "bob/anna":
            fail("%s: the history entry is %s %s" % (copy.role, kind, players))
        if result != change or float(rating.replace(",", ".")) != service_rating:
            fail("%s: the history has %d %s, the service %d (from %d) %d" %
                 (copy.role, result, rating, score, before[copy.nick][0], service_rating))
        results[copy.nick] = result
    if results["anna"] != -results["bob"]:
        fail("the results do not cancel out: %s" % results)
    # Elo: the winner gains what the loser loses.
    a, b = recorded["anna"][2], recorded["bob"][2]
    if a + b != 3000:
        fail("the ratings %d / %d do not add up to 3000" % (a, b))
    if results["anna"] != 0 and (a > before["anna"][2]) != (results["anna"] > 0):
        fail("anna's rating %d -> %d does not follow her result %d" %
             (before["anna"][2], a, results["anna"]))
    # The tournament top ten by score: both, with their games, the leader above.
    rows = top_ten(service)
    print("top ten: %s" % rows, flush=True)
    for nick in ("anna", "bob"):
        if nick not in rows or rows[nick][1:] != recorded[nick]:
            fail("the top ten has %s for %s, the service %s" % (rows.get(nick), nick,
                                                               recorded[nick]))
    leader = "anna" if recorded["anna"][0] > recorded["bob"][0] else "bob"
    if recorded["anna"][0] != recorded["bob"][0] and rows[leader][0] != 1:
        fail("the leader %s is not first: %s" % (leader, rows))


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
