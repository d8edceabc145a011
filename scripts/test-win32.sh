#!/usr/bin/env bash
# Builds a 32-bit Windows build and runs its whole test suite under Wine: the win32 test build
# (MinGW) by default, or the windows build of the module the simulator loads, then compares the
# demos it runs with the native debug build's when that is built.
#   scripts/test-win32.sh [win32|windows]
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"
mkdir -p build

"$ROOT/scripts/install-deps.sh" || exit 1
preset=${1:-win32}
case $preset in
win32 | windows) ;;
*)
    echo "usage: test-win32.sh [win32|windows]" >&2
    exit 2
    ;;
esac
status=0
configure_and_build "$preset" && run_tests "$preset" || status=1
echo "$preset under Wine: $(closing_line "$preset")"
if [ "$status" -eq 0 ] && [ -x build/debug/sim/orbiter-headless ]; then
    "$ROOT/scripts/compare-demo.sh" build/debug "build/$preset" || status=1
fi
exit "$status"
