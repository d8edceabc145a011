#!/usr/bin/env bash
# Runs a program of the win32 build under Wine: wine-run.sh <program.exe> [args...].
# The build's own Wine prefix lives in the build folder (found as the nearest folder above the
# program that holds CMakeCache.txt; RUDERO_WINEPREFIX overrides it). It is made on first use,
# once, under a lock, so that many tests can start at the same time. No display is needed;
# output and exit code are the program's.
set -u

if [ $# -lt 1 ]; then
    echo "usage: wine-run.sh <program.exe> [args...]" >&2
    exit 2
fi

program=$1
shift

find_build_dir() {
    local dir
    dir=$(cd "$(dirname "$1")" 2>/dev/null && pwd) || return 1
    while [ "$dir" != "/" ]; do
        if [ -f "$dir/CMakeCache.txt" ]; then
            echo "$dir"
            return 0
        fi
        dir=$(dirname "$dir")
    done
    return 1
}

if [ -n "${RUDERO_WINEPREFIX:-}" ]; then
    prefix=$RUDERO_WINEPREFIX
else
    build_dir=$(find_build_dir "$program") || build_dir=$(pwd)
    prefix=$build_dir/wineprefix
fi

export WINEPREFIX=$prefix
export WINEARCH=win32
export WINEDEBUG=-all
# No prompts to install .NET or the HTML engine, which a headless run could never answer.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

mkdir -p "$(dirname "$prefix")"
if [ ! -f "$prefix/.initialised" ]; then
    (
        flock 9
        if [ ! -f "$prefix/.initialised" ]; then
            rm -rf "$prefix"
            wineboot -i </dev/null >/dev/null 2>&1
            wineserver -w
            touch "$prefix/.initialised"
        fi
    ) 9>"$prefix.lock"
fi

exec wine "$program" "$@"
