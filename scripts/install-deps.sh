#!/usr/bin/env bash
# Installs what the builds need on Debian 12: the native tool chain, GoogleTest (library and
# sources), Google Benchmark, clang-format, matplotlib (for the flight plots), POV-Ray (for the
# pictures of the vessel), ImageMagick (its textures), pandoc (the manual's HTML copy) and clang with
# libFuzzer and its sanitizer runtimes (the fuzz targets); with the Windows builds (the default) also
# the 32-bit MinGW cross compilers, Wine, and clang, lld and llvm with Python for the module built as
# the simulator loads it. Quick when everything is there already.
#   scripts/install-deps.sh [--native-only]
set -euo pipefail

windows=1
for arg in "$@"; do
    case $arg in
    --native-only) windows=0 ;;
    -h | --help)
        sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "install-deps.sh: unknown option $arg" >&2
        exit 2
        ;;
    esac
done

native_packages=(cmake ninja-build g++ libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format
    python3-matplotlib povray imagemagick pandoc clang libclang-rt-14-dev valgrind)
windows_packages=(g++-mingw-w64-i686 g++-mingw-w64-i686-posix wine wine32:i386 clang lld llvm python3)

packages=("${native_packages[@]}")
if [ "$windows" = 1 ]; then
    packages+=("${windows_packages[@]}")
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
else
    as_root=(sudo)
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything is installed"
    exit 0
fi

if [ "$windows" = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${as_root[@]}" dpkg --add-architecture i386
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q "${missing[@]}" </dev/null
