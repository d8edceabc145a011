#!/usr/bin/env bash
# Draws the RUDERO's pictures with the headless program's snapshot command (POV-Ray, with the
# package's textures) into data/vessel/Doc/RUDERO: on its gear with the canopies closed, the cockpit
# from outside with both canopies open, in flight with the gear up and the airbrake out, the front
# seat's view of the cockpit, and the package's thumbnail. Builds what it runs in the native release
# build first: build/release, or the folder given. The README and the manual show them. Drawing them
# again from the same sources writes the same files.
#   scripts/make-pictures.sh [<build folder>]
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$(mkdir -p "${1:-$ROOT/build/release}" && cd "${1:-$ROOT/build/release}" && pwd)
"$ROOT/scripts/install-deps.sh" --native-only
cmake --preset release -S "$ROOT" -B "$build" >"$build.configure.log" 2>&1 || {
    cat "$build.configure.log"
    exit 1
}
cmake --build "$build" -j "$JOBS" --target $DEMO_TARGETS
cd "$build/sim"
out="$ROOT/data/vessel/Doc/RUDERO"
mkdir -p "$out"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp -r Config Modules Meshes Textures Scenarios Sound "$run"
program="$PWD/orbiter-headless"
cd "$run"

cat >on-the-ground.txt <<SCRIPT
0 snapshot focus $out/gear-down.png outside 800 600
0 snapshot focus $out/thumbnail.png outside 256 192
0 snapshot focus $out/cockpit.png cockpit 800 600
0.1 key focus K                # the front canopy opens
0.1 key focus J                # and the rear one
6 snapshot focus $out/canopies-open.png canopy 800 600
SCRIPT
"$program" --no-save --script on-the-ground.txt "Scenarios/RUDERO/Ready for take-off.scn" | grep snapshot

cat >in-flight.txt <<SCRIPT
0.1 key focus B                # the airbrake opens
1 snapshot focus $out/gear-up-airbrake.png below 800 600
SCRIPT
"$program" --no-save --script in-flight.txt "Scenarios/RUDERO/In flight.scn" | grep snapshot
