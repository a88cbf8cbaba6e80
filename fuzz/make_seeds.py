#!/usr/bin/env python3
"""Writes the seed corpus and the dictionary of every fuzz target.

The seeds come from the shipped assets and from a real save: the game runs headless for a few
frames in a scratch data folder, and its stored records (and their decrypted JSON) become seeds.
Each JSON target's dictionary holds the JSON tokens, the member names found in its seeds and a few
numbers at the edges of the integer types; the other formats get their own keywords.

    fuzz/make_seeds.py --zeph build/fuzz/app/zeph --out build/fuzz/corpus

writes OUT/<target>/seeds/* and OUT/<target>.dict for each target.
"""

import argparse
import base64
import json
import pathlib
import sqlite3
import struct
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

JSON_TOKENS = ['{', '}', '[', ']', ':', ',', '"', '\\"', '\\u0000', '\\ud800', 'true', 'false',
               'null', '-0', '0.5', '1e87', '-1e87', '3e21', '2147483647', '2147483648',
               '-2147483649', '4294967296', '9223372036854775807', '9223372036854775808',
               '-9223372036854775809', '18446744073709551616']


def settings():
    return json.loads((ASSETS / "settings.json").read_text())


def aes_ecb(key, data, decrypt):
    """AES-ECB with PKCS#7 padding over `data` with an ASCII key, by the openssl tool."""
    cipher = {16: "aes-128-ecb", 32: "aes-256-ecb"}[len(key)]
    command = ["openssl", "enc", "-" + cipher, "-K", key.encode().hex(), "-nosalt"]
    if decrypt:
        command.append("-d")
    return subprocess.run(command, input=data, capture_output=True, check=True).stdout


def real_save(zeph):
    """The stored texts of a real save: the game's records after a short headless run."""
    with tempfile.TemporaryDirectory() as data_dir:
        subprocess.run([str(zeph), "--headless", "--frames", "120", "--data-dir", data_dir],
                       check=True, capture_output=True, timeout=120)
        with sqlite3.connect(pathlib.Path(data_dir) / "prefs.db") as db:
            rows = db.execute(
                "SELECT key, value FROM prefs WHERE key IN ('Player_Zeph', 'Public_Zeph')")
            return dict(rows.fetchall())


def member_names(value, names):
    """Every object member name inside a JSON value."""
    if isinstance(value, dict):
        for key, item in value.items():
            names.add(key)
            member_names(item, names)
    elif isinstance(value, list):
        for item in value:
            member_names(item, names)
    elif isinstance(value, str) and value[:1] in "[{":
        try:
            member_names(json.loads(value), names)  # JSON held in a text member
        except ValueError:
            pass


def json_dictionary(seeds, extra=()):
    names = set()
    for seed in seeds:
        text = seed.decode("utf-8", "replace")
        start = text.find("\n") + 1 if text[:1] not in "[{" else 0
        try:
            member_names(json.loads(text[start:]), names)
        except ValueError:
            pass
    return JSON_TOKENS + ['"%s"' % name for name in sorted(names)] + list(extra)


def dictionary_line(word):
    """A word as a libFuzzer dictionary line: its UTF-8 bytes, quoted, other bytes as \\xNN."""
    data = word.encode("latin-1") if all(ord(c) < 256 for c in word) else word.encode()
    return '"%s"' % "".join(chr(b) if 32 <= b < 127 and chr(b) not in '"\\' else "\\x%02x" % b
                            for b in data)


def write_target(out, name, seeds, words):
    folder = out / name / "seeds"
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for index, seed in enumerate(seeds):
        (folder / ("seed_%03d" % index)).write_bytes(seed)
    (out / (name + ".dict")).write_text("".join(dictionary_line(w) + "\n" for w in words))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--zeph", required=True, help="the zeph executable that makes the save")
    parser.add_argument("--out", required=True, help="folder of the corpora and dictionaries")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    keys = settings()

    stored = real_save(args.zeph)
    plains = [aes_ecb(keys["saveKey"], base64.b64decode(text), decrypt=True)
              for text in stored.values()]
    player = json.loads(plains[0]) if stored else {}

    tables = {path: path.read_bytes() for folder in ("Config", "Config_Audit")
              for path in sorted((ASSETS / folder).glob("*.json"))}
    table_seeds = [path.stem.encode() + b"\n" + text for path, text in tables.items()]
    documents = [json.dumps({"TableList": [{"TableName": path.stem,
                                            "TableValue": text.decode()}]}).encode()
                 for path, text in tables.items() if path.parent.name == "Config"]

    ad_info = {"a_networkFirmId": 8, "a_adSourceId": "desktop-1", "a_adSourceIndex": 0,
               "a_ecpm": "12.5", "a_showId": "show-1", "a_currency": "CNY", "a_country": 86,
               "a_placementId": "b1", "a_adFormat": 1, "a_channel": 1, "a_subChannel": "desktop"}
    envelopes = [
        {"status": "success", "msg": json.dumps({"token": "a1b2c3d4e5f60718",
                                                 "signKey": "0123456789abcdef",
                                                 "adCoin": 12, "adCount": 34, "guest": True})},
        {"status": "success", "msg": json.dumps({"adCoin": 5, "adCount": 7})},
        {"status": "success", "msg": json.dumps({"success": True})},
        {"status": "success", "msg": json.dumps({"success": True, "adCoin": 2, "adCount": 9})},
        {"status": "fail", "msg": json.dumps({"errorCode": 1001, "errorMsg": "token expired",
                                              "action": 1})},
    ]
    answers = [json.dumps(e).encode() for e in envelopes]
    answers += [base64.b64encode(aes_ecb(keys["messageKey"], a, decrypt=False)) for a in answers]

    # Game-server requests: a form byte (see fuzz/game_server_requests.cpp), the id, the body.
    requests = [b"\x0cconnect\n" + json.dumps({"playerId": "p-1", "gameId": "zeph"}).encode(),
                b"\x0ccheckaudit\n" + json.dumps({"content": "zeph-desktop-inAudit"}).encode(),
                b"\x00addadcount\n" + json.dumps({"adType": 1, "aAdInfo": ad_info}).encode(),
                b"\x11syncadcount\n", b"\x01syncadcount\n",
                b"\x00bindwechat\n" + json.dumps({"openId": "o-1", "userId": "u-1"}).encode(),
                b"\x00withdraw\n" + json.dumps({"money": 0.3, "type": 10}).encode()]
    request_words = ["connect\n", "checkaudit\n", "addadcount\n", "syncadcount\n",
                     "bindwechat\n", "withdraw\n", "\xff\xfe"]

    login = player.get("LoginDateTime", "2026-03-10 12:00:00")
    end_time = player.get("EndTime", 0)

    write_target(out, "save_text", [text.encode() for text in stored.values()],
                 ["=", "==", "+", "/"])
    write_target(out, "player_record", plains, json_dictionary(plains))
    write_target(out, "tables", table_seeds,
                 json_dictionary(table_seeds, [p.stem + "\n" for p in tables]))
    write_target(out, "table_document", documents,
                 json_dictionary(documents, ['"TableList"', '"TableName"', '"TableValue"']))
    write_target(out, "key_values", [(ASSETS / "Config" / name).read_bytes()
                                     for name in ("zhhans.txt", "zhhans_audit.txt")],
                 [" = ", "=", "//", "\r\n", "\n", "\t", "\xef\xbb\xbf", "\\n"])
    write_target(out, "server_answers", answers,
                 json_dictionary(answers[:len(envelopes)], ['"success"', '"fail"']))
    startup_seeds = [
        json.dumps({"Version": 3, "UpdateType": 1, "UpdateURL": "https://example.invalid/t.json",
                    "Audit": 0, "CheckIds": 1, "AppSecret": ""}).encode(),
        json.dumps({"status": "success", "country": "China", "query": "127.0.0.1"}).encode(),
        json.dumps({"code": 0, "data": {"real_name": "", "id_card": "", "age": 30, "status": 1,
                                        "ids": {"md5_id_card": ""}, "pi": "pi-1"},
                    "msg": ""}).encode(),
    ] + documents[:1]
    write_target(out, "startup_answers", startup_seeds,
                 json_dictionary(startup_seeds, ['"success"', '"China"', '"TableList"']))
    host_seeds = [b"PlayVideoCallBack\n" + json.dumps(ad_info).encode(), b"PlayVideoCallBack\n",
                  b"PlayFullScreenCallBack\ntrue", b"PlayFullScreenCallBack\nfalse",
                  b"WLoginCallBack\ndesktop-open-id:desktop-user", b"WLoginCallBack\n"]
    write_target(out, "host_callbacks", host_seeds,
                 json_dictionary([json.dumps(ad_info).encode()],
                                 ["PlayVideoCallBack\n", "PlayFullScreenCallBack\n",
                                  "WLoginCallBack\n", "true", ":"]))
    write_target(out, "game_server_requests", requests,
                 json_dictionary([r[r.index(b"\n") + 1:] for r in requests], request_words))
    # The bytes of connections to the services' HTTP server (see fuzz/http_requests.cpp): the
    # game-server requests above as the game sends them, back to back, and the refused kinds.
    posts = [b"POST /%s HTTP/1.1\r\nHost: 127.0.0.1\r\ntoken: a1b2c3d4e5f60718\r\n"
             b"Content-Length: %d\r\n\r\n%s" % (r[1:r.index(b"\n")], len(r) - r.index(b"\n") - 1,
                                                r[r.index(b"\n") + 1:]) for r in requests]
    connections = posts + [
        b"".join(posts[:3]),
        b"GET /version.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
        b"GET /iplookup HTTP/1.0\r\nConnection: keep-alive\r\n\r\n",
        b"POST /connect HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n{}",
        b"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
        b"POST / HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 1\r\n\r\na",
        b"POST )/che:ckaudit HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}",
    ]
    http_words = ["GET ", "POST ", "PUT ", " HTTP/1.1\r\n", " HTTP/1.0\r\n", "\r\n", "\r\n\r\n",
                  ": ", "Host: ", "Content-Length: ", "Transfer-Encoding: chunked",
                  "Content-Encoding: gzip", "Connection: close", "Connection: keep-alive",
                  "Expect: 100-continue", "token: ", "/connect", "?", "*", "http://", "\t", " "]
    write_target(out, "http_requests", connections, http_words)
    pictures = [path.read_bytes() for path in sorted((ASSETS / "sprites").glob("*.png"))]
    pictures.append((ASSETS.parent / "tests" / "images" / "avatar96.png").read_bytes())
    write_target(out, "avatar_pictures", pictures, ["\x89PNG\r\n\x1a\n", "IHDR", "IDAT",
                                                    "IEND", "\xff\xd8", "\xff\xc0"])
    layouts = [path.read_bytes() for path in sorted((ASSETS / "layouts").glob("*.json"))]
    write_target(out, "layouts", layouts, json_dictionary(layouts, ['"include"', '"refs"']))
    write_target(out, "date_texts",
                 [login.encode(), login[:10].encode(), b"2024-02-29 23:59:59",
                  struct.pack("<q", end_time) + login.encode()],
                 ["-", ":", " ", "0229", "9999-12-31", "0001-01-01", "23:59:59"])


if __name__ == "__main__":
    main()
