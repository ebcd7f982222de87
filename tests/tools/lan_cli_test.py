#!/usr/bin/env python3
"""falbrin-cli lan host against lan join over loopback, and against a scripted fake peer.

- Whole games: after every deal and game both sides print the same totals, own and other swapped,
  and both end with status 0.
- A peer that goes away after its 1st, 2nd, ... message (a fake peer that replays a recorded
  conversation up to that message and closes, in both roles) leaves the other side with
  "error: connection lost" and status 1 while a game runs, status 0 after a finished game.
- A refused handshake, or garbage before the handshake, keeps the host waiting for the next client.
- Garbage and 32 MiB without a known message after the handshake: the peer is dropped
  (status 1), and the program holds no more of it than its caps.
- A peer that takes one read as one message (no framing) reads the host's reply, its deal and
  its opening of play as three messages: the host pauses between messages such a peer cannot
  split. Everywhere else the two sides are copies of falbrin-cli, which frame what they read,
  and run with --pause 0.

Everything listens on 127.0.0.1 only; every process is started and ended here, each within a
time limit.

usage: lan_cli_test.py FALBRIN-CLI [GAMES]
"""
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

CLI = sys.argv[1]
GAMES = int(sys.argv[2]) if len(sys.argv) > 2 else 200
LOOPBACK = "127.0.0.1"
PROCESS_SECONDS = 120  # no run here takes near this long; a hang ends as a failure
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def free_port():
    with socket.socket() as s:
        s.bind((LOOPBACK, 0))
        return s.getsockname()[1]


def start(*args, pause="0"):
    # Output goes to files, so that a talkative run never waits on a full pipe.
    out, err = tempfile.TemporaryFile(), tempfile.TemporaryFile()
    # pause None leaves the program's own pause between messages.
    paced = ["--pause", pause] if pause is not None else []
    process = subprocess.Popen([CLI, "lan", *args, *paced], stdout=out, stderr=err,
                               stdin=subprocess.DEVNULL)
    process.files = (out, err)
    process.peak_kib = 0
    threading.Thread(target=watch_memory, args=(process,), daemon=True).start()
    return process


def watch_memory(process):
    """Keeps the highest resident memory the program itself reached (VmHWM, counted from its own
    start, unlike the rusage of a child, which includes this script's memory before exec)."""
    path = "/proc/%d/status" % process.pid
    while process.returncode is None:
        try:
            with open(path) as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        process.peak_kib = max(process.peak_kib, int(line.split()[1]))
        except OSError:
            return
        time.sleep(0.002)


def finish(process):
    """Waits for the process within the limit; (status, stdout, stderr)."""
    deadline = time.monotonic() + PROCESS_SECONDS
    while True:
        pid, status = os.waitpid(process.pid, os.WNOHANG)
        if pid != 0:
            break
        if time.monotonic() > deadline:
            process.kill()
            pid, status = os.waitpid(process.pid, 0)
            break
        time.sleep(0.01)
    process.returncode = os.waitstatus_to_exitcode(status)
    texts = []
    for f in process.files:
        f.seek(0)
        texts.append(f.read().decode("utf-8", "replace"))
        f.close()
    return process.returncode, texts[0], texts[1]


def start_host(port, *args, pause="0"):
    host = start("host", "--address", LOOPBACK, "--port", str(port), *args, pause=pause)
    # The host listens once its socket takes connections.
    for _ in range(500):
        if os.path.exists("/proc/net/tcp") and listening(port):
            return host
        time.sleep(0.01)
    return host


def listening(port):
    wanted = ":%04X" % port
    with open("/proc/net/tcp") as table:
        return any(line.split()[1].endswith(wanted) and line.split()[3] == "0A"
                   for line in table.readlines()[1:])


def swapped(lines):
    return [re.sub(r"own=(-?\d+) other=(-?\d+)", r"own=\2 other=\1", line) for line in lines]


def totals(out):
    return [line for line in out.splitlines() if re.match(r"(deal|game) \d+: ", line)]


# --- Recorded conversations -------------------------------------------------------------------

def unescape(text):
    out = bytearray()
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1]
            if nxt == "x":
                out.append(int(text[i + 2:i + 4], 16))
                i += 4
                continue
            out += {"n": b"\n", "r": b"\r", "t": b"\t", "\\": b"\\"}[nxt]
            i += 2
            continue
        out += c.encode("latin-1")
        i += 1
    return bytes(out)


def conversation(log):
    """The --log lines of one side: ("send", bytes) and ("recv", bytes) in its order."""
    steps = []
    for line in log.splitlines():
        if line.startswith("> "):
            steps.append(("send", unescape(line[2:])))
        elif line.startswith("< "):
            steps.append(("recv", unescape(line[2:])))
    return steps


def replay(sock, steps, messages):
    """Plays one side's part up to its given number of sent messages, then closes: before each
    message it waits for every byte the side had received before it."""
    sock.settimeout(30)
    # Each message goes out at once, as the program sends them.
    sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    expected = 0
    received = 0
    sent = 0
    for kind, data in steps:
        if kind == "recv":
            expected += len(data)
            continue
        if sent == messages:
            break
        while received < expected:
            chunk = sock.recv(65536)
            if not chunk:
                break
            received += len(chunk)
        sock.sendall(data)
        sent += 1
    sock.close()


def fake_client(port, steps, messages):
    with socket.create_connection((LOOPBACK, port), timeout=30) as sock:
        replay(sock, steps, messages)


def fake_host(steps, messages, join_args):
    with socket.socket() as server:
        server.bind((LOOPBACK, 0))
        server.listen(1)
        server.settimeout(30)
        joiner = start("join", "--port", str(server.getsockname()[1]), *join_args)
        sock, _ = server.accept()
        replay(sock, steps, messages)
    return finish(joiner)


def sent_count(steps):
    return sum(1 for kind, _ in steps if kind == "send")


# --- The tests ---------------------------------------------------------------------------------

def whole_games(games, seed, host_args=(), join_args=()):
    port = free_port()
    started = time.monotonic()
    host = start_host(port, "--seed", str(seed), "--games", str(games), *host_args)
    join = start("join", "--port", str(port), *join_args)
    join_status, join_out, join_err = finish(join)
    host_status, host_out, host_err = finish(host)
    seconds = time.monotonic() - started
    what = "%d games, seed %d %s %s" % (games, seed, " ".join(host_args), " ".join(join_args))
    check(host_status == 0 and join_status == 0,
          "%s: both end with 0 (host %s %s, join %s %s)" % (what, host_status, host_err.strip(),
                                                            join_status, join_err.strip()))
    check(totals(host_out) == swapped(totals(join_out)) and len(totals(host_out)) > games,
          "%s: every deal and game line agrees, own and other swapped" % what)
    games_seen = [line for line in totals(host_out) if line.startswith("game ")]
    check(len(games_seen) == games, "%s: %d game lines" % (what, len(games_seen)))
    print("     %s took %.1f s" % (what, seconds))
    return host_out, join_out


def record(seed, host_args=()):
    """One short game with --log on both sides: the two sides' conversations."""
    host_log, join_log = whole_games(1, seed, ("--log",) + tuple(host_args), ("--log",))
    return conversation(host_log), conversation(join_log), totals(host_log), totals(join_log)


def kill_at_every_message(seed):
    host_steps, join_steps, host_totals, join_totals = record(seed, ("--short",))
    # The joiner goes away after each of its messages: the host loses a running game.
    total = sent_count(join_steps)
    bad = []
    for n in range(1, total + 1):
        port = free_port()
        host = start_host(port, "--seed", str(seed), "--games", "1", "--short")
        fake_client(port, join_steps, n)
        status, out, err = finish(host)
        finished = n == total
        if (status, "error: connection lost" in err) != ((0, False) if finished else (1, True)):
            bad.append((n, status, err.strip()))
        if finished and totals(out) != host_totals:
            bad.append((n, "the replayed game differs from the recorded one"))
    check(not bad, "a joiner that leaves after message 1..%d: %s" % (total, bad[:3] or "as it must"))
    # The host goes away after each of its messages: the joiner loses a running game.
    total = sent_count(host_steps)
    bad = []
    for n in range(1, total + 1):
        status, out, err = fake_host(host_steps, n, ())
        finished = n == total
        if (status, "error: connection lost" in err) != ((0, False) if finished else (1, True)):
            bad.append((n, status, err.strip()))
        if finished and totals(out) != join_totals:
            bad.append((n, "the replayed game differs from the recorded one"))
    check(not bad, "a host that leaves after message 1..%d: %s" % (total, bad[:3] or "as it must"))


def refused_handshakes_keep_the_host_waiting():
    port = free_port()
    host = start_host(port, "--seed", "3", "--games", "1")
    for opening in (b"zib3925connect1Anna", b"zib3826connect1Anna", b"\x00" * 70000):
        with socket.create_connection((LOOPBACK, port), timeout=30) as sock:
            try:
                sock.sendall(opening)
            except OSError:
                pass
            time.sleep(0.1)
    join = start("join", "--port", str(port))
    join_status, _, _ = finish(join)
    host_status, host_out, _ = finish(host)
    check(host_status == 0 and join_status == 0 and "game 1:" in host_out,
          "refused handshakes and garbage before one leave the host waiting for the next client")


def garbage_after_the_handshake():
    # A host that plays a game is the measure of a peer's memory.
    port = free_port()
    host = start_host(port, "--seed", "3", "--games", "1")
    finish(start("join", "--port", str(port)))
    finish(host)
    normal_kib = host.peak_kib
    # The garbage is sent 64 KiB at a time: held whole here, it would count in the memory of a
    # process started meanwhile.
    for name, chunk, chunks in (("32 MiB without a known message", b"q" * (64 << 10), 512),
                                ("binary garbage", bytes(range(256)) * 256, 64)):
        port = free_port()
        host = start_host(port, "--seed", "3", "--games", "1")
        with socket.create_connection((LOOPBACK, port), timeout=30) as sock:
            sock.sendall(b"zib3825connect1Evil")
            try:
                for _ in range(chunks):
                    sock.sendall(chunk)
            except OSError:
                pass  # the host has dropped the connection
            time.sleep(0.2)
        status, _, err = finish(host)
        check(status == 1 and "error: dropped the peer" in err,
              "host, %s: the peer is dropped (%s %s)" % (name, status, err.strip()))
        # Whatever the peer sent, the host held no more of it than its caps.
        check(0 < host.peak_kib < normal_kib + 8 * 1024,
              "host, %s: peak memory %d KiB, %d KiB in a game" % (name, host.peak_kib, normal_kib))
    # The same towards a joiner from a host that sends a megabyte after its reply.
    with socket.socket() as server:
        server.bind((LOOPBACK, 0))
        server.listen(1)
        server.settimeout(30)
        joiner = start("join", "--port", str(server.getsockname()[1]))
        sock, _ = server.accept()
        sock.recv(100)
        try:
            sock.sendall(b"connect2Evil" + b"x" * (1 << 20))
        except OSError:
            pass
        time.sleep(0.2)
        sock.close()
    status, _, err = finish(joiner)
    check(status == 1 and "error: dropped the peer" in err,
          "joiner, a megabyte after the reply: the peer is dropped (%s %s)" % (status, err.strip()))


def a_peer_without_framing_reads_one_message_per_read():
    """The host's reply, first deal and opening of play, each in a read of its own for a peer
    that reads as soon as bytes arrive but is a little slow to come back for the next read (a
    window busy drawing). The host's own first move may follow the opening in its read: a run of
    moves is what such a peer splits."""
    port = free_port()
    host = start_host(port, "--seed", "4", "--games", "1", pause=None)
    reads = []
    with socket.create_connection((LOOPBACK, port), timeout=30) as sock:
        sock.sendall(b"zib3825connect1Anna")
        while len(reads) < 3:
            chunk = sock.recv(65536)
            if not chunk:
                break
            reads.append(chunk)
            time.sleep(0.05)
    status, _, err = finish(host)
    got = [r[:12] for r in reads]
    check(len(reads) == 3 and reads[0] == b"connect2Host" and len(reads[1]) == 323 and
          reads[1][:1] == b"b" and reads[2][:4] in (b"h000", b"h-00") and
          len(reads[2]) % 4 == 0 and all(reads[2][i:i + 1] in (b"h", b"x")
                                         for i in range(0, len(reads[2]), 4)),
          "a peer without framing reads the reply, the deal and the opening apart: %s" % got)
    check(status == 1 and "error: connection lost" in err,
          "the host loses the game the peer left (%s %s)" % (status, err.strip()))


def main():
    a_peer_without_framing_reads_one_message_per_read()
    whole_games(GAMES, 11)
    whole_games(20, 5, ("--random", "--short", "--bonus"), ("--random", "--seed", "9"))
    kill_at_every_message(21)
    refused_handshakes_keep_the_host_waiting()
    garbage_after_the_handshake()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
