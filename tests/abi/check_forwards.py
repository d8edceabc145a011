#!/usr/bin/env python3
"""Checks that each export of orbiter.exe is forwarded to a function the host library exports.

  check_forwards.py <orbiter-exe.def> <Orbiter.dll>

A forwarder to a name the host library lacks links without a word, and only a module that imports it
fails to load: each one that does not resolve is named, with the SDK function it stands for.
"""
import subprocess
import sys

from check_simulator_imports import tool


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    definition, library = sys.argv[1], sys.argv[2]
    listing = subprocess.run([tool("llvm-readobj"), "--coff-exports", library], stdout=subprocess.PIPE,
                             universal_newlines=True, check=True).stdout
    exported = {l.strip()[len("Name: "):] for l in listing.splitlines() if l.strip().startswith("Name: ")}
    forwards = [l.strip().split("=", 1) for l in open(definition) if "=" in l]
    if not forwards:
        sys.exit("check_forwards: %s forwards nothing" % definition)
    missing = [(name, target) for name, target in forwards if target.split(".", 1)[1] not in exported]
    for name, target in missing:
        print("orbiter.exe forwards %s to %s, which the host library does not export" % (name, target))
    print("%d of %d exports of orbiter.exe reach a function of the host library" %
          (len(forwards) - len(missing), len(forwards)))
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
