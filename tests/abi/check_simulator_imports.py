#!/usr/bin/env python3
"""Checks that every function a module imports from orbiter.exe is one the simulator exports.

  check_simulator_imports.py <module.dll> <simulator-exports.txt>
  check_simulator_imports.py <orbiter.def> <simulator-exports.txt>

The second form checks the import library's list instead: every name a module could import, so that
a declaration of the SDK headers that the simulator does not export under that decoration is found
before a module calls it.

The module's imports from orbiter.exe (llvm-readobj) are undecorated (llvm-undname) and looked up in
the simulator's export list, one undecorated name a line. Names are compared with blanks removed, and
a const on a returned pointer itself is ignored (it changes the decoration, not the call). Each import
missing from the list is named, with its decoration: the simulator would refuse the module.
"""
import re
import subprocess
import sys


def tool(name):
    for candidate in (name, name + "-14"):
        try:
            subprocess.run([candidate, "--version"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            return candidate
        except FileNotFoundError:
            continue
    sys.exit("check_simulator_imports: %s not found (package llvm)" % name)


def imports_from_orbiter(dll):
    listing = subprocess.run([tool("llvm-readobj"), "--coff-imports", dll], stdout=subprocess.PIPE,
                             universal_newlines=True, check=True).stdout
    names, library = [], None
    for line in listing.splitlines():
        line = line.strip()
        if line.startswith("Name: "):
            library = line[len("Name: "):]
        elif line.startswith("Symbol: ") and library and library.lower() == "orbiter.exe":
            names.append(line[len("Symbol: "):].rsplit(" (", 1)[0])
    return names


def names_of_def(path):
    """The decorated names of a .def file's EXPORTS section, one an indented line."""
    return [l.split()[0] for l in open(path) if l.startswith((" ", "\t")) and l.strip()]


def undecorate(names):
    out = subprocess.run([tool("llvm-undname")], input="\n".join(names) + "\n", stdout=subprocess.PIPE,
                         universal_newlines=True, check=True).stdout
    # llvm-undname prints each name, then its undecorated form, then a blank line.
    lines = [l for l in out.splitlines() if l.strip()]
    pairs = dict(zip(lines[0::2], lines[1::2]))
    return [(n, pairs.get(n, "")) for n in names]


def normal(name):
    name = re.sub(r"\s+", "", name)
    # The returned type stands before the calling convention: drop a const on the pointer itself.
    parts = re.split(r"(__thiscall|__cdecl|__stdcall)", name, maxsplit=1)
    return parts[0].replace("*const", "*") + "".join(parts[1:])


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    dll, listing = sys.argv[1], sys.argv[2]
    exported = {normal(l) for l in open(listing) if l.strip()}
    names = names_of_def(dll) if dll.lower().endswith(".def") else imports_from_orbiter(dll)
    if not names:
        sys.exit("check_simulator_imports: %s imports nothing from orbiter.exe" % dll)
    missing = [(d, u) for d, u in undecorate(names) if normal(u) not in exported]
    for decorated, undecorated in missing:
        print("not exported by the simulator: %s   (%s)" % (undecorated or "cannot undecorate", decorated))
    print("%d of %d imports from orbiter.exe are in the simulator's export list" %
          (len(names) - len(missing), len(names)))
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
