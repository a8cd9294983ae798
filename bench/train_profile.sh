#!/usr/bin/env bash
# Plays what the optimised build is tuned for, with a build that records how often each branch of the
# code is taken (GCC's -fprofile-generate): the BattleTest fight headless, the same fight in a window
# (when xvfb-run is here), the campaign's busiest wave, and every benchmark once, briefly. The compiler
# then lays out and inlines the code for those runs. scripts/bootstrap bench runs it between its two builds.
#
#   bench/train_profile.sh BUILD_DIR
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:?usage: bench/train_profile.sh BUILD_DIR}" && pwd)"
game="$build/src/app/ravude"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run WHAT COMMAND...: says what runs; on a failure prints what the command printed and stops.
run() {
    local what="$1"
    shift
    echo "train: $what"
    if ! "$@" >"$work/run.log" 2>&1; then
        cat "$work/run.log" >&2
        echo "train: $what failed; the build is instrumented but no profile is kept" >&2
        exit 1
    fi
}

run "the BattleTest fight, headless" "$game" --headless --scene BattleTest --seed 1 --frames 3600 \
    --data-dir "$work/fight" --content "$root/content"

mkdir -p "$work/wave"
run "the busiest wave's profile" python3 "$root/tests/e2e/fixtures/make_prefs.py" \
    "$root/bench/window/busiest_wave_prefs.json" "$work/wave/prefs.sqlite"
run "the campaign's busiest wave, headless" "$game" --headless \
    --script "$root/bench/window/campaign_busiest_wave.json" --seed 1 --data-dir "$work/wave" \
    --content "$root/content"

if command -v xvfb-run >/dev/null 2>&1; then
    run "the BattleTest fight, drawn in a window" xvfb-run -a -s "-screen 0 1280x720x24" "$game" \
        --scene BattleTest --seed 1 --frames 900 --data-dir "$work/window" --content "$root/content"
fi

for bench in "$build"/bench/*_bench; do
    run "$(basename "$bench")" "$bench" --benchmark_min_time=0.05
done
