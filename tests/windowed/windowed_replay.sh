#!/usr/bin/env bash
# Plays one seeded script headless and in a window under Xvfb, and fails when the dumps differ.
# Exits 77 (skipped) where xvfb-run is not installed.
set -euo pipefail
game="$1" content="$2" script="$3" work="$4"

if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "WindowedReplay skipped: xvfb-run is not installed (apt-get install xvfb)"
    exit 77
fi

rm -rf "$work"
mkdir -p "$work/headless" "$work/windowed"
common=(--scene BattleTest --seed 7 --script "$script" --content "$content")
(cd "$work/headless" && "$game" --headless "${common[@]}" --data-dir "$work/headless/data")
# The X libraries keep allocations for the process life: no leak check on the windowed run.
(cd "$work/windowed" && ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x720x24" "$game" "${common[@]}" --data-dir "$work/windowed/data")
if ! cmp -s "$work/headless/replay.dump.json" "$work/windowed/replay.dump.json"; then
    diff -u "$work/headless/replay.dump.json" "$work/windowed/replay.dump.json" || true
    echo "WindowedReplay: the windowed run dumped another state than the headless one"
    exit 1
fi
echo "WindowedReplay: windowed and headless dumps are the same"
