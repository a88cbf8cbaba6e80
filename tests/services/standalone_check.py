#!/usr/bin/env python3
"""zeph-services as a program: --help prints help and exits 0; --port 0 starts with the committed
settings found beside the executable, answers the version document and the IP lookup on the
ports it prints, and ends cleanly on SIGTERM."""
import json
import os
import signal
import subprocess
import sys
import urllib.request


def main(program):
    environment = {k: v for k, v in os.environ.items() if k not in ("ZEPH_SETTINGS", "ZEPH_ASSETS")}
    shown = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=10,
                           env=environment)
    assert shown.returncode == 0 and "usage: zeph-services" in shown.stdout, shown

    services = subprocess.Popen([program, "--port", "0"], stdout=subprocess.PIPE, text=True,
                                env=environment)
    try:
        addresses = {}
        for _ in range(4):
            line = services.stdout.readline()
            assert line, "zeph-services ended before printing its addresses"
            words = line.split()
            addresses[" ".join(words[1:-1])] = words[-1]
        with urllib.request.urlopen(addresses["version"], timeout=5) as answer:
            document = json.load(answer)
        assert set(document) == {"Version", "UpdateType", "UpdateURL", "Audit", "CheckIds",
                                 "AppSecret"}, document
        with urllib.request.urlopen(addresses["IP lookup"], timeout=5) as answer:
            assert json.load(answer)["country"] == "China"
    finally:
        services.send_signal(signal.SIGTERM)
        code = services.wait(timeout=10)
    assert code == 0, code
    print("zeph-services: help, start on free ports, answers and stop all fine")


if __name__ == "__main__":
    main(sys.argv[1])
