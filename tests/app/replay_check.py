#!/usr/bin/env python3
"""A replay of the whole game, like a golden test: zeph plays a fixed seed for a few game minutes
as each kind of player, and the digest of the final player record and of the timeline must be
the committed ones. Any change that alters what is played changes them; when the change is
meant, `scripts/update-replay-digest.sh` writes the new digests (then commit the file).

    replay_check.py ZEPH DIGEST_FILE [--update]
"""
import hashlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile

SEED = 7
MINUTES = 4
KINDS = ["all-offers", "no-videos", "casual"]


def play(zeph, kind, folder):
    """The digests of one session."""
    report = folder / kind
    environment = {k: v for k, v in os.environ.items() if k != "ZEPH_SETTINGS"}
    done = subprocess.run([zeph, "--headless", "--autoplay", "--seed", str(SEED), "--minutes",
                           str(MINUTES), "--player", kind, "--report", str(report), "--data-dir",
                           str(report / "data")], capture_output=True, text=True, timeout=600,
                          env=environment)
    assert done.returncode == 0, done
    summary = json.loads((report / "summary.json").read_text(encoding="utf-8"))
    timeline = hashlib.sha256((report / "timeline.csv").read_bytes()).hexdigest()
    return {"playerDigest": summary["playerDigest"], "timelineSha256": timeline}


def main(zeph, digest_file, update):
    with tempfile.TemporaryDirectory() as temporary:
        played = {kind: play(zeph, kind, pathlib.Path(temporary)) for kind in KINDS}
    digests = {"seed": SEED, "minutes": MINUTES, "sessions": played}
    path = pathlib.Path(digest_file)
    if update:
        path.write_text(json.dumps(digests, indent=2) + "\n", encoding="utf-8")
        print(f"wrote {path}")
        return 0
    committed = json.loads(path.read_text(encoding="utf-8"))
    if committed != digests:
        print(f"the replay of seed {SEED} ({MINUTES} game minutes) played differently:\n"
              f"committed {json.dumps(committed, indent=2)}\nplayed {json.dumps(digests, indent=2)}\n"
              "if the change of play is meant, run scripts/update-replay-digest.sh and commit "
              f"{path.name}", file=sys.stderr)
        return 1
    print(f"the replay of seed {SEED} played as committed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], "--update" in sys.argv[3:]))
