#!/usr/bin/env python3
"""A server mail claimed through the game's own back end, twice: posts a mail for the account `mailtest` into
the data folder's back-end database (`ravude-backend --post-mail`), plays claim_mail.json (the mail pays
once the back end has marked it claimed) and then claim_again.json on the same data folder (the mail comes
back claimed and pays nothing), and checks the gems of both runs' profiles.

    run_server_mail.py GAME BACKEND CONTENT WORK_DIR
"""
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def fail(message):
    print(f"run_server_mail: {message}", file=sys.stderr)
    sys.exit(1)


def play(game, script, data, work, content):
    os.makedirs(work, exist_ok=True)
    command = [game, "--headless", "--script", os.path.join(HERE, script), "--seed", "1", "--data-dir", data,
               "--content", content, "--account", "mailtest"]
    print("run:", " ".join(command), flush=True)
    if subprocess.run(command, cwd=work, timeout=300).returncode != 0:
        fail(f"{script} failed")
    with open(os.path.join(work, "profile.json")) as f:
        return json.load(f)["profile"]


def main():
    if len(sys.argv) != 5:
        fail(__doc__)
    game, backend, content, work = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    os.makedirs(data)
    posted = subprocess.run([backend, "--db", os.path.join(data, "backend.db"), "--post-mail",
                             os.path.join(HERE, "mail.json")], timeout=60)
    if posted.returncode != 0:
        fail("the mail could not be posted")
    first = play(game, "claim_mail.json", data, os.path.join(work, "run1"), content)
    second = play(game, "claim_again.json", data, os.path.join(work, "run2"), content)
    if first["totalGem"] != 200 or second["totalGem"] != 200:
        fail(f"gems {first['totalGem']} then {second['totalGem']}, expected 200 both times")
    print("run_server_mail: the mail paid once")


if __name__ == "__main__":
    main()
