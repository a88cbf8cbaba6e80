#!/usr/bin/env python3
"""A whole autoplay session against several zeph-services processes on one PostgreSQL database,
reached through the load balancer only: scripts/services-cluster.sh starts the cluster, zeph
plays `--headless --autoplay --minutes 5` with the settings file it wrote, and the game's log
must show no error and no session lost (the processes share the sessions), and the database
the player's account with the videos the game reported. Stopping the cluster leaves nothing.

    cluster_autoplay_check.py ZEPH ZEPH_SERVICES CLUSTER_SCRIPT
"""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

PROCESSES = 3
PSQL = "/usr/lib/postgresql/15/bin/psql"


def main(zeph, services, script):
    with tempfile.TemporaryDirectory() as temporary:
        folder = pathlib.Path(temporary)
        # The cluster's folder and its record go here, apart from any other cluster.
        environment = dict(os.environ, TMPDIR=str(folder), ZEPH_SERVICES=services,
                           ZEPH_CLUSTER_DETACH="1")
        environment.pop("ZEPH_SETTINGS", None)
        if os.geteuid() == 0:
            os.chmod(folder, 0o755)  # the cluster's owner, nobody, reaches its folder
        started = subprocess.run([script, str(PROCESSES)], capture_output=True, text=True,
                                 timeout=120, env=environment)
        try:
            assert started.returncode == 0, started
            settings = re.search(r"^settings:\s+(\S+)", started.stdout, re.M).group(1)
            database = re.search(r"^database:\s+(\S+)", started.stdout, re.M).group(1)
            data = folder / "game"
            played = subprocess.run([zeph, "--headless", "--autoplay", "--minutes", "5",
                                     "--settings", settings, "--data-dir", str(data)],
                                    capture_output=True, text=True, timeout=240,
                                    env=environment)
            assert played.returncode == 0, played
            lines = (data / "zeph.log").read_text(encoding="utf-8").splitlines()
            errors = [line for line in lines if "[error]" in line]
            assert not errors, errors
            assert not any("connecting again" in line for line in lines), "a session was lost"
            assert any("id:connect" in line or "IDPage" in line for line in lines), lines[-5:]
            counted = subprocess.run([PSQL, database, "-At", "-c",
                                      "SELECT COUNT(*), COALESCE(SUM(ad_count), 0) FROM accounts"],
                                     capture_output=True, text=True, timeout=30, check=True)
            accounts, videos = map(int, counted.stdout.strip().split("|"))
            assert accounts == 1, counted.stdout
            assert videos > 0, "the game reported no video through the balancer"
        finally:
            stopped = subprocess.run([script, "stop"], capture_output=True, text=True,
                                     timeout=60, env=environment)
        assert stopped.returncode == 0, stopped
        left = [p for p in folder.iterdir() if p.name != "game"]
        assert not left, left
    print(f"autoplay through the balancer of {PROCESSES} processes on PostgreSQL: "
          f"no error, {videos} videos counted")


if __name__ == "__main__":
    main(*sys.argv[1:4])
