#!/usr/bin/env python3
"""falbrin-cli tourney against itself at the real falbrin-service, and through a proxy that plays
a faulty game server.

- Whole games on two tables at once: at each table the two seats print the same deal and game
  lines (own and other swapped), both end with 0, both seats are free again afterwards, and the
  service booked every game for both players with scores that sum to 0.
- A seat dropping after the Nth record it was sent, for N across a whole game: the other seat
  prints "Player ... interrupted the game!" and "You won!" and ends with 0 (or finishes the game
  normally when the drop came after its end); the dropped seat reports the lost server.
- A seat whose opponent's time runs out (a scripted seat that sends "TOut"): "time is up!" and
  "You won!".
- A game server that floods (megabytes of records) drops the connection without the program
  growing; one that stalls in the middle of a record leaves the program awake: SIGTERM makes it
  leave its seat at once.
- The game server dying mid-game: both seats report the lost server and end with 1.

Everything listens on 127.0.0.1 only; every process is started and ended here, within a time
limit.

usage: tourney_cli_test.py FALBRIN-CLI FALBRIN-SERVICE [GAMES]
"""
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

CLI = sys.argv[1]
SERVICE = sys.argv[2]
GAMES = int(sys.argv[3]) if len(sys.argv) > 3 else 100
LOOPBACK = "127.0.0.1"
PROCESS_SECONDS = 120
RECORD = 20
DEAL = 323
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


class Service:
    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="falbrin-tourney-")
        self.log = open(os.path.join(self.folder, "service.log"), "wb")
        self.process = subprocess.Popen(
            [SERVICE, "serve", "--listen", LOOPBACK + ":0", "--tables-port", "0", "--data",
             os.path.join(self.folder, "data"), "--no-rate-limits", "--sync", "normal"],
            stdout=subprocess.PIPE, stderr=self.log, stdin=subprocess.DEVNULL)
        self.tables = 0
        self.url = None
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline and self.url is None:
            line = self.process.stdout.readline().decode()
            if not line:
                break
            if line.startswith("game server on"):
                self.tables = int(line.rsplit(":", 1)[1])
            if line.startswith("listening on"):
                self.url = "http://" + line.split()[-1]

    def table_port(self, table):
        return self.tables + table - 1

    def stop(self, kill=False):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL if kill else signal.SIGTERM)
            self.process.wait(timeout=20)
        self.log.close()

    def remove(self):
        shutil.rmtree(self.folder, ignore_errors=True)


def cli(*args):
    return subprocess.run([CLI, *args], capture_output=True, timeout=60, text=True)


def register(service, nick):
    run = cli("web", "--service", service.url, "RegisterAccount", "nick=" + nick, "pw=secret",
              "city=Riga", "country1=1-001", "country2=Latvia", "sex=M", "email=a@b.c",
              "dater=13.12.2026", "R01=#", "R02=#", "R03=#", "R04=0", "R05=0", "R06=0")
    return run.stdout.strip() == "result=0"


def take_seat(service, table, seat, nick):
    s = str(seat)
    run = cli("web", "--service", service.url, "SetSeat", "seat=" + s, "gid=38", "num=%d" % table,
              "can=1", "nick" + s + "=" + nick, "score" + s + "=0", "kon" + s + "=0",
              "rating" + s + "=0", "country" + s + "=1-001", "city" + s + "=Riga",
              "sex" + s + "=M", "ip" + s + "=#")
    return run.returncode == 0 and wait_for_seat(service, table, seat, nick)


def standing(service, nick):
    """(score, games) as the service has booked them."""
    run = cli("web", "--service", service.url, "ReadTourRating", "nick=" + nick)
    fields = dict(line.split("=", 1) for line in run.stdout.splitlines() if "=" in line)
    return int(fields.get("score", 0)), int(fields.get("kon", 0))


def seat_nick(service, table, seat):
    run = cli("web", "--service", service.url, "ReadTables", "gid=38")
    for line in run.stdout.splitlines():
        if line.startswith("%d.nick%d=" % (table, seat)):
            return line.split("=", 1)[1]
    return None


def tourney(service, nick, table, *args):
    out, err = tempfile.TemporaryFile(), tempfile.TemporaryFile()
    process = subprocess.Popen([CLI, "tourney", "--service", service.url, "--nick", nick,
                                "--pw", "secret", "--table", str(table), *args],
                               stdout=out, stderr=err, stdin=subprocess.DEVNULL)
    process.files = (out, err)
    process.peak_kib = 0
    threading.Thread(target=watch_memory, args=(process,), daemon=True).start()
    return process


def watch_memory(process):
    path = "/proc/%d/status" % process.pid
    while process.poll() is None:
        try:
            with open(path) as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        process.peak_kib = max(process.peak_kib, int(line.split()[1]))
        except OSError:
            return
        time.sleep(0.005)


def finish(process, seconds=PROCESS_SECONDS):
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    texts = []
    for f in process.files:
        f.seek(0)
        texts.append(f.read().decode("utf-8", "replace"))
        f.close()
    # Under the sanitizers a fault may end the program with the very status a test expects.
    if "Sanitizer" in texts[1] or "runtime error:" in texts[1]:
        check(False, "a sanitizer report: " + texts[1][:300])
    return process.returncode, texts[0], texts[1]


def wait_for_seat(service, table, seat, nick):
    for _ in range(500):
        if seat_nick(service, table, seat) == nick:
            return True
        time.sleep(0.02)
    return False


def swapped(lines):
    return [re.sub(r"own=(-?\d+) other=(-?\d+)", r"own=\2 other=\1", line) for line in lines]


def totals(out):
    return [line for line in out.splitlines() if re.match(r"(deal|game) \d+: ", line)]


class Proxy:
    """Stands between one seat and the game server. behaviour(proxy, to_seat_bytes) may cut,
    flood or stall what goes to the seat; records to the seat are counted."""

    def __init__(self, server_port, drop_after=None, flood_after=None, stall_after=None):
        self.listener = socket.socket()
        self.listener.bind((LOOPBACK, 0))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.server_port = server_port
        self.drop_after = drop_after
        self.flood_after = flood_after
        self.stall_after = stall_after
        self.records = 0
        self.from_seat = b""
        threading.Thread(target=self.run, daemon=True).start()

    def run(self):
        self.listener.settimeout(60)
        try:
            seat, _ = self.listener.accept()
        except OSError:
            return
        server = socket.create_connection((LOOPBACK, self.server_port), timeout=60)
        threading.Thread(target=self.upstream, args=(seat, server), daemon=True).start()
        pending = b""
        try:
            while True:
                chunk = server.recv(65536)
                if not chunk:
                    break
                pending += chunk
                while pending:
                    size = DEAL if pending[:1] == b"b" else RECORD
                    if len(pending) < size:
                        break
                    record, pending = pending[:size], pending[size:]
                    if self.records == self.stall_after:
                        seat.sendall(record[:RECORD - 1])  # half a record, then nothing
                        time.sleep(60)
                        return
                    seat.sendall(record)
                    self.records += 1
                    if self.records == self.drop_after:
                        raise ConnectionAbortedError
                    if self.records == self.flood_after:
                        flood = (b"sflood" + b"#" * 13 + b"1") * 3276
                        for _ in range(64):
                            seat.sendall(flood)
        except OSError:
            pass
        finally:
            for s in (seat, server):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
                s.close()

    def upstream(self, seat, server):
        try:
            while True:
                chunk = seat.recv(65536)
                if not chunk:
                    break
                self.from_seat += chunk
                server.sendall(chunk)
        except OSError:
            pass
        for s in (seat, server):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


# --- The tests ---------------------------------------------------------------------------------

def errors_and_waiting(service):
    run = cli("tourney", "--service", service.url, "--nick", "ann", "--pw", "secret")
    check(run.returncode == 2 and run.stderr.startswith("error: "), "no table: usage, status 2")
    run = cli("tourney", "--service", service.url, "--nick", "ann", "--pw", "wrong", "--table", "8")
    check(run.returncode == 1 and "cannot sign in" in run.stderr, "a wrong password: status 1")
    # Seat 1 waits for an opponent; a second player who asks for seat 1 is refused.
    waiting = tourney(service, "ann", 8, "--games", "1")
    check(wait_for_seat(service, 8, 1, "ann"), "the first player takes seat 1 and waits")
    run = cli("tourney", "--service", service.url, "--nick", "bob", "--pw", "secret", "--table",
              "8", "--seat", "1")
    check(run.returncode == 1 and "the seat is taken" in run.stderr, "seat 1 taken: status 1")
    # SIGTERM while waiting: the seat is given up.
    waiting.send_signal(signal.SIGTERM)
    status, out, err = finish(waiting, 10)
    check(status == 0 and seat_nick(service, 8, 1) == "X",
          "SIGTERM while waiting leaves the seat (%s %s)" % (status, err.strip()))


def whole_games(service, games):
    per_table = games // 2
    started = time.monotonic()
    seats = []
    nicks = {1: ("ann", "bob"), 2: ("cid", "dan")}
    for table, (first, second), extra in ((1, nicks[1], ()), (2, nicks[2], ("--random",))):
        one = tourney(service, first, table, "--games", str(per_table), "--seed", str(table))
        wait_for_seat(service, table, 1, first)
        two = tourney(service, second, table, "--games", str(per_table), "--seed", str(table + 10),
                      *extra)
        seats.append((table, one, two))
    for table, one, two in seats:
        s1, out1, err1 = finish(one)
        s2, out2, err2 = finish(two)
        what = "table %d, %d games" % (table, per_table)
        check(s1 == 0 and s2 == 0, "%s: both seats end with 0 (%s %s / %s %s)" %
              (what, s1, err1.strip()[:200], s2, err2.strip()[:200]))
        check(totals(out1) == swapped(totals(out2)) and len(totals(out1)) > per_table,
              "%s: every deal and game line agrees at both seats" % what)
        games_seen = [line for line in totals(out1) if line.startswith("game ")]
        check(len(games_seen) == per_table, "%s: %d game lines" % (what, len(games_seen)))
        check(out1.startswith("seat 1 at table %d" % table) and
              out2.startswith("seat 2 at table %d" % table), "%s: seat 1, then seat 2" % what)
        check(seat_nick(service, table, 1) == "X" and seat_nick(service, table, 2) == "X",
              "%s: both seats are free afterwards" % what)
        (score1, games1), (score2, games2) = standing(service, nicks[table][0]), standing(service, nicks[table][1])
        check(games1 == per_table and games2 == per_table and score1 + score2 == 0,
              "%s: the service booked %d and %d games, scores %d and %d" %
              (what, games1, games2, score1, score2))
    print("     %d games on two tables took %.1f s" % (per_table * 2, time.monotonic() - started))


def game_with_proxy(service, table, proxy_args, one_args=(), two_args=()):
    """Seat 1 plays directly, seat 2 through a proxy; both play one game."""
    one = tourney(service, "ann", table, "--games", "1", "--seed", "5", *one_args)
    wait_for_seat(service, table, 1, "ann")
    proxy = Proxy(service.table_port(table), **proxy_args)
    two = tourney(service, "bob", table, "--games", "1", "--seed", "6", "--game-server",
                  "%s:%d" % (LOOPBACK, proxy.port), *two_args)
    return one, two, proxy


def drops_at_any_record(service):
    # How many records a whole game sends to seat 2.
    one, two, proxy = game_with_proxy(service, 3, {})
    s1, out1, _ = finish(one)
    s2, out2, _ = finish(two)
    total = proxy.records
    check(s1 == 0 and s2 == 0 and total > 50, "a game through the proxy: %d records" % total)
    bad = []
    points = sorted(set([1, 2, 3, total - 2, total - 1, total] + list(range(4, total, max(1, total // 12)))))
    for n in points:
        one, two, proxy = game_with_proxy(service, 3, {"drop_after": n})
        s1, out1, err1 = finish(one)
        s2, out2, err2 = finish(two)
        interrupted = "notice: Player bob interrupted the game!" in out1 and "notice: You won!" in out1
        finished = any(line.startswith("game 1:") for line in out1.splitlines())
        if s1 != 0 or interrupted == finished:
            bad.append((n, "seat 1", s1, out1.splitlines()[-2:], err1.strip()))
        if not finished and (s2 != 1 or "lost connection" not in err2):
            bad.append((n, "seat 2", s2, err2.strip()))
        # The game server frees a dropped game's seats a moment after booking it.
        if not (wait_for_seat(service, 3, 1, "X") and wait_for_seat(service, 3, 2, "X")):
            bad.append((n, "a seat stays taken"))
    check(not bad, "seat 2 drops after record 1..%d (%d points): %s" %
          (total, len(points), bad[:3] or "seat 1 wins or had finished"))


def opponent_time_up(service):
    table = 4
    one = tourney(service, "ann", table, "--games", "1", "--seed", "7")
    wait_for_seat(service, table, 1, "ann")
    check(take_seat(service, table, 2, "bob"), "a scripted seat 2 takes its seat")
    with socket.create_connection((LOOPBACK, service.table_port(table)), timeout=30) as sock:
        sock.sendall(b"connect2" + b"#" * 11 + b"2")
        got = b""
        while len(got) < DEAL:
            chunk = sock.recv(65536)
            if not chunk:
                break
            got += chunk
        sock.sendall(b"TOut" + b"#" * 15 + b"2")
        status, out, err = finish(one, 30)
    check(status == 0 and "notice: Player " in out and "time is up!" in out and
          "notice: You won!" in out,
          "the other seat's time runs out: seat 1 wins (%s %s)" % (status, out.strip()[-120:]))


def flood_and_stall(service):
    one, two, proxy = game_with_proxy(service, 5, {"flood_after": 4})
    s2, out2, err2 = finish(two, 30)
    s1, out1, _ = finish(one, 30)
    check(s2 == 1 and "dropped the game server" in err2 and "Lost connection" in out2,
          "a flooding server is dropped (%s %s)" % (s2, err2.strip()))
    # The other seat played the same short game without the flood: the flooded one may not hold
    # much more (the flood is 4 MiB; it is read 64 KiB at a time and dropped).
    check(0 < two.peak_kib < one.peak_kib + 8 * 1024,
          "... and the program stays small: %d KiB at most, %d KiB without the flood" %
          (two.peak_kib, one.peak_kib))
    check(s1 == 0 and "interrupted the game!" in out1, "... and the other seat wins")

    one, two, proxy = game_with_proxy(service, 6, {"stall_after": 6})
    time.sleep(2)
    stopped = time.monotonic()
    two.send_signal(signal.SIGTERM)
    s2, out2, err2 = finish(two, 10)
    seconds = time.monotonic() - stopped
    s1, out1, _ = finish(one, 30)
    check(s2 == 0 and seconds < 3, "a server that stalls mid-record: SIGTERM ends the seat in "
          "%.1f s (%s %s)" % (seconds, s2, err2.strip()))
    check(b"disA" in proxy.from_seat, "... which leaves its seat at the game server")
    check(seat_nick(service, 6, 2) == "X", "... and at the service")
    check(s1 == 0 and "interrupted the game!" in out1, "... and the other seat wins")


def server_dies(service):
    table = 7
    one = tourney(service, "ann", table, "--games", "50", "--seed", "8")
    wait_for_seat(service, table, 1, "ann")
    two = tourney(service, "bob", table, "--games", "50", "--seed", "9")
    # Kill the service once a deal has been played.
    for _ in range(500):
        one.files[0].seek(0)
        if b"deal 1:" in one.files[0].read():
            break
        time.sleep(0.01)
    service.stop(kill=True)
    for name, process in (("seat 1", one), ("seat 2", two)):
        status, out, err = finish(process, 30)
        # Between two games the seat is taken again first: a dead service refuses that.
        check(status == 1 and ("lost connection" in err or "cannot connect" in err or
                               "cannot take the seat" in err),
              "the game server dies: %s ends with 1 (%s)" % (name, err.strip()[:160]))


def main():
    service = Service()
    try:
        check(service.url is not None and service.tables > 0, "the service starts")
        check(all(register(service, nick) for nick in ("ann", "bob", "cid", "dan")),
              "four accounts")
        for part in (lambda: errors_and_waiting(service), lambda: whole_games(service, GAMES), lambda: drops_at_any_record(service),
                     lambda: opponent_time_up(service), lambda: flood_and_stall(service),
                     lambda: server_dies(service)):
            started = time.monotonic()
            part()
            print("     (%.1f s)" % (time.monotonic() - started), flush=True)
    finally:
        service.stop(kill=True)
        service.remove()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
