#!/usr/bin/env python3
"""Runs every command the README shows for the built programs, as written, and fails when one
does not succeed.

The commands are the README's code lines and code spans that start with "build/release/" (not
patterns such as "bench_<name>"); that folder is replaced by the build folder under test
(--build). Each runs in a fresh folder that is also its home and data folder, with neither
ZEPH_SETTINGS nor ZEPH_ASSETS, so the programs find the assets and the committed settings beside
themselves.

- A command with --help, --frames, --gallery or --autoplay ends by itself: it runs without any
  display and must exit with 0 in time; a file it names after --screenshot must then be a PNG
  image.
- Any other command runs until stopped (the window, the local services): it gets SDL's
  off-screen video driver instead of a display, must still be running after a few seconds, and
  must exit with 0 when asked to terminate. Under AddressSanitizer its leaks are not checked: the
  video and sound drivers SDL loads keep memory to the end and are unloaded before the report,
  which then names no module of ours (the runs that end by themselves are checked).
"""
import argparse
import os
import pathlib
import re
import shlex
import signal
import subprocess
import sys
import tempfile

PREFIX = "build/release/"
FINISH_SECONDS = 120  # a command that ends by itself must have ended by then
RUNNING_SECONDS = 3  # a command that runs until stopped must still run after this
STOP_SECONDS = 30  # and must have ended this long after the termination request
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def readme_commands(readme):
    """The commands of the README's code lines and spans that start with PREFIX, in order."""
    code = []
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("    "):
            code.append(line.split(" #", 1)[0].strip())
        else:
            code += re.findall(r"`([^`]+)`", line)
    return [command for command in code
            if command.startswith(PREFIX) and not re.search(r"<\w+>", command)]


def environment(home, display):
    """The environment of a command: no display unless asked, home and data in `home`."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "ZEPH_SETTINGS",
                        "ZEPH_ASSETS")}
    env.update(HOME=str(home), XDG_DATA_HOME=str(home / "data"))
    if display:
        env["SDL_VIDEODRIVER"] = "offscreen"
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
    return env


def run(command, build):
    """Runs one command; returns the reason it failed, or None."""
    args = shlex.split(command)
    args[0] = str(build / args[0][len(PREFIX):])
    ends = any(flag in args for flag in ("--help", "--frames", "--gallery", "--autoplay"))
    with tempfile.TemporaryDirectory(prefix="zeph-readme-") as folder:
        home = pathlib.Path(folder)
        process = subprocess.Popen(args, cwd=home, env=environment(home, not ends),
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if ends:
            try:
                output, _ = process.communicate(timeout=FINISH_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                output, _ = process.communicate()
                return f"did not end within {FINISH_SECONDS} s", output
        else:
            try:
                output, _ = process.communicate(timeout=RUNNING_SECONDS)
                return f"ended by itself with status {process.returncode}", output
            except subprocess.TimeoutExpired:
                pass
            process.send_signal(signal.SIGTERM)
            try:
                output, _ = process.communicate(timeout=STOP_SECONDS)
            except subprocess.TimeoutExpired:
                process.kill()
                output, _ = process.communicate()
                return f"did not stop within {STOP_SECONDS} s of SIGTERM", output
        if process.returncode != 0:
            return f"exited with status {process.returncode}", output
        if "--screenshot" in args:
            shot = home / args[args.index("--screenshot") + 1]
            if not shot.is_file() or shot.read_bytes()[:8] != PNG_SIGNATURE:
                return f"wrote no PNG image to {shot.name}", output
    return None, output


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--readme", type=pathlib.Path, required=True, help="the README file")
    parser.add_argument("--build", type=pathlib.Path, required=True, help="the build folder")
    options = parser.parse_args()
    commands = readme_commands(options.readme)
    if not commands:
        print(f"no command starting with {PREFIX} in {options.readme}")
        return 1
    failed = 0
    for command in commands:
        reason, output = run(command, options.build.resolve())
        if reason:
            failed += 1
            print(f"FAILED  {command}: {reason}\n{output.decode(errors='replace')}")
        else:
            print(f"ok      {command}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
