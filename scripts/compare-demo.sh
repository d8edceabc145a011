#!/usr/bin/env bash
# Runs the headless demo in a native build and in the win32 build (under Wine) and checks that
# both print the same, line for line, and save the same scenario: the module and the host behave
# alike on both platforms.
#   scripts/compare-demo.sh <native build folder> <win32 build folder>
set -uo pipefail
source "$(dirname "$0")/common.sh"

if [ $# -ne 2 ]; then
    echo "usage: compare-demo.sh <native build folder> <win32 build folder>" >&2
    exit 2
fi
native_sim=$(cd "$1" && pwd)/sim
windows_sim=$(cd "$2" && pwd)/sim
if [ ! -x "$native_sim/orbiter-headless" ] || [ ! -f "$windows_sim/orbiter-headless.exe" ]; then
    echo "compare-demo: orbiter-headless is missing in $native_sim or $windows_sim" >&2
    exit 1
fi

out=$(dirname "$native_sim")/demo-compare
mkdir -p "$out"
status=0
rm -f "$native_sim/$DEMO_SAVED" "$windows_sim/$DEMO_SAVED"
(cd "$native_sim" && ./orbiter-headless $DEMO_ARGS) >"$out/native.txt" 2>&1 || status=1
(cd "$windows_sim" && "$ROOT/cmake/wine-run.sh" ./orbiter-headless.exe $DEMO_ARGS) 2>&1 | tr -d '\r' >"$out/win32.txt" ||
    status=1
if [ "$status" -ne 0 ]; then
    echo "compare-demo: a demo run failed; its output is in $out" >&2
    tail -n 20 "$out/native.txt" "$out/win32.txt" >&2
    exit 1
fi
if ! diff -u "$out/native.txt" "$out/win32.txt"; then
    echo "compare-demo: the Wine run differs from the native run (outputs in $out)" >&2
    exit 1
fi
tr -d '\r' <"$windows_sim/$DEMO_SAVED" >"$out/win32.scn" 2>/dev/null
if ! diff -u "$native_sim/$DEMO_SAVED" "$out/win32.scn"; then
    echo "compare-demo: the scenario saved under Wine differs from the native one" >&2
    exit 1
fi
echo "compare-demo: $(wc -l <"$out/native.txt") lines of output and $(wc -l <"$out/win32.scn") of saved scenario," \
    "the same natively and under Wine"
