#!/usr/bin/env bash
# Builds and runs every test: the native debug build (AddressSanitizer and UndefinedBehaviorSanitizer),
# the native release build (what scripts/run-demo.sh runs; the optimiser warns differently), then
# the 32-bit Windows test build (win32) and the module as the simulator loads it (windows) under
# Wine, then the fuzz targets for FUZZ_SECONDS (60) each and the soak for SOAK_ROUNDS (40) rounds,
# then checks that the headless demos print and save the same under Wine as natively, with either
# Windows build; then makes the add-on's ZIP from the windows preset and tests it
# (scripts/make-package.sh, scripts/test-package.sh), and runs it in the real simulator beside our
# host (scripts/test-simulator.sh; skipped without the simulator's folder or Wine). Installs what
# is missing first. Exits non-zero on any failure.
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"
mkdir -p build

"$ROOT/scripts/install-deps.sh" || exit 1

failures=0
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
SOAK_ROUNDS=${SOAK_ROUNDS:-40}
format=ok
"$ROOT/scripts/check-format.sh" || { format=failed; failures=$((failures + 1)); }
native=ok
configure_and_build debug && run_tests debug || { native=failed; failures=$((failures + 1)); }
release=ok
configure_and_build release && run_tests release || { release=failed; failures=$((failures + 1)); }
win32=ok
configure_and_build win32 && run_tests win32 || { win32=failed; failures=$((failures + 1)); }
windows=ok
configure_and_build windows && run_tests windows || { windows=failed; failures=$((failures + 1)); }
# The fuzz targets, a short run each from its seed corpus (all at once), and the soak's short form
# on the debug build.
rm -f build/fuzz.log build/soak.log
fuzz=ok
configure_and_build fuzz && "$ROOT/scripts/fuzz.sh" --no-build --seconds "$FUZZ_SECONDS" | tee build/fuzz.log ||
    { fuzz=failed; failures=$((failures + 1)); }
soak=ok
if [ "$native" = ok ]; then
    python3 "$ROOT/scripts/soak.py" --sim build/debug/sim --rounds "$SOAK_ROUNDS" | tee build/soak.log
    [ "${PIPESTATUS[0]}" -eq 0 ] || { soak=failed; failures=$((failures + 1)); }
else
    soak="not run"
fi
# compare_demos <preset> <its result>: the demos of that Windows build against the native ones.
compare_demos() {
    if [ "$native" != ok ] || [ "$2" != ok ]; then
        echo "not compared"
    elif "$ROOT/scripts/compare-demo.sh" build/debug "build/$1" >"build/$1.compare.log" 2>&1; then
        echo "native and Wine output match"
    else
        cat "build/$1.compare.log" >&2
        echo "native and Wine output DIFFER (build/$1.compare.log)"
        return 1
    fi
}
win32_demo=$(compare_demos win32 "$win32") || failures=$((failures + 1))
windows_demo=$(compare_demos windows "$windows") || failures=$((failures + 1))

# The add-on's ZIP from the windows build, unpacked and run beside the stand-ins.
if [ "$native" != ok ] || [ "$windows" != ok ]; then
    package_result="not made (a build it needs failed)"
elif zip=$("$ROOT/scripts/make-package.sh" | tail -n 1) &&
    "$ROOT/scripts/test-package.sh" "$zip" build/windows build/debug; then
    package_result="$(basename "$zip") made and tested"
else
    package_result="FAILED"
    failures=$((failures + 1))
fi

# The ZIP in the real simulator, with the windows build's overlays, and the same cases in our host.
rm -f build/simulator.log
if [ "$native" != ok ] || [ "$windows" != ok ] || [ "$package_result" = FAILED ]; then
    simulator_result="not run (a build or the package failed)"
    echo "$simulator_result" >build/simulator.log
elif "$ROOT/scripts/test-simulator.sh" build/windows build/debug | tee build/simulator.log; then
    simulator_result=ok
else
    simulator_result=failed
    failures=$((failures + 1))
fi

read -r native_passed native_failed native_skipped < <(count_results debug)
read -r release_passed release_failed release_skipped < <(count_results release)
read -r win32_passed win32_failed win32_skipped < <(count_results win32)
read -r windows_passed windows_failed windows_skipped < <(count_results windows)
echo
echo "== summary"
echo "format check: $format"
echo "native debug ($native): $(closing_line debug)"
echo "native release ($release): $(closing_line release)"
echo "win32 under Wine ($win32): $(closing_line win32)"
echo "windows under Wine ($windows): $(closing_line windows)"
echo "headless demos, win32: $win32_demo"
echo "headless demos, windows: $windows_demo"
echo "package: $package_result"
echo "real simulator ($simulator_result): $(grep -E '^test-simulator: ' build/simulator.log 2>/dev/null | tail -n 1 || echo "no result")"
echo "fuzz ($fuzz, $FUZZ_SECONDS s per target): $(grep -E '^fuzz: [0-9]+ targets' build/fuzz.log 2>/dev/null || echo "no result")"
echo "soak ($soak): $(grep -E '^soak: [0-9]+ rounds' build/soak.log 2>/dev/null || echo "no result")"
# Each fuzz target and the soak count as one test.
fuzz_targets=$(grep -cE '^fuzz [a-z_]+: .* executions' build/fuzz.log 2>/dev/null || true)
fuzz_failed=$(grep -E '^fuzz: [0-9]+ targets' build/fuzz.log 2>/dev/null | sed 's/.*, \([0-9]*\) with findings/\1/')
fuzz_failed=${fuzz_failed:-0}
[ "$fuzz" = ok ] || [ "$fuzz_failed" -gt 0 ] || fuzz_failed=1
soak_failed=0
[ "$soak" = ok ] || soak_failed=1
# Each case of the real-simulator suite counts as one test, one stopped by a known limit of the
# simulator as skipped; a suite that skipped counts as one skipped, one that did not run or gave no
# count as one failed.
sim_passed=0 sim_failed=0 sim_skipped=0
sim_line=$(grep -E '^test-simulator: ' build/simulator.log 2>/dev/null | tail -n 1)
if [[ $sim_line =~ ^test-simulator:\ [0-9]+\ cases,\ ([0-9]+)\ ok,\ ([0-9]+)\ failed,\ ([0-9]+)\ stopped ]]; then
    sim_passed=${BASH_REMATCH[1]}
    sim_failed=${BASH_REMATCH[2]}
    sim_skipped=${BASH_REMATCH[3]}
elif [[ $sim_line == "test-simulator: skipped"* ]]; then
    sim_skipped=1
fi
[ "$simulator_result" = ok ] || [ "$sim_failed" -gt 0 ] || sim_failed=1
passed=$((native_passed + release_passed + win32_passed + windows_passed + fuzz_targets - fuzz_failed + 1 - soak_failed +
    sim_passed))
failed=$((native_failed + release_failed + win32_failed + windows_failed + fuzz_failed + soak_failed + sim_failed))
skipped=$((native_skipped + release_skipped + win32_skipped + windows_skipped + sim_skipped))
echo "all: $passed passed, $failed failed, $skipped skipped"
[ "$failures" -eq 0 ]
