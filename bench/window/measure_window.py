#!/usr/bin/env python3
"""Measures the game in a window under Xvfb, the game and Xvfb pinned to one core.

    bench/window/measure_window.py BUILD_DIR [--core N] [--runs K] [--content DIR]

Two rows, each run K times (default 3):
- "BattleTest": `ravude --scene BattleTest --seed 1 --frames 1200`; the pictures presented in each whole
  second of the run, the game process's CPU time over its wall time, and its peak RSS.
- "busiest wave": the campaign's busiest wave (campaign_busiest_wave.json on the profile of
  busiest_wave_prefs.json); the pictures in each whole second between the script's two "measure:" log
  lines, the game's CPU time over that stretch, and its peak RSS over the run.

Pictures are counted at the renderer's presents by present_count.c, preloaded (built here with cc).
Needs xvfb-run, /usr/bin/time and a C compiler; BUILD_DIR holds src/app/ravude.
"""
import argparse
import os
import pty
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def build_counter(work):
    shim = os.path.join(work, "present_count.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", shim, os.path.join(HERE, "present_count.c"), "-ldl"],
                   check=True)
    return shim


def window_command(args, core, time_file, game_args):
    return (["taskset", "-c", str(core), "xvfb-run", "-a", "-s", "-screen 0 1280x720x24",
             "/usr/bin/time", "-f", "%U %S %M %e", "-o", time_file,
             os.path.join(args.build, "src", "app", "ravude")] + game_args + ["--content", args.content])


def read_time(path):
    user, system, rss_kb, wall = open(path).read().split()[-4:]
    return float(user) + float(system), int(rss_kb) / 1024, float(wall)


def per_second(stamps, start, end):
    """Pictures in each whole second from start to end (monotonic nanoseconds)."""
    seconds = int((end - start) // 1_000_000_000)
    counts = [0] * seconds
    for s in stamps:
        k = (s - start) // 1_000_000_000
        if 0 <= k < seconds:
            counts[k] += 1
    return counts


def read_stamps(path):
    with open(path) as f:
        return [int(line) for line in f if line.strip()]


def cpu_seconds(pid):
    """The process's user and system CPU time, or None once it has gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def game_pid(data_dir):
    out = subprocess.run(["pgrep", "-f", f"data-dir {data_dir}"], capture_output=True, text=True).stdout.split()
    for pid in out:
        try:
            with open(f"/proc/{pid}/comm") as f:
                if f.read().strip() == "ravude":
                    return pid
        except OSError:
            pass
    return None


def battle_test(args, shim, work, run):
    data = tempfile.mkdtemp(dir=work)
    log, time_file = os.path.join(work, f"bt{run}.presents"), os.path.join(work, f"bt{run}.time")
    env = dict(os.environ, PRESENT_LOG=log, LD_PRELOAD=shim)
    game = ["--scene", "BattleTest", "--seed", "1", "--frames", "1200", "--data-dir", data]
    done = subprocess.run(window_command(args, args.core, time_file, game), env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if done.returncode != 0:
        sys.exit(f"BattleTest run {run}: the game exited with {done.returncode}")
    stamps = read_stamps(log)
    cpu, rss, wall = read_time(time_file)
    counts = per_second(stamps, stamps[0], stamps[-1])
    print(f"BattleTest {run}: {len(stamps)} pictures over {wall:.2f} s; per whole second {counts}; "
          f"CPU {100 * cpu / wall:.0f} % of the core; peak RSS {rss:.0f} MiB")


def busiest_wave(args, shim, work, run):
    data = tempfile.mkdtemp(dir=work)
    subprocess.run([sys.executable, os.path.join(ROOT, "tests", "e2e", "fixtures", "make_prefs.py"),
                    os.path.join(HERE, "busiest_wave_prefs.json"), os.path.join(data, "prefs.sqlite")], check=True)
    log, time_file = os.path.join(work, f"bw{run}.presents"), os.path.join(work, f"bw{run}.time")
    env = dict(os.environ, PRESENT_LOG=log, LD_PRELOAD=shim)
    game = ["--script", os.path.join(HERE, "campaign_busiest_wave.json"), "--seed", "1", "--data-dir", data]
    game_log = os.path.join(work, f"bw{run}.log")
    marks, pid = {}, None
    # The game's output goes to a terminal, so each line comes as it is written, when its mark happens.
    leader, follower = pty.openpty()
    with subprocess.Popen(window_command(args, args.core, time_file, game), env=env, stdout=follower,
                          stderr=follower) as p, open(game_log, "w") as out:
        os.close(follower)
        with os.fdopen(leader, "r", errors="replace") as lines:
            try:
                for line in lines:
                    out.write(line)
                    for mark in ("from here", "to here"):
                        if f"measure: {mark}" in line and "step" not in line:
                            pid = pid or game_pid(data)
                            marks[mark] = (time.monotonic_ns(), cpu_seconds(pid) if pid else None)
            except OSError:  # the terminal closes with the game
                pass
    if p.returncode != 0 or len(marks) != 2 or None in (marks["from here"][1], marks["to here"][1]):
        with open(game_log) as f:
            tail = "".join(f.readlines()[-10:])
        sys.exit(f"busiest wave run {run}: the script did not pass or its marks were missed (exit {p.returncode},"
                 f" marks {marks}):\n{tail}")
    (t0, c0), (t1, c1) = marks["from here"], marks["to here"]
    counts = per_second(read_stamps(log), t0, t1)
    _, rss, _ = read_time(time_file)
    print(f"busiest wave {run}: {sum(counts)} pictures in {len(counts)} whole seconds; per second {counts}; "
          f"CPU {100 * (c1 - c0) / ((t1 - t0) / 1e9):.0f} % of the core; peak RSS {rss:.0f} MiB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--core", type=int, default=3)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="measure-window-")
    try:
        shim = build_counter(work)
        for run in range(1, args.runs + 1):
            battle_test(args, shim, work, run)
        for run in range(1, args.runs + 1):
            busiest_wave(args, shim, work, run)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
