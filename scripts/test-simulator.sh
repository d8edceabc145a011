#!/usr/bin/env bash
# Runs the add-on in the real simulator's server edition under Wine, case by case
# (tests/simulator/cases.py), and the same cases in our headless host, and compares the two.
# Skips, saying why, when the simulator's folder or Wine is missing. Exits non-zero on any failure.
#   scripts/test-simulator.sh [<build with the ZIP and overlays> [<native build> [<case>...]]]
# The first build (default build/windows) holds the add-on's ZIP (package/RUDERO-*.zip, from
# scripts/make-package.sh or cpack) and the simulator overlays (simulator-overlays/); the second
# (default build/debug) the host that runs the same cases. Neither is built here.
# environment: RUDERO_SIMULATOR_DIR (default shared/simulator beside the repository or a folder above
# it), JOBS (cases at once; all cores by default),
# WINEPREFIX (run-simulator.sh's default when unset).
set -uo pipefail
source "$(dirname "$0")/common.sh"

# The simulator's folder: shared/simulator beside the repository, or beside one of the folders above
# it (a clone made deeper down finds the same one).
find_simulator() {
    local dir=$ROOT
    while [ "$dir" != / ]; do
        dir=$(dirname "$dir")
        [ -f "$dir/shared/simulator/run-simulator.sh" ] && echo "$dir/shared/simulator" && return
    done
    echo "$ROOT/../shared/simulator"
}
simulator=${RUDERO_SIMULATOR_DIR:-$(find_simulator)}
if [ ! -f "$simulator/run-simulator.sh" ] || [ ! -f "$simulator/orbiter-server-2024-win32.tar.xz" ]; then
    echo "test-simulator: skipped: no simulator folder at $simulator (RUDERO_SIMULATOR_DIR)"
    exit 0
fi
if ! command -v wine >/dev/null; then
    echo "test-simulator: skipped: Wine is not installed"
    exit 0
fi

build=$(cd "$ROOT" && realpath -m "${1:-build/windows}")
host_build=$(cd "$ROOT" && realpath -m "${2:-build/debug}")
zip=$(ls "$build"/package/RUDERO-*.zip 2>/dev/null | tail -n 1)
if [ -z "$zip" ]; then
    echo "test-simulator: no add-on ZIP in $build/package (scripts/make-package.sh, or cpack -G ZIP in $build)" >&2
    exit 1
fi
if [ ! -x "$host_build/sim/orbiter-headless" ]; then
    echo "test-simulator: no host program $host_build/sim/orbiter-headless (build the native preset first)" >&2
    exit 1
fi
shift $(($# > 2 ? 2 : $#))
# No compiled copies of the suite's modules in the source tree.
PYTHONDONTWRITEBYTECODE=1 exec python3 "$ROOT/tests/simulator/suite.py" --simulator "$simulator" --build "$build" \
    --zip "$zip" --host-build "$host_build" --jobs "$JOBS" "$@"
