#!/usr/bin/env python3
"""Start-up of the zeph window under Xvfb: launch to the first presented frame, peak resident
memory, and the window's CPU time per frame.

Runs on a private Xvfb display (1440x1600, so the 720x1280 window is not scaled down) with a fresh
data folder per run. Launch to first frame is the time from starting the process to the log line
"First frame presented" in the log file of its data folder (stderr shows only errors); memory
and CPU come from the kernel's accounting of a run of --frames N (CPU per frame: the difference
between N frames and one frame, over N - 1). Reports medians over the runs.

Each run also launches the floor program (bench/floor/launch_floor: a bare SDL window of the same
size, cleared in its window surface as the game draws its frames and presented once, built next
to zeph) just before zeph, and the launch is reported as the ratio to it, pair by pair, so that
the machine's load at the time weighs on both alike.

With --against OLD, every round also launches a second binary (an older build) against the same
floor, in turn with the first, so that two builds are compared pair by pair under the same load.
--launch-only leaves out the memory and CPU runs; --display N runs Xvfb on that display number
instead of a free one.

Usage: scripts/startup.py [--zeph PATH] [--against PATH] [--floor PATH] [--runs N] [--frames N]
                          [--scene NAME] [--launch-only] [--display N]"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
READY_LINE = b"First frame presented"
SETTLE_SECONDS = 0.2
NO_DISPLAY_STATUS = 2  # zeph's exit status when it finds no display
RETRIES = 3
REFUSED = [0]  # launches the display refused, launched again


def start_display(display):
    """A private Xvfb server on display number `display` (None: a free one); returns (process,
    display name)."""
    if not shutil.which("Xvfb"):
        sys.exit("startup.py: Xvfb is missing (Debian package xvfb)")
    read, write = os.pipe()
    name = [] if display is None else [f":{display}"]
    # -noreset: the server would otherwise reset whenever its last client leaves (every run
    # ends so), and a launch connecting meanwhile would wait for the reset or be refused.
    server = subprocess.Popen(["Xvfb"] + name + ["-displayfd", str(write), "-screen", "0",
                               "1440x1600x24", "-nolisten", "tcp", "-noreset"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 16).decode().strip()
    os.close(read)
    if not number:
        sys.exit("startup.py: Xvfb did not start")
    return server, ":" + number


def launch(zeph, display, args):
    """Starts zeph in a window on `display` with a fresh data folder."""
    data = tempfile.mkdtemp(prefix="zeph-startup-")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.pop("SDL_VIDEODRIVER", None)
    started = time.monotonic()
    process = subprocess.Popen([zeph, "--data-dir", data] + args, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    return process, started, data


def first_frame_ms(zeph, display, scene):
    """Milliseconds from launch to the first presented frame. A launch that SDL's video probe
    finds no display for (exit status 2; it happens now and then on a display a program has
    just left) is launched again, up to RETRIES times, and counted in REFUSED."""
    for _ in range(RETRIES):
        shown = launch_once(zeph, display, scene)
        if shown is not None:
            return shown
        REFUSED[0] += 1
        settle()
    sys.exit(f"startup.py: the display refused zeph {RETRIES} times in a row")


def launch_once(zeph, display, scene):
    """Milliseconds to the first presented frame of one launch; None when it found no
    display."""
    process, started, data = launch(zeph, display, ["--scene", scene, "--frames", "120"])
    log = os.path.join(data, "zeph.log")
    shown = None
    text = None
    seen = b""  # the end of what was read, so a line split between two reads is still found
    while shown is None:
        ended = process.poll() is not None  # the log is read once more after the end
        if text is None:
            try:
                text = open(log, "rb")
            except FileNotFoundError:
                pass
        if text is not None:
            # Only what was appended since the last read.
            seen = seen[-len(READY_LINE):] + text.read()
            if READY_LINE in seen:
                shown = (time.monotonic() - started) * 1000
        if shown is None and ended:
            break
        time.sleep(0.001)
    if text is not None:
        text.close()
    process.kill()
    errors = process.communicate()[1]
    shutil.rmtree(data, ignore_errors=True)
    if shown is None and process.returncode == NO_DISPLAY_STATUS:
        return None
    if shown is None:
        sys.exit("startup.py: zeph ended without presenting a frame (exit "
                 f"{process.returncode}):\n{errors.decode(errors='replace')}")
    return shown


def settle():
    """A pause before each launch: one that connects to the display at once after another
    program left it is now and then refused (the bare floor program and the game alike), and
    each launch should meet an idle display."""
    time.sleep(SETTLE_SECONDS)


def floor_ms(floor, display):
    """Milliseconds from launching the floor program to its line on stdout."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("SDL_VIDEODRIVER", None)
    started = time.monotonic()
    process = subprocess.Popen([floor], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    line = process.stdout.readline()
    shown = (time.monotonic() - started) * 1000
    errors = process.communicate()[1]
    if READY_LINE not in line:
        sys.exit("startup.py: the floor program presented no frame (exit "
                 f"{process.returncode}):\n{errors.decode(errors='replace')}")
    return shown


def run_usage(zeph, display, scene, frames):
    """(peak resident MB, CPU seconds) of a whole run of `frames` frames."""
    process, _, data = launch(zeph, display, ["--scene", scene, "--frames", str(frames)])
    process.stderr.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    shutil.rmtree(data, ignore_errors=True)
    if process.returncode != 0:
        sys.exit(f"startup.py: zeph exited with {process.returncode}")
    return usage.ru_maxrss / 1024, usage.ru_utime + usage.ru_stime


def spread(values, unit, digits):
    """Median, min and max of a list of figures, as one text."""
    return (f"{statistics.median(values):7.{digits}f} {unit}  (min {min(values):.{digits}f}, "
            f"max {max(values):.{digits}f})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zeph", default=os.path.join(ROOT, "build", "release", "app", "zeph"))
    parser.add_argument("--against", help="a second zeph binary, launched in turn with --zeph")
    parser.add_argument("--floor", help="the floor program (default: bench/launch_floor of "
                        "zeph's build)")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--frames", type=int, default=300)
    parser.add_argument("--scene", default="main")
    parser.add_argument("--launch-only", action="store_true",
                        help="time the launches only, no memory and CPU runs")
    parser.add_argument("--display", type=int, help="the Xvfb display number to use")
    options = parser.parse_args()
    floor = options.floor or os.path.join(os.path.dirname(os.path.dirname(
        os.path.abspath(options.zeph))), "bench", "launch_floor")
    if not os.access(floor, os.X_OK):
        sys.exit(f"startup.py: no floor program at {floor} (build the target launch_floor)")
    binaries = [options.zeph] + ([options.against] if options.against else [])
    server, display = start_display(options.display)
    try:
        floors = []
        launches = {zeph: [] for zeph in binaries}
        ratios = {zeph: [] for zeph in binaries}
        peaks, per_frame = [], []
        for run in range(options.runs):
            # Alternating the kinds of run spreads the machine's load over all of them alike;
            # the order of the two binaries swaps every round.
            order = binaries if run % 2 == 0 else binaries[::-1]
            for zeph in order:
                settle()
                floors.append(floor_ms(floor, display))
                settle()
                launches[zeph].append(first_frame_ms(zeph, display, options.scene))
                ratios[zeph].append(launches[zeph][-1] / floors[-1])
            if options.launch_only:
                continue
            peak, long_cpu = run_usage(options.zeph, display, options.scene, options.frames)
            _, short_cpu = run_usage(options.zeph, display, options.scene, 1)
            peaks.append(peak)
            per_frame.append((long_cpu - short_cpu) / (options.frames - 1) * 1000)
    finally:
        server.terminate()
        server.wait()
    print(f"scene {options.scene}, {options.runs} runs, medians:")
    for zeph in binaries:
        if options.against:
            print(f"  {zeph}:")
        print(f"  launch to first presented frame: {spread(launches[zeph], 'ms', 1)}")
        print(f"  launch over the floor, paired:    {spread(ratios[zeph], 'x', 2)}")
    print(f"  floor program, first frame:       {spread(floors, 'ms', 1)}")
    if options.against:
        paired = [new / old for new, old in zip(ratios[options.zeph], ratios[options.against])]
        print(f"  first over second, paired:        {spread(paired, 'x', 2)}")
    if REFUSED[0]:
        print(f"  launches refused by the display and launched again: {REFUSED[0]}")
    if not options.launch_only:
        print(f"  peak resident memory ({options.frames} frames): "
              f"{statistics.median(peaks):7.1f} MB")
        print(f"  CPU per frame in the window:      {statistics.median(per_frame):7.2f} ms")


if __name__ == "__main__":
    main()
