#!/usr/bin/env python3
"""A seeded random walk through the whole program under Xvfb.

    random_walk.py KORVELIN SCRATCH [--inputs N] [--seed S] [--timeout T]

Draws N inputs from every key the program knows (letters, digits, F1 to
F12, cursor and editing keys, Alt and Ctrl letters, + - * #), typed texts
and left and right clicks anywhere, and plays them to the program through
its device script (KORVELIN_SCRIPT) at several screen sizes and depths.
The exit questions are answered No most of the time; when a Y ends the
program (status 0), it is started again at the next mode with the inputs
that are left.  After the last input the program must still be answering
(it reaches a mark in the script) and must exit with status 0 on Esc, N,
Y, with no sanitizer report on its error stream.

Each run has its own copy of the program and its data files in SCRATCH,
so that nothing the walk saves touches the build.  On failure the seed,
the mode and the last inputs are printed, with the command that replays
the failing run from its script.
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import time

# width, depth, extra argument ("b": drawing through the back buffer)
MODES = [(640, 8, ""), (800, 16, "b"), (1024, 24, ""), (1280, 32, "b"), (800, 15, ""),
         (640, 32, "b"), (1024, 8, "b")]
HEIGHT = {640: 480, 800: 600, 1024: 768, 1280: 1024}

LETTERS = [chr(c) for c in range(ord("a"), ord("z") + 1)]
KEYS = (LETTERS + [c.upper() for c in LETTERS] + [str(d) for d in range(10)] +
        ["F%d" % n for n in range(1, 13)] +
        "Up Down Left Right Home End PgUp PgDn Insert Del Backspace Tab Enter Space".split() +
        ["+", "-", "*", "#", ".", ","])
MODIFIED = ["alt+" + c for c in LETTERS] + ["ctrl+" + c for c in LETTERS]
TEXT_CHARS = LETTERS + [str(d) for d in range(10)] + ["Space", ".", "-", "+"]


def draw_input(rng, width, height):
    """One input line of the device script."""
    r = rng.random()
    if r < 0.50:
        return "key " + rng.choice(KEYS)
    if r < 0.62:
        return "key " + rng.choice(MODIFIED)
    if r < 0.68:
        # Esc: on the chart it opens the exit questions, answered No
        # most of the time and Yes now and then.
        answers = ["n", "n"] if rng.random() < 0.9 else rng.choice([["n", "y"], ["y", "y"]])
        return "key Esc " + " ".join(answers)
    if r < 0.76:
        return "type " + " ".join(rng.choice(TEXT_CHARS) for _ in range(rng.randint(1, 12)))
    if r < 0.90:
        return "click %d %d" % (rng.randrange(width), rng.randrange(height))
    if r < 0.97:
        return "rclick %d %d" % (rng.randrange(width), rng.randrange(height))
    return "idle %d" % rng.randint(1, 5)


# The X server start the whole-program tests use.
XVFB_START = os.path.join(os.path.dirname(os.path.abspath(__file__)), "xvfb.bash")


class Xvfb:
    """An X server of the run's own, started as the whole-program tests
    start theirs (tests/ui/common.bash): it does not reset when a client
    leaves, and it accepts connections before the program is started.
    Used as a context, it ends with the block, however the block ends."""

    def __init__(self, width, height, run_dir):
        out = subprocess.run(["bash", XVFB_START, "start", str(width), str(height), run_dir],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             check=False)
        words = out.stdout.split()
        if out.returncode != 0 or len(words) != 2:
            raise RuntimeError("Xvfb did not start: " + out.stdout.strip())
        self.display, self.pid = words[0], int(words[1])

    def gone(self):
        """The server has ended (a zombie waiting for whoever adopted it
        counts as ended)."""
        try:
            with open("/proc/%d/stat" % self.pid) as f:
                return f.read().rsplit(")", 1)[1].split()[0] == "Z"
        except (OSError, IndexError):
            return True

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        """Ends the server and waits until it is gone (it is not our child)."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.kill(self.pid, sig)
            except ProcessLookupError:
                return
            for _ in range(100):
                if self.gone():
                    return
                time.sleep(0.05)


def sanitizer_report(text):
    return any(s in text for s in ("ERROR: AddressSanitizer", "runtime error:",
                                   "ERROR: LeakSanitizer", "AddressSanitizer:DEADLYSIGNAL"))


def prepare_run_directory(korvelin, run_dir):
    """A copy of the program beside a copy of its data files."""
    shutil.rmtree(run_dir, ignore_errors=True)
    os.makedirs(run_dir)
    src = os.path.dirname(os.path.abspath(korvelin))
    for name in os.listdir(src):
        path = os.path.join(src, name)
        if os.path.isfile(path) and (name == os.path.basename(korvelin) or
                                     os.path.splitext(name)[1].lower() in
                                     (".bin", ".dat", ".hlp", ".txt", ".cfg", ".pcx", ".bmp",
                                      ".skt", ".inc")):
            if name != "CMakeCache.txt":
                shutil.copy2(path, run_dir)
    return os.path.join(run_dir, os.path.basename(korvelin))


def run_once(args, run_no, mode, inputs, final):
    """Plays inputs to one start of the program.  Returns (verdict, detail):
    verdict "exited" (status 0 before the end: a Yes), "alive" (reached the
    end and exited cleanly: the last run), or "fail"."""
    width, depth, extra = mode
    height = HEIGHT[width]
    run_dir = os.path.join(args.scratch, "run%03d" % run_no)
    program = prepare_run_directory(args.korvelin, run_dir)
    alive_mark = os.path.join(run_dir, "alive.mark")
    # A mark every few inputs tells how far a start got before a Yes.
    lines = ["clock 2026-03-01 21:30:00"]
    for i, line in enumerate(inputs):
        if i % 10 == 0:
            lines.append("mark at.%d" % i)  # relative to the run directory
        lines.append(line)
    if final:
        lines += ["mark alive.mark"]
        lines += ["key Esc Esc Esc Esc Esc n y"] + ["key Esc n y"] * 20
    lines += ["quit"]  # status 3: the ending keys did not end it
    script = os.path.join(run_dir, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")

    argv = [program, str(width), str(depth)] + ([extra] if extra else [])
    stderr_path = os.path.join(run_dir, "stderr.txt")
    with Xvfb(width, height, run_dir) as xvfb, \
            open(os.path.join(run_dir, "stdout.txt"), "w") as out, \
            open(stderr_path, "w") as err:
        env = dict(os.environ, DISPLAY=xvfb.display, KORVELIN_SCRIPT=script,
                   ASAN_OPTIONS="detect_leaks=0:abort_on_error=0",
                   UBSAN_OPTIONS="print_stacktrace=1")
        # Popen as a context waits for the program; it is killed first
        # when the walk is interrupted.
        with subprocess.Popen(argv, cwd=run_dir, env=env, stdout=out, stderr=err) as proc:
            try:
                status = wait_answering(proc, run_dir, args.timeout)
            except BaseException:
                proc.kill()
                raise
    with open(stderr_path, errors="replace") as f:
        errors = f.read()
    replay = "(cd %s && DISPLAY=... KORVELIN_SCRIPT=%s %s)" % (run_dir, script, " ".join(argv))
    if sanitizer_report(errors):
        return "fail", "sanitizer report:\n" + errors[-4000:] + "\nreplay: " + replay
    if status is None:
        return "fail", ("no further input read for %d s (hung, or too slow)\nreplay: %s" %
                        (args.timeout, replay))
    if final:
        if not os.path.exists(alive_mark):
            if status == 0:
                return "exited", ""
            return "fail", "ended with status %d before the last input\nreplay: %s" % (status, replay)
        if status != 0:
            return "fail", "did not exit cleanly after the last input: status %d\nreplay: %s" % (
                status, replay)
        return "alive", ""
    if status == 0:
        return "exited", ""
    return "fail", "ended with status %d\n%s\nreplay: %s" % (status, errors[-2000:], replay)


def wait_answering(proc, run_dir, stall):
    """Waits for the program to end while it keeps reading its inputs (a
    new progress mark at least every `stall` seconds); kills it and
    returns None when it stops reading, else its exit status."""
    marks = 0
    last = time.time()
    while True:
        try:
            return proc.wait(0.5)
        except subprocess.TimeoutExpired:
            pass
        n = sum(1 for name in os.listdir(run_dir) if name.startswith("at.") or name == "alive.mark")
        if n != marks:
            marks, last = n, time.time()
        elif time.time() - last > stall:
            proc.kill()
            proc.wait()
            return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("korvelin")
    parser.add_argument("scratch")
    parser.add_argument("--inputs", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--timeout", type=int, default=120,
                        help="seconds the program may take over ten inputs")
    args = parser.parse_args()
    args.scratch = os.path.abspath(args.scratch)
    args.korvelin = os.path.abspath(args.korvelin)
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    rng = random.Random(seed)
    os.makedirs(args.scratch, exist_ok=True)
    print("random walk: seed %d, %d inputs" % (seed, args.inputs), flush=True)

    left = args.inputs
    run_no = 0
    mode_no = rng.randrange(len(MODES))
    started = time.time()
    while left > 0:
        mode = MODES[mode_no % len(MODES)]
        width = mode[0]
        inputs = draw_chunk(rng, width, HEIGHT[width], left)
        verdict, detail = run_once(args, run_no, mode, inputs, final=True)
        if verdict == "fail":
            print("FAIL: seed %d, run %d at %dx%d, %d bits%s: %s" %
                  (seed, run_no, width, HEIGHT[width], mode[1], " (back buffer)" if mode[2] else "",
                   detail))
            print("the last inputs of the run:")
            for line in inputs[-30:]:
                print("    " + line)
            return 1
        if verdict == "alive":
            done = len(inputs)
            how = "answered and exited with 0"
        else:
            # A Yes ended this start; the next one takes up the walk.
            done = max(consumed_inputs(args, run_no, len(inputs)), 1)
            how = "exited after a Yes"
        left -= done
        print("  start %d (%dx%d, %d bits%s): %d inputs, %s" %
              (run_no, width, HEIGHT[width], mode[1], ", back buffer" if mode[2] else "", done, how),
              flush=True)
        if verdict == "alive" and left <= 0:
            break
        if left <= 0:
            left = 1  # the last start has to answer and exit cleanly
        run_no += 1
        mode_no += 1
    print("ok: %d inputs in %d starts, %.0f s; the program answered and exited with 0" %
          (args.inputs, run_no + 1, time.time() - started))
    return 0


# What one start's device script holds at most: the script reader takes
# 2048 steps (a step per key name) and 64 KB of text.
CHUNK_STEPS = 1700
CHUNK_TEXT = 48000


def draw_chunk(rng, width, height, left):
    """Inputs for one start of the program: up to `left`, within what one
    device script holds."""
    inputs, steps, text = [], 0, 0
    while len(inputs) < left:
        line = draw_input(rng, width, height)
        words = len(line.split()) - 1
        if steps + words + 2 > CHUNK_STEPS or text + len(line) + 12 > CHUNK_TEXT:
            break
        inputs.append(line)
        steps += words + (1 if len(inputs) % 10 == 0 else 0)
        text += len(line) + 1 + (12 if len(inputs) % 10 == 0 else 0)
    return inputs


def consumed_inputs(args, run_no, count):
    """How many inputs of a run the program had read when it ended."""
    run_dir = os.path.join(args.scratch, "run%03d" % run_no)
    best = 0
    for name in os.listdir(run_dir):
        if name.startswith("at.") and name[3:].isdigit():
            best = max(best, int(name[3:]))
    return min(best, count)


class Interrupted(Exception):
    """Ctrl+C, a kill or a hang-up: the walk ends, its server and program
    with it."""


def interrupted(signum, _frame):
    raise Interrupted(signum)


if __name__ == "__main__":
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, interrupted)
    try:
        sys.exit(main())
    except Interrupted as e:
        print("random walk: interrupted", flush=True)
        sys.exit(128 + e.args[0])
