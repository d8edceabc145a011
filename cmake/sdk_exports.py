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
import re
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


def run_clang(args, target_flags, unit, extra=()):
    includes = []
    for d in args.headers:
        includes += ["-I", d]
    run = subprocess.run([args.clang] + target_flags + includes + list(extra) + COMMON_FLAGS, input=unit.encode(),
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if run.returncode != 0:
        sys.exit("sdk_exports: clang could not read the SDK headers:\n" + run.stderr.decode(errors="replace"))
    return run.stdout.decode()


class Locations:
    """Reads the dump's source locations as clang writes them: each gives its file, and its line, only
    where it differs from the location written before it, so they are read in the dump's order."""

    def __init__(self):
        self.file = None
        self.line = None

    def read(self, location):
        """(file, line, column, offset) of where the location stands in a file: for a token a macro made,
        where the macro was used. None for a location the dump leaves empty."""
        if not isinstance(location, dict):
            return None
        if "spellingLoc" in location or "expansionLoc" in location:
            # The spelling is written first; both move the dump's idea of the last file and line.
            self.read(location.get("spellingLoc"))
            return self.read(location.get("expansionLoc"))
        if "offset" not in location:
            return None
        if "file" in location:
            self.file = location["file"]
        if "line" in location:
            self.line = location["line"]
        return (self.file, self.line, location.get("col"), location["offset"])

    def skim(self, source_range):
        if isinstance(source_range, dict):
            self.read(source_range.get("begin"))
            self.read(source_range.get("end"))


def declarations(args, target_flags):
    """The exported functions declared in the header folders: {(file, offset): declaration}, keyed by
    where each stands in its header (for a name a macro made or renamed, where the macro was used), which
    is the same in both compilers' dumps."""
    tree = json.loads(run_clang(args, target_flags, UNIT))
    folders = [os.path.realpath(d) + os.sep for d in args.headers]
    found = {}
    locations = Locations()

    def visit(node, record):
        if isinstance(node, list):
            for n in node:
                visit(n, record)
            return
        if not isinstance(node, dict):
            return
        at = locations.read(node.get("loc"))
        locations.skim(node.get("range"))
        kind = node.get("kind")
        inner = node.get("inner", [])
        if at and kind in FUNCTION_KINDS and not node.get("isImplicit") and "mangledName" in node:
            attrs = [n.get("kind") for n in inner if isinstance(n, dict)]
            file, line, col, offset = at
            in_sdk = file and any(os.path.realpath(file).startswith(f) for f in folders)
            if in_sdk and "DLLImportAttr" in attrs and "CompoundStmt" not in attrs:
                where = (file, offset)
                decl = {
                    "kind": kind,
                    "name": node["name"],
                    "record": record,
                    "mangled": node["mangledName"],
                    "type": node["type"]["qualType"],
                    "params": [n["type"]["qualType"] for n in inner
                               if isinstance(n, dict) and n.get("kind") == "ParmVarDecl"],
                    "where": "%s:%s:%s" % (os.path.basename(file), line, col),
                }
                if where in found:
                    # Two declarations one macro made at one place: nothing tells them apart between the
                    # two compilers' dumps, so neither could be paired with its counterpart.
                    sys.exit("sdk_exports: %s (%s) and %s (%s) stand at the same place, made by one use of a "
                             "macro; declare them apart so that each has its own place" %
                             (found[where]["mangled"], found[where]["where"], decl["mangled"], decl["where"]))
                found[where] = decl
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


# Type nodes of the dump that only name or qualify another type, written as their last child.
SUGAR_TYPES = ("QualType", "TypedefType", "ElaboratedType", "TemplateSpecializationType", "ParenType",
               "AttributedType", "MacroQualifiedType", "SubstTemplateTypeParmType", "UsingType", "DecltypeType",
               "TypeOfType", "TypeOfExprType", "AutoType", "DeducedTemplateSpecializationType", "AdjustedType",
               "DecayedType")
CALLING_CONVENTION = re.compile(r"\s*__attribute__\(\((?:cdecl|stdcall|fastcall|thiscall|vectorcall|regcall)\)\)")
SIGNATURES = "sdkExportsSignatures"


def type_kind(node):
    """What a type of the dump is once its names and qualifiers are seen through: RecordType for a class,
    struct or union."""
    while node.get("kind") in SUGAR_TYPES:
        types = [n for n in node.get("inner", []) if n.get("kind", "").endswith("Type")]
        if not types:
            break
        node = types[-1]
    return node.get("kind")


def records_by_value(args, decls):
    """The declarations that take or return a class, struct or union by value, whatever name it goes by:
    clang reads each one's signature again as a type of its own, and its dump tells each part's kind."""
    order = sorted(decls, key=lambda w: decls[w]["mangled"])
    aliases = "".join("using s%d = %s;\n" % (i, CALLING_CONVENTION.sub("", decls[w]["type"]))
                      for i, w in enumerate(order))
    unit = UNIT + "namespace %s {\n%s}\n" % (SIGNATURES, aliases)
    text = run_clang(args, microsoft_flags(args), unit, ["-Xclang", "-ast-dump-filter=" + SIGNATURES])
    # The filtered dump is one JSON document per declaration that matches.
    documents, at, decoder = [], 0, json.JSONDecoder()
    while True:
        while at < len(text) and text[at].isspace():
            at += 1
        if at == len(text):
            break
        document, at = decoder.raw_decode(text, at)
        documents.append(document)
    offending = []
    for document in documents:
        for alias in document.get("inner", []):
            if alias.get("kind") != "TypeAliasDecl":
                continue
            function = alias["inner"][0]
            while function.get("kind") != "FunctionProtoType":
                function = function["inner"][-1]
            # The function type's children: the result, then each parameter.
            if any(type_kind(part) == "RecordType" for part in function.get("inner", [])):
                offending.append(decls[order[int(alias["name"][1:])]])
    return offending


def host(args):
    microsoft = declarations(args, microsoft_flags(args))
    mingw = declarations(args, mingw_flags(args))
    by_value = records_by_value(args, microsoft)
    if by_value:
        sys.exit("sdk_exports: these take or return a class, struct or union by value, which the MinGW host "
                 "cannot export under Microsoft's convention; pass it by reference or pointer:\n" +
                 "".join("  %s (%s)\n" % (d["mangled"], d["where"]) for d in by_value))
    lines, adapters = [], []
    for where in sorted(microsoft, key=lambda w: microsoft[w]["mangled"]):
        decl = microsoft[where]
        if where not in mingw:
            sys.exit("sdk_exports: %s (%s) has no MinGW counterpart" % (decl["mangled"], decl["where"]))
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
