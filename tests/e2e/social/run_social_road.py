#!/usr/bin/env python3
"""The hero comments and a gift code on the game's own back end, by labels: before the game runs, the
back end (with an operators' key of this run) takes a comment of another player, `test_rival`, on hero 0,
and the gift-code maker (`ravude-tools make-gift-codes`) makes its codes; then social_road.json plays the
account `social`: it likes the rival's comment, posts its own, and redeems one of the maker's codes, which
pays once and answers a second try with its notice. Afterwards the back end is asked whether the like and
the comment arrived.

    run_social_road.py GAME BACKEND TOOLS CONTENT WORK_DIR
"""
import json
import os
import re
import secrets
import shutil
import signal
import subprocess
import sys
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))


def fail(message):
    print(f"run_social_road: {message}", file=sys.stderr)
    sys.exit(1)


def post(url, fields, token=None):
    request = urllib.request.Request(url, data=urllib.parse.urlencode(fields).encode(), method="POST")
    if token:
        request.add_header("Authorization", "Bearer " + token)
    with urllib.request.urlopen(request, timeout=30) as reply:
        return reply.read().decode()


def get(url):
    with urllib.request.urlopen(url, timeout=30) as reply:
        return reply.read().decode()


class Backend:
    """ravude-backend on the data folder's database, until stopped."""

    def __init__(self, binary, database, key_file):
        self.process = subprocess.Popen(
            [binary, "--db", database, "--port", "0", "--test-accounts", "--admin-key-file", key_file],
            stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        found = re.search(r"listening on (http://\S+)", line)
        if not found:
            self.stop()
            fail(f"the back end did not start: {line!r}")
        self.url = found.group(1)

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(timeout=30)


def main():
    if len(sys.argv) != 6:
        fail(__doc__)
    game, backend, tools, content, work = sys.argv[1:]
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    os.makedirs(data)
    # The operators' key and the tools' configuration of this run only, readable by their owner alone.
    key_file = os.path.join(work, "admin-key")
    key = secrets.token_hex(24)
    with open(os.open(key_file, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
        f.write(key + "\n")
    database = os.path.join(data, "backend.db")

    server = Backend(backend, database, key_file)
    try:
        config = os.path.join(work, "tools.json")
        with open(os.open(config, os.O_WRONLY | os.O_CREAT, 0o600), "w") as f:
            json.dump({"backend": server.url, "adminKey": key}, f)
        made = subprocess.run([tools, "--config", config, "make-gift-codes"], capture_output=True, text=True,
                              timeout=60)
        if made.returncode != 0 or not made.stdout.startswith("Success"):
            fail(f"the gift-code maker failed: {made.stdout} {made.stderr}")
        code = made.stdout[len("Success"):].split()[0]
        signed = json.loads(post(server.url + "/Account.php", {"SignIn": "", "kind": "test", "account": "test_rival"}))
        written = post(server.url + "/HeroComment.php",
                       {"CreateNewComment": "", "heroID": "0", "userID": "test_rival", "userName": "Rival",
                        "userLevel": "12", "avatarID": "2", "content": "Strong early on", "language": "English"},
                       signed["token"])
        if written != "1":
            fail(f"the rival's comment was refused: {written}")
    finally:
        server.stop()

    with open(os.path.join(HERE, "social_road.json")) as f:
        script = f.read().replace("@CODE@", code)
    run = os.path.join(work, "run1")
    os.makedirs(run)
    script_file = os.path.join(run, "social_road.json")
    with open(script_file, "w") as f:
        f.write(script)
    command = [game, "--headless", "--script", script_file, "--seed", "1", "--data-dir", data, "--content", content,
               "--account", "social"]
    print("run:", " ".join(command), flush=True)
    if subprocess.run(command, cwd=run, timeout=400).returncode != 0:
        fail("social_road.json failed")

    server = Backend(backend, database, key_file)
    try:
        page = json.loads(get(server.url + "/HeroComment.php?GetLastestCommentWorld=1&&heroID=0&&min=0&&max=9"))
    finally:
        server.stop()
    comments = {c["userID"]: c for c in page["topComment"]}
    if comments.get("test_rival", {}).get("likeCount") != 1:
        fail(f"the like did not arrive: {page}")
    if comments.get("test_social", {}).get("content") != "My first words on this hero":
        fail(f"the comment did not arrive: {page}")
    print("run_social_road: the like, the comment and one redemption arrived")


if __name__ == "__main__":
    main()
