#!/usr/bin/env bash
# Builds the native release build and runs the headless simulator on the demo scenario with the
# demo script: the RUDERO vessel on its gear, with the sound add-on active, its doors, views, engines
# and crew at work, as printed lines. Then it flies the demo flight with the host's flight model and
# draws its plots (scripts/run-flight-demo.sh tells where they go).
set -euo pipefail
source "$(dirname "$0")/common.sh"
enter_release_sim
echo "== ./orbiter-headless $DEMO_ARGS   (in build/release/sim)"
./orbiter-headless $DEMO_ARGS
echo
exec "$ROOT/scripts/run-flight-demo.sh"
