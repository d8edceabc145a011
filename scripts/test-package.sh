#!/usr/bin/env bash
# Tests the add-on's ZIP as a pilot would meet it: its file list must be the expected tree
# (tests/package/expected-files.txt); unpacked into an empty folder, with the stand-ins of the
# simulator and its crew and sound add-ons put beside it the way a pilot's installation has the
# real ones, every packaged scenario must run in the headless program, under Wine with the ZIP's
# own Modules/RUDERO.dll, and natively with the native build's module in its place (the same
# source, for the platform at hand).
#   scripts/test-package.sh <zip> <build folder of the ZIP's preset> <native build folder>
set -uo pipefail
source "$(dirname "$0")/common.sh"

if [ $# -ne 3 ]; then
    echo "usage: test-package.sh <zip> <build folder of the ZIP's preset> <native build folder>" >&2
    exit 2
fi
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
windows_build=$(cd "$2" && pwd)
native_build=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "test-package: $*" >&2
    failures=$((failures + 1))
}

# The file list, directories left out.
(cd "$work" && cmake -E tar tf "$zip") | grep -v '/$' | sort >"$work/files.txt"
if ! diff -u <(sort "$ROOT/tests/package/expected-files.txt") "$work/files.txt"; then
    fail "the ZIP's files are not the expected tree (- expected, + in the ZIP)"
fi

# stand_ins <build's sim folder> <into>: the host program and its libraries, the crew and sound
# add-ons' modules and the crew add-on's data, without the vessel, the tests or the headless scripts.
stand_ins() {
    local sim=$1 into=$2
    mkdir -p "$into/Modules"
    local program
    for program in orbiter-headless orbiter-headless.exe orbiter.exe; do # orbiter.exe: the windows preset's
        if [ -f "$sim/$program" ]; then cp "$sim/$program" "$into/"; fi
    done
    find "$sim" -maxdepth 1 \( -name '*.dll' -o -name '*.so' \) -exec cp {} "$into/" \;
    cp "$sim/Modules/UMmu.dll" "$sim/Modules/OrbiterSound.dll" "$into/Modules/"
    cp -r "$ROOT/data/addons/." "$into/"
}

# run_scenarios <folder> <runner...>: every packaged scenario, a few seconds each, with the sound
# add-on active; the transfer scenario moves its person across.
run_scenarios() {
    local folder=$1 label=$2
    shift 2
    local scn out
    printf '1 key Rudero-1 E\n' >"$folder/transfer-check.txt"
    for scn in "$folder"/Scenarios/RUDERO/*.scn; do
        local name
        name=$(basename "$scn")
        local args=(--addon OrbiterSound --no-save --time 3)
        case $name in "Crew transfer.scn") args+=(--script transfer-check.txt) ;; esac
        if ! out=$(cd "$folder" && "$@" "${args[@]}" "Scenarios/RUDERO/$name" 2>&1 | tr -d '\r'); then
            fail "$label: $name did not run:"$'\n'"$out"
            continue
        fi
        if ! grep -q "created vessel Rudero-1" <<<"$out" || grep -Eq "mesh not found|sound log:" <<<"$out"; then
            fail "$label: $name ran, but not as it should:"$'\n'"$out"
        elif [ "$name" = "Crew transfer.scn" ] && ! grep -q "Transfer to docked ship Ok" <<<"$out"; then
            fail "$label: $name: the person did not cross to the docked ship:"$'\n'"$out"
        else
            echo "$label: $name runs"
        fi
    done
}

mkdir -p "$work/wine" "$work/native"
(cd "$work/wine" && cmake -E tar xf "$zip")
(cd "$work/native" && cmake -E tar xf "$zip")
stand_ins "$windows_build/sim" "$work/wine"
stand_ins "$native_build/sim" "$work/native"
cp "$native_build/sim/Modules/RUDERO.dll" "$work/native/Modules/RUDERO.dll"

"$ROOT/cmake/wine-run.sh" --prepare "$windows_build" || fail "no Wine prefix"
windows_program=./orbiter-headless.exe
[ -f "$work/wine/orbiter.exe" ] && windows_program=./orbiter.exe
RUDERO_WINEPREFIX=$windows_build/wineprefix run_scenarios "$work/wine" "under Wine" \
    "$ROOT/cmake/wine-run.sh" "$windows_program"
run_scenarios "$work/native" natively ./orbiter-headless

if [ "$failures" -ne 0 ]; then
    echo "test-package: $failures failure(s)" >&2
    exit 1
fi
echo "test-package: $(basename "$zip") unpacks as expected and its scenarios run"
