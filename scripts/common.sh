# common.sh: what the build and test scripts share (sourced, not run).
# Sets ROOT (the repository) and JOBS (the JOBS given in the environment, else all cores), and runs a
# preset's build and tests.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# configure_and_build <preset> [<target>...]: configures build/<preset> and builds it with JOBS jobs:
# everything, or only the targets given.
configure_and_build() {
    rm -f "$ROOT/build/$1.ctest.log"  # no stale result stands in for a failed build
    build_preset "$@"
}

# build_preset <preset> [<target>...]: the same, keeping the result of the preset's last test run.
build_preset() {
    local preset=$1
    shift
    echo "== $preset: configure and build"
    cmake --preset "$preset" -S "$ROOT" >"$ROOT/build/$preset.configure.log" 2>&1 || {
        cat "$ROOT/build/$preset.configure.log"
        return 1
    }
    cmake --build --preset "$preset" -j "$JOBS" ${1:+--target "$@"}
}

# What the demos run: the headless program, the vessel module, the two stand-in add-ons and the data.
DEMO_TARGETS="orbiter-headless RUDERO UMmu OrbiterSound sim_data"

# enter_release_sim: installs the native packages, builds what the demos run in build/release and
# enters its sim/ folder, where they run.
enter_release_sim() {
    cd "$ROOT"
    mkdir -p build
    "$ROOT/scripts/install-deps.sh" --native-only
    configure_and_build release $DEMO_TARGETS
    cd "$ROOT/build/release/sim"
}

# run_tests <preset>: runs the preset's CTest suite, its output also in build/<preset>.ctest.log.
run_tests() {
    local preset=$1
    echo "== $preset: tests"
    if [ "$preset" = win32 ] || [ "$preset" = windows ]; then
        # Made once before the tests, so that no test's time goes into it.
        "$ROOT/cmake/wine-run.sh" --prepare "$ROOT/build/$preset" || return 1
    fi
    (cd "$ROOT" && ctest --preset "$preset" -j "$JOBS" 2>&1) | tee "$ROOT/build/$preset.ctest.log"
    return "${PIPESTATUS[0]}"
}

# closing_line <preset>: CTest's closing line of the last run, or why there is none.
closing_line() {
    grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$ROOT/build/$1.ctest.log" 2>/dev/null | tail -n 1 ||
        echo "no test result"
}

# count_results <preset>: "<passed> <failed> <skipped>" of the last run.
count_results() {
    local log=$ROOT/build/$1.ctest.log total=0 failed=0 skipped=0 line
    line=$(closing_line "$1")
    if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
        failed=${BASH_REMATCH[1]}
        total=${BASH_REMATCH[2]}
        skipped=$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$log" || true)
    fi
    echo "$((total - failed - skipped)) $failed $skipped"
}

# The demo: the scenario and script the headless program runs, from inside sim/, with the sound
# add-on's stand-in active, and the scenario it saves at the end.
DEMO_ARGS="--addon OrbiterSound --script scripts/demo.txt Scenarios/Demo.scn"
# The demo flight, with the sound add-on active as in the demo.
FLIGHT_DEMO_ARGS="--addon OrbiterSound --script scripts\\flight-demo.txt FlightDemo"
DEMO_SAVED=Scenarios/Demo.out.scn
