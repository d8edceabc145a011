#!/usr/bin/env bash
# Builds and runs every test: the native debug build (AddressSanitizer and UndefinedBehaviorSanitizer),
# the native release build (what scripts/run-demo.sh runs; the optimiser warns differently), then
# the 32-bit Windows build under Wine, then checks that the headless demo prints and saves the same
# under Wine as natively; then makes the add-on's ZIP from the windows preset and tests it
# (scripts/make-package.sh, scripts/test-package.sh). Installs what is missing first. Exits
# non-zero on any failure.
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"
mkdir -p build

"$ROOT/scripts/install-deps.sh" || exit 1

failures=0
format=ok
"$ROOT/scripts/check-format.sh" || { format=failed; failures=$((failures + 1)); }
native=ok
configure_and_build debug && run_tests debug || { native=failed; failures=$((failures + 1)); }
release=ok
configure_and_build release && run_tests release || { release=failed; failures=$((failures + 1)); }
windows=ok
configure_and_build win32 && run_tests win32 || { windows=failed; failures=$((failures + 1)); }
demo_result="not compared"
if [ "$native" = ok ] && [ "$windows" = ok ]; then
    if "$ROOT/scripts/compare-demo.sh" build/debug build/win32; then
        demo_result="native and Wine output match"
    else
        demo_result="native and Wine output DIFFER"
        failures=$((failures + 1))
    fi
fi

package_result="not made: no windows preset (the RUDERO.dll a pilot loads)"
if grep -q '"name": "windows"' "$ROOT/CMakePresets.json"; then
    if [ "$native" = ok ] && zip=$("$ROOT/scripts/make-package.sh" | tail -n 1) &&
        "$ROOT/scripts/test-package.sh" "$zip" build/windows build/debug; then
        package_result="$(basename "$zip") made and tested"
    else
        package_result="FAILED"
        failures=$((failures + 1))
    fi
fi

read -r native_passed native_failed native_skipped < <(count_results debug)
read -r release_passed release_failed release_skipped < <(count_results release)
read -r windows_passed windows_failed windows_skipped < <(count_results win32)
echo
echo "== summary"
echo "format check: $format"
echo "native debug ($native): $(closing_line debug)"
echo "native release ($release): $(closing_line release)"
echo "win32 under Wine ($windows): $(closing_line win32)"
echo "headless demo: $demo_result"
echo "package: $package_result"
passed=$((native_passed + release_passed + windows_passed))
failed=$((native_failed + release_failed + windows_failed))
skipped=$((native_skipped + release_skipped + windows_skipped))
echo "all: $passed passed, $failed failed, $skipped skipped"
[ "$failures" -eq 0 ]
