#!/usr/bin/env bash
# Checks that every C++ source in the repository is formatted as .clang-format says; lists the files
# that are not and exits non-zero. `scripts/check-format.sh --fix` formats them in place.
set -uo pipefail
cd "$(dirname "$0")/.."
mode=check
[ "${1:-}" = --fix ] && mode=fix
bad=0
while IFS= read -r f; do
    if [ "$mode" = fix ]; then
        clang-format -i "$f"
    elif ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f (scripts/check-format.sh --fix)"
        bad=1
    fi
done < <(git ls-files '*.cpp' '*.h' '*.c')
[ "$bad" -eq 0 ]
