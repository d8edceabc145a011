#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset (build/fuzz/sim/fuzz_<target>), each for a fixed time from
# its seed corpus fuzz/corpus/<target>/, as many at once as JOBS allows (all at once on enough
# cores). A crash, a sanitizer report, a timeout or a failed property is a finding: its report and
# its input (the reproducer) are printed, and the run exits non-zero. What each target ran ends up in
# build/fuzz-runs/<target>/ (log, corpus grown from the seeds, findings); the committed seeds are
# never changed.
#   scripts/fuzz.sh [--seconds N] [--hunt] [--jobs N] [--no-build] [<target>...]
#     --seconds N   how long each target runs (default 60)
#     --hunt        a long hunt: libFuzzer's fork mode, which goes on after a finding and keeps them all
#     --jobs N      with --hunt: processes per target (default 1, at most JOBS)
#     --no-build    run what is built
#   Without targets: every target.
#   environment: JOBS, the most fuzz processes running at once (default all cores)
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"

seconds=60
jobs=1
hunt=0
build=1
targets=()
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --hunt) hunt=1 ;;
    --no-build) build=0 ;;
    -h | --help)
        sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    -*)
        echo "fuzz.sh: unknown option $1" >&2
        exit 2
        ;;
    *) targets+=("$1") ;;
    esac
    shift
done

if [ "$build" = 1 ]; then
    mkdir -p build
    configure_and_build fuzz || exit 1
fi
sim=$ROOT/build/fuzz/sim
if [ ${#targets[@]} -eq 0 ]; then
    for t in "$ROOT"/fuzz/corpus/*/; do targets+=("$(basename "$t")"); done
fi

runs=$ROOT/build/fuzz-runs
# Per input: a run that takes this long is a finding (a hang).
input_timeout=20
run_target() {
    local t=$1 dir=$runs/$1
    rm -rf "$dir"
    mkdir -p "$dir/corpus" "$dir/findings" "$dir/tmp"
    cp "$ROOT/fuzz/corpus/$t/"* "$dir/corpus/"
    local options=(-max_total_time="$seconds" -timeout="$input_timeout" -rss_limit_mb=2560 -detect_leaks=0
        -print_final_stats=1 -artifact_prefix="$dir/findings/")
    [ -f "$ROOT/fuzz/dict/$t.dict" ] && options+=(-dict="$ROOT/fuzz/dict/$t.dict")
    if [ "$hunt" = 1 ]; then
        options+=(-fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    fi
    # TMPDIR: the target's private simulator folder goes here, and with the run if it crashes.
    TMPDIR=$dir/tmp ASAN_OPTIONS=detect_leaks=0:malloc_context_size=5 UBSAN_OPTIONS=print_stacktrace=1 \
        "$sim/fuzz_$t" "${options[@]}" "$dir/corpus" >"$dir/log" 2>&1
    echo $? >"$dir/status"
}

[ "$hunt" = 1 ] || jobs=1
[ "$jobs" -le "$JOBS" ] || jobs=$JOBS
# Targets at once: together they run no more fuzz processes than JOBS; the others wait their turn.
slots=$((JOBS / jobs))
[ "$slots" -ge 1 ] || slots=1
echo "== fuzz: ${targets[*]}, $seconds s each, $jobs process(es) per target, $slots target(s) at once"
for t in "${targets[@]}"; do
    if [ ! -x "$sim/fuzz_$t" ]; then
        echo "fuzz.sh: no target $t in $sim" >&2
        exit 2
    fi
done
for t in "${targets[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$slots" ]; do wait -n; done
    run_target "$t" &
done
wait

# Executions: libFuzzer's final count, or in fork mode the last progress line's.
executions() {
    local log=$1 n
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    [ -n "$n" ] || n=$(sed -n 's/^#\([0-9]*\):.*/\1/p' "$log" | tail -n 1)
    echo "${n:-?}"
}

found=0
for t in "${targets[@]}"; do
    dir=$runs/$t
    status=$(cat "$dir/status")
    findings=("$dir"/findings/*)
    [ -e "${findings[0]}" ] || findings=()
    echo "fuzz $t: $(executions "$dir/log") executions, corpus $(ls "$dir/corpus" | wc -l) inputs, ${#findings[@]} finding(s), exit $status"
    if [ "$status" -ne 0 ] || [ ${#findings[@]} -gt 0 ]; then
        found=$((found + 1))
        echo "---- $t: report (from $dir/log)"
        grep -E -A40 '== PROPERTY FAILED|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error:|ALARM: working on the last Unit' \
            "$dir/log" | head -n 80
        for f in "${findings[@]}"; do
            echo "---- $t: reproducer $f ($(stat -c %s "$f") bytes), run again with: $sim/fuzz_$t $f"
            od -A d -c "$f" | head -n 40
        done
    fi
done
echo "fuzz: ${#targets[@]} targets, $found with findings"
[ "$found" -eq 0 ]
