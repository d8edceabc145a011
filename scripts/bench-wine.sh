#!/usr/bin/env bash
# The headless program's time per step with 100 RUDEROs, natively and under Wine, with the host
# only keeping books and with the flight model flying them. Start-up is left out: each figure is
# the difference between long and short runs, over the steps between them. The time is the
# processor time a run takes (user and system, its children included), which other work on a
# shared machine moves less than wall time; the long run is long enough that the spread of Wine's
# start-up is small beside it. A figure to watch, not a goal: the Windows test build computes as the
# pilot's module does, with msvcrt.dll's maths.
#   scripts/bench-wine.sh [native build folder] [win32 build folder]   (default build/release, build/win32)
set -euo pipefail
source "$(dirname "$0")/common.sh"

native_sim=$(cd "${1:-$ROOT/build/release}" && pwd)/sim
windows_sim=$(cd "${2:-$ROOT/build/win32}" && pwd)/sim
windows_prefix=$(dirname "$windows_sim")/wineprefix # as cmake/wine-run.sh makes it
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

# The same fleet as the native benchmarks: 3000 m up, 150 m/s north, the nose 4 degrees up, a
# kilometre apart along the equator east of longitude 0, in the simulator's lines at the date.
write_scenario() {
    {
        printf 'BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5000000\nEND_ENVIRONMENT\n'
        printf 'BEGIN_FOCUS\n  Ship R0\nEND_FOCUS\nBEGIN_SHIPS\n'
        for ((i = 0; i < SHIPS; i++)); do
            printf 'R%d:RUDERO\n' "$i"
            python3 "$ROOT/scripts/flight-state.py" 51982.5 "$(awk -v i="$i" 'BEGIN { printf "%.9f", 1000 * i / 6371010 * 45 / atan2(1, 1) }')" \
                0 3000 0 150 4
            printf '  PRPLEVEL 0:1\n  GEAR 0 0.0000\nEND\n'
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

# Waits until Wine's own processes (its server and the services it starts) have gone, which
# linger for seconds after a program ends and would slow whatever runs next.
settle() {
    WINEPREFIX="$windows_prefix" wineserver -w 2>/dev/null || true
}

# Processor seconds of one run: run <sim folder> <simulated seconds> <script> <program...>
run() {
    local dir=$1 seconds=$2 script=$3
    shift 3
    local TIMEFORMAT='%3U %3S' times
    times=$({ time (cd "$dir" && "$@" --no-save --step "$STEP" --time "$seconds" --script "scripts/$script" \
        BenchFleet >/dev/null 2>&1); } 2>&1)
    settle
    awk -v t="$times" 'BEGIN { split(t, a, " "); print a[1] + a[2] }'
}

# The least of its arguments.
least() {
    printf '%s\n' "$@" | sort -g | head -n 1
}

write_scenario "$native_sim"
write_scenario "$windows_sim"
"$ROOT/cmake/wine-run.sh" "$windows_sim/orbiter-headless.exe" --help >/dev/null 2>&1 || true # the prefix exists
settle

# Other work on a shared machine only ever slows a run, by a tenth or more now and then, so each
# figure takes the least time of its runs: the long runs' least less the short runs' least, over
# the steps between them. The runs take turns, native and Wine, short and long, so that a slow
# spell of the machine meets all four alike.
RUNS=9
printf 'Headless program, %d RUDEROs, %s s steps, ms per step (start-up left out)\n' "$SHIPS" "$STEP"
for mode in bookkept flying; do
    seconds=${LONG[$mode]} script=bench-$mode.txt
    ns=() nl=() ws=() wl=()
    for _ in $(seq "$RUNS"); do
        ns+=("$(run "$native_sim" "$SHORT" "$script" ./orbiter-headless)")
        nl+=("$(run "$native_sim" "$seconds" "$script" ./orbiter-headless)")
        ws+=("$(run "$windows_sim" "$SHORT" "$script" "$ROOT/cmake/wine-run.sh" ./orbiter-headless.exe)")
        wl+=("$(run "$windows_sim" "$seconds" "$script" "$ROOT/cmake/wine-run.sh" ./orbiter-headless.exe)")
    done
    steps=$(awk "BEGIN { print ($seconds - $SHORT) / $STEP }")
    native=$(awk "BEGIN { print 1000 * ($(least "${nl[@]}") - $(least "${ns[@]}")) / $steps }")
    windows=$(awk "BEGIN { print 1000 * ($(least "${wl[@]}") - $(least "${ws[@]}")) / $steps }")
    ratio=$(awk "BEGIN { print $windows / $native }")
    printf '  %-9s native %7.3f ms, Wine %7.3f ms: Wine %5.2fx native\n' "$mode" "$native" "$windows" "$ratio"
done
exit 0
