#!/usr/bin/env bash
# Builds the native release build and runs the headless simulator on the demo scenario with the
# demo script: the RUDERO vessel on its gear, doors, views and crew at work, as printed lines.
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"
mkdir -p build

"$ROOT/scripts/install-deps.sh" --native-only
configure_and_build release
cd build/release/sim
echo "== ./orbiter-headless $DEMO_ARGS   (in build/release/sim)"
exec ./orbiter-headless $DEMO_ARGS
