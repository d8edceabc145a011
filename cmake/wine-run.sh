#!/usr/bin/env bash
# Runs a program of the win32 build under Wine: wine-run.sh <program.exe> [args...].
# wine-run.sh --prepare <build folder> only makes the build's Wine prefix.
# The build's own Wine prefix lives in the build folder (found as the nearest folder above the
# program that holds CMakeCache.txt; RUDERO_WINEPREFIX overrides it). It is made on first use,
# once, under a lock, so that many tests can start at the same time. No display is needed;
# output and exit code are the program's.
set -u

if [ $# -lt 1 ] || { [ "$1" = --prepare ] && [ $# -ne 2 ]; }; then
    echo "usage: wine-run.sh <program.exe> [args...] | wine-run.sh --prepare <build folder>" >&2
    exit 2
fi

prepare_only=0
program=
if [ "$1" = --prepare ]; then
    prepare_only=1
    build_dir=$(mkdir -p "$2" && cd "$2" && pwd) || exit 2
else
    program=$1
fi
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
    if [ -z "${build_dir:-}" ]; then
        build_dir=$(find_build_dir "$program") || build_dir=$(pwd)
    fi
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
            if wineboot -i </dev/null >/dev/null 2>&1 && wineserver -w; then
                touch "$prefix/.initialised"
            else
                echo "wine-run.sh: could not make the Wine prefix $prefix" >&2
            fi
        fi
    ) 9>"$prefix.lock"
fi

if [ "$prepare_only" = 1 ]; then
    [ -f "$prefix/.initialised" ]
    exit
fi
exec wine "$program" "$@"
