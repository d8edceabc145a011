#!/usr/bin/env bash
# The headless program's time per step with 100 RUDEROs, natively and under Wine, with the host
# only keeping books and with the flight model flying them. Start-up is left out: each figure is
# the difference between a long and a short run, over the steps between them. The time is the
# processor time the run takes (user and system, its children included), which other work on a
# shared machine hardly moves, where wall time moves with every build beside it; the long run is
# long enough that the spread of Wine's start-up is small beside it. Goal: Wine at most 1.5 times
# native.
#   scripts/bench-wine.sh [native build folder] [win32 build folder]   (default build/release, build/win32)
set -euo pipefail
source "$(dirname "$0")/common.sh"

native_sim=$(cd "${1:-$ROOT/build/release}" && pwd)/sim
windows_sim=$(cd "${2:-$ROOT/build/win32}" && pwd)/sim
if [ ! -x "$native_sim/orbiter-headless" ] || [ ! -f "$windows_sim/orbiter-headless.exe" ]; then
    echo "bench-wine: orbiter-headless is missing in $native_sim or $windows_sim (build both presets)" >&2
    exit 1
fi

SHIPS=100
SHORT=1 # [s] simulated
# The long runs: a bookkept step costs a tenth of a flying one, so it runs ten times as many for
# its time to stand as far above the spread of start-up (a tenth of a second or more under Wine).
declare -A LONG=([bookkept]=2001 [flying]=201)
STEP=0.05

# The same fleet as the native benchmarks: level flight at 3000 m, 150 m/s, a kilometre apart.
write_scenario() {
    {
        printf 'BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5000000\nEND_ENVIRONMENT\n'
        printf 'BEGIN_FOCUS\n  Ship R0\nEND_FOCUS\nBEGIN_SHIPS\n'
        for ((i = 0; i < SHIPS; i++)); do
            printf 'R%d:RUDERO\n  STATUS Orbiting Earth\n  RPOS %d 3000 0\n  RVEL 0 0 150\n  AROT -4 0 0\n  PRPLEVEL 0:1\n  GEAR 0 0.0000\nEND\n' \
                "$i" "$((1000 * i))"
        done
        printf 'END_SHIPS\n'
    } >"$1/Scenarios/BenchFleet.scn"
    {
        printf '0 flightmodel on\n'
        # Held at 4 degrees of pitch, wings level, as the native benchmarks hold them: left alone
        # they would nose down into the ground within a minute and slide along it.
        for ((i = 0; i < SHIPS; i++)); do
            printf '0 throttle R%d 0.6\n0 hold R%d pitch 4\n0 hold R%d bank 0\n' "$i" "$i" "$i"
        done
    } >"$1/scripts/bench-flying.txt"
    { for ((i = 0; i < SHIPS; i++)); do printf '0 throttle R%d 0.6\n' "$i"; done; } >"$1/scripts/bench-bookkept.txt"
}

# Processor seconds of one run: run <sim folder> <simulated seconds> <script> <program...>
run() {
    local dir=$1 seconds=$2 script=$3
    shift 3
    local TIMEFORMAT='%3U %3S' times
    times=$({ time (cd "$dir" && "$@" --no-save --step "$STEP" --time "$seconds" --script "scripts/$script" \
        BenchFleet >/dev/null 2>&1); } 2>&1)
    awk -v t="$times" 'BEGIN { split(t, a, " "); print a[1] + a[2] }'
}

# Milliseconds per step, start-up left out: the least time of five long runs less the least of five
# short ones. The least of each is the run that others disturbed least; the least difference of
# pairs would instead favour a pair whose short run happened to be slow.
RUNS=5
per_step() {
    local dir=$1 mode=$2
    shift 2
    local script=bench-$mode.txt seconds=${LONG[$mode]}
    local short="" long="" t
    for _ in $(seq "$RUNS"); do
        t=$(run "$dir" "$SHORT" "$script" "$@")
        if [ -z "$short" ] || awk "BEGIN { exit !($t < $short) }"; then short=$t; fi
        t=$(run "$dir" "$seconds" "$script" "$@")
        if [ -z "$long" ] || awk "BEGIN { exit !($t < $long) }"; then long=$t; fi
    done
    awk "BEGIN { print 1000 * ($long - $short) / (($seconds - $SHORT) / $STEP) }"
}

write_scenario "$native_sim"
write_scenario "$windows_sim"
"$ROOT/cmake/wine-run.sh" "$windows_sim/orbiter-headless.exe" --help >/dev/null 2>&1 || true # the prefix exists

status=0
printf 'Headless program, %d RUDEROs, %s s steps, ms per step (start-up left out)\n' "$SHIPS" "$STEP"
for mode in bookkept flying; do
    native=$(per_step "$native_sim" "$mode" ./orbiter-headless)
    windows=$(per_step "$windows_sim" "$mode" "$ROOT/cmake/wine-run.sh" ./orbiter-headless.exe)
    ratio=$(awk "BEGIN { print $windows / $native }")
    met=met
    if awk "BEGIN { exit !($ratio > 1.5) }"; then met="NOT MET" && status=1; fi
    printf '  %-9s native %7.3f ms, Wine %7.3f ms: Wine %5.2fx native   goal <= 1.5  %s\n' "$mode" "$native" \
        "$windows" "$ratio" "$met"
done
exit $status
