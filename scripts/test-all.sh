#!/usr/bin/env bash
# Builds and runs every test: the native debug build (AddressSanitizer and UndefinedBehaviorSanitizer),
# then the 32-bit Windows build under Wine, then checks that the headless demo prints the same
# under Wine as natively. Installs what is missing first. Exits non-zero on any failure.
set -uo pipefail
source "$(dirname "$0")/common.sh"
cd "$ROOT"
mkdir -p build

"$ROOT/scripts/install-deps.sh" || exit 1

failures=0
native=ok
configure_and_build debug && run_tests debug || { native=failed; failures=$((failures + 1)); }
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

read -r native_passed native_failed native_skipped < <(count_results debug)
read -r windows_passed windows_failed windows_skipped < <(count_results win32)
echo
echo "== summary"
echo "native debug ($native): $(closing_line debug)"
echo "win32 under Wine ($windows): $(closing_line win32)"
echo "headless demo: $demo_result"
echo "all: $((native_passed + windows_passed)) passed, $((native_failed + windows_failed)) failed, $((native_skipped + windows_skipped)) skipped"
[ "$failures" -eq 0 ]
