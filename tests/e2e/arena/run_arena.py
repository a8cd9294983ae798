#!/usr/bin/env python3
"""Two players of the arena on one back end: starts `ravude-backend --test-accounts` on a free port and plays,
each on a data folder of its own, first.json (account arenaone registers and sets its defence), second.json
(account arenatwo registers, is offered arenaone, fights its stored team and wins) and first_again.json
(in a new season, arenaone is paid the season reward of its stored stars and reads the lost defence), then checks both players' records on the back end: the attacker's star,
coins, win and spent key, the defender's loss, and both histories.

    run_arena.py GAME BACKEND CONTENT WORK_DIR
"""
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))


def fail(message):
    print(f"run_arena: {message}", file=sys.stderr)
    sys.exit(1)


def play(game, script, account, data, work, content, url):
    os.makedirs(work, exist_ok=True)
    os.makedirs(data, exist_ok=True)
    command = [game, "--headless", "--script", os.path.join(HERE, script), "--seed", "1", "--data-dir", data,
               "--content", content, "--backend", url, "--account", account]
    print("run:", " ".join(command), flush=True)
    if subprocess.run(command, cwd=work, timeout=400).returncode != 0:
        fail(f"{script} failed")


def record(url, account):
    """The player's arena record and history, read from the back end as the player."""
    form = urllib.parse.urlencode({"SignIn": "", "account": "test_" + account, "kind": "test"}).encode()
    token = json.load(urllib.request.urlopen(url + "/Account.php", form, timeout=10))["token"]
    headers = {"Authorization": "Bearer " + token}

    def get(query):
        request = urllib.request.Request(url + "/PVPMode.php?" + query, headers=headers)
        return urllib.request.urlopen(request, timeout=10).read().decode()

    user = "test_" + account
    return json.loads(get("GetUserDataNew&userID=" + user)), get("GetPVPHistory&userID=" + user)


def main():
    if len(sys.argv) != 5:
        fail(__doc__)
    game, backend, content, work = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    server = subprocess.Popen([backend, "--host", "127.0.0.1", "--port", "0", "--test-accounts", "--db",
                               os.path.join(work, "backend.db")], stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        if "listening on " not in line:
            fail(f"the back end did not start: {line!r}")
        url = line.split("listening on ")[1].split()[0]
        play(game, "first.json", "arenaone", os.path.join(work, "data1"), os.path.join(work, "run1"), content, url)
        play(game, "second.json", "arenatwo", os.path.join(work, "data2"), os.path.join(work, "run2"), content, url)
        # A new season on the back end: the first player's next visit brings the record into it.
        with sqlite3.connect(os.path.join(work, "backend.db")) as db:
            db.execute("UPDATE mode_config SET season = season + 1 WHERE mode = 'arena'")
        play(game, "first_again.json", "arenaone", os.path.join(work, "data1"), os.path.join(work, "run3"), content,
             url)
        attacker, attacks = record(url, "arenatwo")
        defender, defences = record(url, "arenaone")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=30)

    problems = []
    expected = [(attacker, "star", 1), (attacker, "coinPVP", 3), (attacker, "winTotal", 1), (attacker, "keyEnergy", 4),
                (defender, "star", 0), (defender, "loseTotal", 1), (defender, "coinPVP", 70),
                (defender, "keyEnergy", 5)]
    for rec, key, value in expected:
        if rec.get(key) != value:
            problems.append(f"{rec.get('userID')}: {key} is {rec.get(key)!r}, expected {value!r}")
    if "<victory>1</victory><isAttack>1</isAttack>" not in attacks:
        problems.append("the attacker's history lacks the won attack: " + attacks)
    if "<victory>0</victory><isAttack>0</isAttack>" not in defences:
        problems.append("the defender's history lacks the lost defence: " + defences)
    with open(os.path.join(work, "run2", "second.json")) as f:
        second = json.load(f)
    if second["profile"].get("countStarArena") != 1 or second["profile"].get("userName") != "Bravo":
        problems.append("the second profile does not mirror its record")
    if problems:
        fail("the records are not the battle's:\n  " + "\n  ".join(problems))
    print("run_arena: both players' records, histories and profiles hold the battle")


if __name__ == "__main__":
    main()
