#!/usr/bin/env python3
"""Lists what the simulator exports, as the SDK headers declare it, for the simulator's binary interface.

Every function the SDK headers (and the glue's imports) mark OAPIFUNC is exported by the simulator's
executable under Microsoft's C++ decoration. clang compiles the headers twice, once as Microsoft's
compiler sees them and once as MinGW's, and reports each declaration's decorated name; the two are
paired by where the declaration stands. So the lists follow the headers by themselves.

  sdk_exports.py imports --clang C --mingw-include D --out orbiter.def <header dirs...>
      the .def of the import library a module links: LIBRARY orbiter.exe and the decorated names.
  sdk_exports.py host --clang C --mingw-include D --host-dll Orbiter --def orbiter-exe.def
                 --constructors MsConstructors.cpp <header dirs...>
      for the MinGW host: orbiter.exe's exports under the decorated names, forwarded to the host
      library's own functions, and the constructors' adapters (Microsoft's return `this`, GCC's
      return nothing).
"""
import argparse
import json
import os
import subprocess
import sys

FUNCTION_KINDS = ("FunctionDecl", "CXXMethodDecl", "CXXConstructorDecl", "CXXDestructorDecl", "CXXConversionDecl")

# The unit clang reads: every SDK header and the glue's imports. The Windows headers come in lean (what
# the SDK needs of them is in any case there); MinGW's math.h helper template is kept out because
# clang cannot decorate it for the dump, and nothing of the SDK uses it.
UNIT = '#define STRICT\n#include "Orbitersdk.h"\n#include "GlueImports.h"\n'
COMMON_FLAGS = ["-x", "c++", "-std=c++17", "-fsyntax-only", "-DWIN32_LEAN_AND_MEAN",
                "-D__mingw_types_compatible_p(a,b)=0", "-Xclang", "-ast-dump=json", "-"]


def microsoft_flags(args):
    return ["--target=i686-pc-windows-msvc", "-fms-extensions", "-fms-compatibility", "-fgnuc-version=4.2.1",
            "-D_X86_", "-D__USE_MINGW_ANSI_STDIO=0", "-nostdinc", "-isystem", args.clang_include,
            "-isystem", args.mingw_include]


def mingw_flags(args):
    return ["--target=i686-w64-mingw32", "-isystem", args.mingw_include]


def declarations(args, target_flags):
    """The exported functions declared in the header folders: {(file, line, col): declaration}."""
    includes = []
    for d in args.headers:
        includes += ["-I", d]
    run = subprocess.run([args.clang] + target_flags + includes + COMMON_FLAGS, input=UNIT.encode(),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if run.returncode != 0:
        sys.exit("sdk_exports: clang could not read the SDK headers:\n" + run.stderr.decode(errors="replace"))
    tree = json.loads(run.stdout)
    folders = [os.path.realpath(d) + os.sep for d in args.headers]
    found = {}
    state = {"file": None}

    def note(location):
        # The dump names a file only where it changes from the location printed before.
        if isinstance(location, dict):
            if "file" in location:
                state["file"] = location["file"]
            for key in ("spellingLoc", "expansionLoc", "begin", "end"):
                note(location.get(key))

    def visit(node, record):
        if isinstance(node, list):
            for n in node:
                visit(n, record)
            return
        if not isinstance(node, dict):
            return
        note(node.get("loc"))
        note(node.get("range"))
        where = (state["file"], node.get("loc", {}).get("line"), node.get("loc", {}).get("col"))
        kind = node.get("kind")
        inner = node.get("inner", [])
        if kind in FUNCTION_KINDS and not node.get("isImplicit") and "mangledName" in node:
            attrs = [n.get("kind") for n in inner if isinstance(n, dict)]
            in_sdk = state["file"] and any(os.path.realpath(state["file"]).startswith(f) for f in folders)
            if in_sdk and "DLLImportAttr" in attrs and "CompoundStmt" not in attrs:
                found[where] = {
                    "kind": kind,
                    "name": node["name"],
                    "record": record,
                    "mangled": node["mangledName"],
                    "type": node["type"]["qualType"],
                    "params": [n["type"]["qualType"] for n in inner
                               if isinstance(n, dict) and n.get("kind") == "ParmVarDecl"],
                    "where": "%s:%s" % (os.path.basename(state["file"]), where[1]),
                }
        if kind == "CXXRecordDecl" and node.get("name"):
            record = node["name"]
        for key, value in node.items():
            if key not in ("loc", "range") and isinstance(value, (list, dict)):
                visit(value, record)

    visit(tree, None)
    if not found:
        sys.exit("sdk_exports: no exported function found in " + " ".join(args.headers))
    return found


def write(path, text):
    # Rewritten only when it changes, so that what depends on it is not rebuilt for nothing.
    if os.path.exists(path) and open(path).read() == text:
        return
    with open(path, "w") as f:
        f.write(text)


def imports(args):
    names = sorted(d["mangled"] for d in declarations(args, microsoft_flags(args)).values())
    write(args.out, "LIBRARY orbiter.exe\nEXPORTS\n" + "".join("    %s\n" % n for n in names))


def returns_record_by_value(decl):
    # A class returned or passed by value travels differently between the two compilers' conventions.
    result = decl["type"].split("(")[0].strip()
    by_value = [t for t in [result] + decl["params"]
                if t in ("VECTOR3", "MATRIX3", "VESSELSTATUS") or t.startswith(("struct ", "union ", "class "))]
    return by_value


def host(args):
    microsoft = declarations(args, microsoft_flags(args))
    mingw = declarations(args, mingw_flags(args))
    lines, adapters = [], []
    for where in sorted(microsoft, key=lambda w: microsoft[w]["mangled"]):
        decl = microsoft[where]
        if where not in mingw:
            sys.exit("sdk_exports: %s (%s) has no MinGW counterpart" % (decl["mangled"], decl["where"]))
        if returns_record_by_value(decl):
            sys.exit("sdk_exports: %s (%s) takes or returns a class by value, which the MinGW host cannot "
                     "export under Microsoft's convention; pass it by reference or pointer" %
                     (decl["mangled"], decl["where"]))
        if decl["kind"] == "CXXConstructorDecl":
            # Microsoft's constructors return `this`; the adapter does, around GCC's.
            index = len(adapters)
            params = ", ".join("P%d_%d p%d" % (index, i, i) for i in range(len(decl["params"])))
            usings = "".join("using P%d_%d = %s;\n" % (index, i, t) for i, t in enumerate(decl["params"]))
            args_list = ", ".join("p%d" % i for i in range(len(decl["params"])))
            target = "orbiterMsConstructor%d" % index
            adapters.append("%s// %s (%s)\nextern \"C\" __declspec(dllexport) void *__attribute__((thiscall))\n"
                            "%s(void *self%s)\n{\n    return new (self) %s(%s);\n}\n" %
                            (usings, decl["mangled"], decl["where"], target, ", " + params if params else "",
                             decl["record"], args_list))
        else:
            # The dump gives the symbol with the leading underscore of 32-bit Windows; the export has none.
            target = mingw[where]["mangled"][1:]
        lines.append("    %s=%s.%s\n" % (decl["mangled"], args.host_dll, target))
    write(args.def_file, "EXPORTS\n" + "".join(lines))
    write(args.constructors,
          "// Generated from the SDK headers by cmake/sdk_exports.py: the adapters of the SDK's constructors.\n"
          "#define STRICT\n#include \"Orbitersdk.h\"\n\n#include <new>\n\n" + "\n".join(adapters))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("mode", choices=("imports", "host"))
    parser.add_argument("--clang", required=True)
    parser.add_argument("--clang-include", required=True, help="clang's own include folder")
    parser.add_argument("--mingw-include", required=True, help="the include folder of the i686 MinGW-w64 sysroot")
    parser.add_argument("--out", help="imports: the .def to write")
    parser.add_argument("--host-dll", default="Orbiter", help="host: the library the exports forward to")
    parser.add_argument("--def", dest="def_file", help="host: orbiter.exe's .def to write")
    parser.add_argument("--constructors", help="host: the constructor adapters' source to write")
    parser.add_argument("headers", nargs="+", help="the folders whose declarations are exported")
    args = parser.parse_args()
    if args.mode == "imports":
        if not args.out:
            parser.error("imports needs --out")
        imports(args)
    else:
        if not args.def_file or not args.constructors:
            parser.error("host needs --def and --constructors")
        host(args)


if __name__ == "__main__":
    main()
