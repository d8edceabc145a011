#!/usr/bin/env python3
"""Checks that module code of the windows preset that includes a header of the C++ standard library,
which that build does not have, stops with a message naming the header, and that the C headers and
<new> still compile: each source is compiled with the flags of the runtime probe's own compile command.

  check_no_cxx_library.py <compile_commands.json of the probe's build> <the wrapper header folder>
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# Headers module code there does include, which must keep compiling.
AVAILABLE = ["new", "string.h", "math.h", "stdio.h", "stdlib.h", "stdint.h", "windows.h", "Orbitersdk.h"]
PROBE_SOURCE = "RuntimeProbe.cpp"


def probe_command(commands):
    for entry in json.load(open(commands)):
        if os.path.basename(entry["file"]) == PROBE_SOURCE:
            return entry
    sys.exit("no compile command for %s in %s" % (PROBE_SOURCE, commands))


def compile_line(entry, source):
    """The probe's compile command, checking the syntax of another source only."""
    words = shlex.split(entry["command"])
    kept, skip = [], False
    for w in words:
        if skip:
            skip = False
        elif w in ("-c", "--") or w.endswith(PROBE_SOURCE) or w.startswith(("/Fo", "-Fo", "/Fd", "-Fd")):
            continue
        elif w in ("-o",):
            skip = True
        else:
            kept.append(w)
    return kept + ["/Zs", source]


def main():
    commands, wrappers = sys.argv[1], sys.argv[2]
    entry = probe_command(commands)
    failures, stopped, compiled = [], 0, 0
    with tempfile.TemporaryDirectory() as scratch:
        def compiles(header):
            source = os.path.join(scratch, "includes.cpp")
            with open(source, "w") as f:
                f.write("#define STRICT\n#include <%s>\n" % header)
            run = subprocess.run(compile_line(entry, source), cwd=entry["directory"], stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT)
            return run.returncode == 0, run.stdout.decode(errors="replace")

        for header in AVAILABLE:
            ok, out = compiles(header)
            if ok:
                compiled += 1
            else:
                failures.append("<%s> does not compile:\n%s" % (header, out))
        headers = sorted(os.listdir(wrappers))
        if not headers:
            failures.append("no wrapper headers in " + wrappers)
        for header in headers:
            ok, out = compiles(header)
            said = "<%s>: the windows preset builds modules without a C++ standard library" % header
            if ok:
                failures.append("<%s> compiles" % header)
            elif said not in out:
                failures.append("<%s> fails without saying why:\n%s" % (header, out))
            else:
                stopped += 1
    for f in failures:
        print(f)
    print("%d of %d C++ library headers stop the build with their message; %d of %d others compile" %
          (stopped, len(headers), compiled, len(AVAILABLE)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
