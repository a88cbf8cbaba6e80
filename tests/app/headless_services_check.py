#!/usr/bin/env python3
"""A headless fixed-step run gets through start-up against zeph-services running on their own:
the services start as a separate program on free ports, zeph runs `--headless --frames 3000`
with a settings file naming them, and its log must show the answers arriving and no error. With
the identity check on, a new player's real-name query is answered (the panel asks for a name);
with it off, the game connects and the main scene saves the player. Each is run several times:
a fast clock that outran the answers timed them out now and then, not every time.

    headless_services_check.py ZEPH ZEPH_SERVICES SETTINGS_JSON
"""
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile

RUNS = 5


def start_services(program, flags):
    """zeph-services on free ports; the process and its addresses by name."""
    services = subprocess.Popen([program, "--port", "0", *flags], stdout=subprocess.PIPE,
                                text=True)
    addresses = {}
    for _ in range(4):
        line = services.stdout.readline()
        assert line, "zeph-services ended before printing its addresses"
        words = line.split()
        addresses[" ".join(words[1:-1])] = words[-1]
    return services, addresses


def run_headless(zeph, settings, folder):
    """The log lines of one headless run against the services of `settings`."""
    data = folder / "data"
    environment = {k: v for k, v in os.environ.items() if k != "ZEPH_SETTINGS"}
    done = subprocess.run([zeph, "--headless", "--frames", "3000", "--settings", str(settings),
                           "--data-dir", str(data)], capture_output=True, text=True,
                          timeout=120, env=environment)
    assert done.returncode == 0, done
    lines = (data / "zeph.log").read_text(encoding="utf-8").splitlines()
    for file in data.iterdir():
        file.unlink()
    data.rmdir()
    return lines


def main(zeph, services_program, committed_settings):
    cases = [([], "IDPage show"), (["--check-ids", "0"], "id:connect")]
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        for flags, answered in cases:
            services, addresses = start_services(services_program, flags)
            try:
                settings = json.loads(pathlib.Path(committed_settings).read_text())
                settings.update(gameServerUrl=addresses["game server"],
                                realNameUrl=addresses["real-name"],
                                versionUrl=addresses["version"],
                                ipLookupUrl=addresses["IP lookup"])
                settings_file = folder / "settings.json"
                settings_file.write_text(json.dumps(settings))
                for run in range(RUNS):
                    lines = run_headless(zeph, settings_file, folder)
                    errors = [line for line in lines if "[error]" in line]
                    assert not errors, (flags, run, errors)
                    assert any(answered in line for line in lines), (flags, run, lines[-5:])
                    assert any("IP answer" in line for line in lines), (flags, run)
            finally:
                services.send_signal(signal.SIGTERM)
                services.wait(timeout=10)
    print(f"headless start-up against zeph-services: {RUNS} runs of each case without an error")


if __name__ == "__main__":
    main(*sys.argv[1:4])
