#!/usr/bin/env bash
# Makes the add-on's ZIP, build/windows/package/RUDERO-<version>.zip, from the windows preset's
# build (the RUDERO.dll the simulator loads): builds it, then packs with CPack what
# `cmake --install build/windows --prefix <folder>` would lay out as the simulator's folder.
# Prints the ZIP's path last.
#   scripts/make-package.sh
set -euo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"
mkdir -p build
build_preset windows >&2 # the test run reads its windows results after this
(cd build/windows && cpack -G ZIP >&2)
ls build/windows/package/RUDERO-*.zip
