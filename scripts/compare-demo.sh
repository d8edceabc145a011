#!/usr/bin/env bash
# Runs the headless program's demos in a native build and in a Windows build under Wine and checks
# that both print the same, line for line, and save the same files: the module and the host behave
# alike on both platforms. The demos: the demo itself, the airlock and transfer demos and the demo
# flight, each in a fresh copy of the build's simulator folder. A windows build runs its orbiter.exe
# with the RUDERO.dll the simulator loads, a win32 build its orbiter-headless.exe.
#   scripts/compare-demo.sh <native build folder> <Windows build folder>
set -uo pipefail
source "$(dirname "$0")/common.sh"

if [ $# -ne 2 ]; then
    echo "usage: compare-demo.sh <native build folder> <Windows build folder>" >&2
    exit 2
fi
native_sim=$(cd "$1" && pwd)/sim
windows_sim=$(cd "$2" && pwd)/sim
windows_program=$windows_sim/orbiter-headless.exe
[ -f "$windows_sim/orbiter.exe" ] && windows_program=$windows_sim/orbiter.exe
if [ ! -x "$native_sim/orbiter-headless" ] || [ ! -f "$windows_program" ]; then
    echo "compare-demo: the headless program is missing in $native_sim or $windows_sim" >&2
    exit 1
fi

out=$(cd "$2" && pwd)/demo-compare
rm -rf "$out"
mkdir -p "$out"

# fresh_copy <sim folder> <copy>: the simulator's data, as the headless tests copy it.
fresh_copy() {
    mkdir -p "$2"
    for part in Config Modules Meshes Scenarios Sound scripts; do
        [ -e "$1/$part" ] && cp -r "$1/$part" "$2/"
    done
    # Nothing a run in sim/ itself left: exchange files and saved scenarios; nor what only a native
    # build's benchmarks add (the minimal vessel's class file) or the Wine benchmark writes (its fleet
    # and scripts), which one build has and the other may not.
    rm -f "$2/Config/UMmutmp.cfg" "$2/Config/UMmutmpT.cfg" "$2"/Scenarios/*.out.scn
    rm -f "$2/Config/Vessels/MinimalVessel.cfg" "$2/Scenarios/BenchFleet.scn" "$2"/scripts/bench-*.txt
}

# compare <name> <arguments...>: one demo, natively and under Wine.
compare() {
    local name=$1
    shift
    local native=$out/$name/native windows=$out/$name/windows
    fresh_copy "$native_sim" "$native"
    fresh_copy "$windows_sim" "$windows"
    local status=0
    (cd "$native" && "$native_sim/orbiter-headless" "$@") >"$out/$name/native.txt" 2>&1 || status=1
    (cd "$windows" && "$ROOT/cmake/wine-run.sh" "$windows_program" "$@") 2>&1 | tr -d '\r' >"$out/$name/windows.txt" ||
        status=1
    if [ "$status" -ne 0 ]; then
        echo "compare-demo: the $name run failed; its output is in $out/$name" >&2
        tail -n 20 "$out/$name/native.txt" "$out/$name/windows.txt" >&2
        return 1
    fi
    if ! diff -u "$out/$name/native.txt" "$out/$name/windows.txt"; then
        echo "compare-demo: $name: the Wine run prints otherwise than the native run (outputs in $out/$name)" >&2
        return 1
    fi
    # Everything either run wrote or left, apart from the modules themselves.
    if ! diff -r -u --strip-trailing-cr -x Modules "$native" "$windows"; then
        echo "compare-demo: $name: the Wine run saves otherwise than the native run (folders in $out/$name)" >&2
        return 1
    fi
    echo "compare-demo: $name: $(wc -l <"$out/$name/native.txt") lines of output and the saved files," \
        "the same natively and under Wine"
}

failed=0
compare demo $DEMO_ARGS || failed=1
compare airlock --script scripts/airlock.txt Airlock || failed=1
compare transfer --script scripts/transfer.txt Transfer || failed=1
compare flight --script 'scripts\flight-demo.txt' FlightDemo || failed=1
exit "$failed"
