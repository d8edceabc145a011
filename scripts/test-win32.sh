#!/usr/bin/env bash
# Builds the 32-bit Windows build (MinGW) and runs its whole test suite under Wine.
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"
mkdir -p build

"$ROOT/scripts/install-deps.sh" || exit 1
status=0
configure_and_build win32 && run_tests win32 || status=1
echo "win32 under Wine: $(closing_line win32)"
exit "$status"
