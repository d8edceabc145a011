#!/usr/bin/env python3
"""Runs cmake/sdk_exports.py on a test folder of headers (exports/<folder>, read with exports/ for its
GlueImports.h) and checks what it lists, or that it refuses and names every declaration at fault.

  check_sdk_exports.py <case> --lister sdk_exports.py --clang C --clang-include D --mingw-include D
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# case: the folder, the lister's mode, whether it refuses, the names it must list (or name in its
# refusal) and the names it must not name in a refusal.
CASES = {
    # Names a macro renames are each listed, under the names they end with (the constructor too).
    "RenamedNamesAreEachImported": ("renamed", "imports", False,
                                    ["GetThingA", "PutThingA", "LeftA", "RightA", "GetNameA", "THING"], []),
    "RenamedNamesAreEachForwarded": ("renamed", "host", False,
                                     ["GetThingA", "PutThingA", "LeftA", "RightA", "GetNameA", "THING"], []),
    # Two declarations at one place stop the listing, which names both.
    "DeclarationsOfOneMacroUseAreRefused": ("one-macro", "imports", True, ["DockCount", "DockTotal"],
                                            ["Unrelated"]),
    # A class, struct or union by value stops the host's listing, whatever name the type goes by.
    "RecordsByValueAreRefused": ("by-value", "host", True, ["Visit", "Count", "Pick", "Hold", "Where"],
                                 ["Mark", "Turn", "Home"]),
}


def listed(names_text, name):
    # A decorated name holds the plain one between '?' and '@' ("?GetThingA@@YAHH@Z", "??0THING@@...").
    return re.search(r"\?(?:\?0)?%s@" % re.escape(name), names_text) is not None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--lister", required=True)
    parser.add_argument("--clang", required=True)
    parser.add_argument("--clang-include", required=True)
    parser.add_argument("--mingw-include", required=True)
    args = parser.parse_args()
    folder, mode, refused, names, others = CASES[args.case]
    failures = []
    with tempfile.TemporaryDirectory() as out:
        command = [sys.executable, args.lister, mode, "--clang", args.clang, "--clang-include", args.clang_include,
                   "--mingw-include", args.mingw_include]
        written = {"imports": ["--out", os.path.join(out, "orbiter.def")],
                   "host": ["--def", os.path.join(out, "orbiter-exe.def"), "--constructors",
                            os.path.join(out, "MsConstructors.cpp")]}[mode]
        run = subprocess.run(command + written + [os.path.join(HERE, "exports", folder), os.path.join(HERE, "exports")],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        said = run.stdout.decode(errors="replace")
        print(said, end="")
        if refused:
            if run.returncode == 0:
                failures.append("the lister did not refuse")
            failures += ["the refusal does not name %s" % n for n in names if n not in said]
            failures += ["the refusal names %s, which is not at fault" % n for n in others if n in said]
        elif run.returncode != 0:
            failures.append("the lister refused")
        else:
            lines = open(os.path.join(out, "orbiter.def" if mode == "imports" else "orbiter-exe.def")).read()
            exports = [l.strip() for l in lines.splitlines()[1:] if l.strip() and l.strip() != "EXPORTS"]
            print("".join("  listed: %s\n" % e for e in exports), end="")
            failures += ["%s is not listed" % n for n in names if not listed(lines, n)]
            if len(exports) != len(names):
                failures.append("%d names listed, not %d" % (len(exports), len(names)))
            if mode == "host":
                failures += ["%s is not forwarded to the host library" % e for e in exports if "=Orbiter." not in e]
                adapters = open(os.path.join(out, "MsConstructors.cpp")).read()
                if "new (self) THING(" not in adapters:
                    failures.append("no constructor adapter for THING")
    for f in failures:
        print("FAILED: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
