#!/usr/bin/env python3
"""Two devices of one account against one back end: starts `ravude-backend --test-accounts` on a free
port, plays first_device.json on a played profile (a hero levelled up) and second_device.json on an empty data folder (both
with --backend and --account cloudtest), then checks that the second device's profile holds the cloud copy
the first one stored: every field of the copy's profile record, its name and its record lists.

With --profile the two devices copy through the profile screen of the main menu instead of the title:
profile_first_device.json uploads, profile_second_device.json downloads on another player's profile (the
menu_player fixture), which keeps its own event missions.

    run_cloud_restore.py [--profile] GAME BACKEND CONTENT FIXTURES WORK_DIR
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
LISTS = {"itemBags": "ItemBags", "heroInfo": "ListHeroInfo", "missionSystem": "ListMissionSystem",
         "missionDaily": "ListMissionDaily", "itemRefresh": "ListItemRefresh",
         "listMissionEvent": "ListMissionEvent", "newMonster": "ListNewMonster",
         "listSkinRavude": "ListSkinRavude"}
# The record's keys that name their profile field otherwise.
PROFILE_KEY = {"avatarID": "idAvatar"}
# What the title's start fills in on any profile after a restore, told apart from the copy's values.
STARTED = {"_saveSupportStartGame"}


def fail(message):
    print(f"run_cloud_restore: {message}", file=sys.stderr)
    sys.exit(1)


def make_data(fixtures, fixture, data):
    os.makedirs(data)
    subprocess.run([sys.executable, os.path.join(fixtures, "make_prefs.py"),
                    os.path.join(fixtures, fixture, "prefs.json"), os.path.join(data, "prefs.sqlite")], check=True)


def play(game, script, data, work, content, url):
    os.makedirs(work, exist_ok=True)
    command = [game, "--headless", "--script", os.path.join(HERE, script), "--seed", "1", "--data-dir", data,
               "--content", content, "--backend", url, "--account", "cloudtest"]
    print("run:", " ".join(command), flush=True)
    if subprocess.run(command, cwd=work, timeout=300).returncode != 0:
        fail(f"{script} failed")
    with open(os.path.join(work, "profile.json")) as f:
        return json.load(f)["profile"]


def the_copy(url):
    """The account's cloud copy, read from the back end as the account's owner."""
    form = urllib.parse.urlencode({"SignIn": "", "account": "test_cloudtest", "kind": "test"}).encode()
    session = json.load(urllib.request.urlopen(url + "/Account.php", form, timeout=10))
    request = urllib.request.Request(url + "/SaveDataUser.php?GetUserData&userID=test_cloudtest",
                                     headers={"Authorization": "Bearer " + session["token"]})
    return json.load(urllib.request.urlopen(request, timeout=10))


def main():
    args = sys.argv[1:]
    profile = args[:1] == ["--profile"]
    if profile:
        args = args[1:]
    if len(args) != 5:
        fail(__doc__)
    game, backend, content, fixtures, work = args
    prefix = "profile_" if profile else ""
    # The profile screen's download leaves the device's event missions as they are.
    lists = {f: k for f, k in LISTS.items() if not (profile and f == "listMissionEvent")}
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    server = subprocess.Popen([backend, "--host", "127.0.0.1", "--port", "0", "--test-accounts", "--db",
                               os.path.join(work, "backend.db")], stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        if "listening on " not in line:
            fail(f"the back end did not start: {line!r}")
        url = line.split("listening on ")[1].split()[0]

        first_data = os.path.join(work, "data1")
        make_data(fixtures, "hero_lab", first_data)
        first = play(game, prefix + "first_device.json", first_data, os.path.join(work, "run1"), content, url)
        copy = the_copy(url)
        second_data = os.path.join(work, "data2")
        if profile:
            make_data(fixtures, "menu_player", second_data)
        else:
            os.makedirs(second_data)
        second = play(game, prefix + "second_device.json", second_data, os.path.join(work, "run2"), content, url)
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=30)

    problems = []
    standard = json.loads(copy["standardData"])
    for key, value in standard.items():
        if key in STARTED:
            continue
        key = PROFILE_KEY.get(key, key)
        if first.get(key) != value:
            problems.append(f"the copy's {key} is {value!r}, the first device had {first.get(key)!r}")
        if second.get(key) != value:
            problems.append(f"{key}: the copy holds {value!r}, the new device {second.get(key)!r}")
    if copy["userName"] != first["userName"] or second["userName"] != first["userName"]:
        problems.append(f"userName: {first['userName']!r} / copy {copy['userName']!r} / {second['userName']!r}")
    for field, key in lists.items():
        items = json.loads(copy[field])["Items"] if copy[field] else None
        if items is not None and items != first[key]:
            problems.append(f"the copy's {field} is not the first device's {key}")
        if items and second[key][:len(items)] != items:
            problems.append(f"{key}: the new device's list does not begin with the copy's")
    if problems:
        fail("the new device's profile is not the cloud copy:\n  " + "\n  ".join(problems))
    print(f"run_cloud_restore: the new device holds the copy: {len(standard)} record fields, "
          f"the name and {len(lists)} lists")


if __name__ == "__main__":
    main()
