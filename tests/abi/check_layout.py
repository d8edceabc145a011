#!/usr/bin/env python3
"""Checks that our SDK headers lay out every type a module shares with the simulator as the simulator does.

  check_layout.py --clang C --clang-include D --mingw-include D [--left-out T,T...]
                  <simulator-abi.tsv> <header dirs...>

clang compiles a small unit that includes Orbitersdk.h as a module's sources see it (32-bit, Microsoft's
mode, MinGW's C headers) and dumps its record and vftable layouts. For every type of the list that the
headers declare, the unit holds a struct whose one member is of that type (its dump shows the type's own
members and bases at their offsets, whatever name clang prints for the type) and, for a type with
vftable slots in the list, a class derived from it that overrides nothing, with a constructor defined in
the unit (so clang lays out its vftable, which is the type's own). Size, alignment, every member and base,
and every slot are compared with the list; each difference is one line, and the check fails.

Spellings are compared in a normal form, because clang prints one type in more than one way:
  - blanks are collapsed, and dropped beside punctuation;
  - class, struct, union and enum before a name are dropped: they say how a name was declared, and a
    mismatch of kinds shows in the layout itself;
  - _Bool is bool (the record dump prints C's name of it);
  - "(anonymous at file:line:col)" is "(anonymous)": where a member is declared is not its layout;
  - a "[pure]" mark on a slot is dropped: the slot is called the same way either way.
Two spellings that still differ (FILEHANDLE against void *, DWORD against unsigned long) are put to
clang as __is_same(ours, simulator's) over our headers: they agree only where clang finds one type. A
name our headers do not declare therefore differs from every spelling of ours.

A type of the list that the headers do not declare fails the check, unless it is one of --left-out: the
types our headers leave out on purpose, which are named on a line of their own.
"""
import argparse
import os
import re
import subprocess
import sys

KINDS = ("size", "member", "slot")
LAYOUT = "AbiLayoutOf_"    # struct AbiLayoutOf_T { T laid_out; }: T's layout under a name we chose
VFTABLE = "AbiVftableOf_"  # struct AbiVftableOf_T : T, constructed in the unit: T's vftable
HEADER = "#define STRICT\n#include \"Orbitersdk.h\"\n"


def read_list(path):
    """The simulator's layout: {type: {"size": (size, align), "members": [(pos, entry)], "slots": [...]}}."""
    types = {}
    for number, line in enumerate(open(path), 1):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or fields[0] not in KINDS:
            sys.exit("check_layout: %s:%d: not a kind, type, position and entry: %s" % (path, number, line))
        kind, name, position, entry = fields
        t = types.setdefault(name, {"size": None, "members": [], "slots": []})
        if kind == "size":
            t["size"] = (position, entry.replace("align", "").strip())
        elif kind == "member":
            t["members"].append((position, entry))
        else:
            t["slots"].append((int(position), entry))
    for t in types.values():
        t["slots"].sort()
    return types


def ident(name):
    return re.sub(r"\W", "_", name)


def unit(types):
    """The unit clang lays out: each type of the list that the headers declare, and its vftable."""
    text = HEADER
    for name, t in types.items():
        text += "__if_exists(%s) {\n" % name
        text += "struct %s%s { %s laid_out; };\n" % (LAYOUT, ident(name), name)
        text += "int AbiSizeOf_%s = sizeof(%s%s);\n" % (ident(name), LAYOUT, ident(name))
        if t["slots"]:
            probe = VFTABLE + ident(name)
            text += "struct %s : %s { %s(const %s &t); };\n" % (probe, name, probe, name)
            text += "%s::%s(const %s &t) : %s(t) {}\n" % (probe, probe, name, name)
        text += "}\n"
    return text


def clang(args, text, what):
    """clang's output for the unit, compiled as a module is."""
    includes = []
    for d in args.headers:
        includes += ["-I", d]
    command = [args.clang, "--target=i686-pc-windows-msvc", "-fms-extensions", "-fms-compatibility",
               "-fgnuc-version=4.2.1", "-D_X86_", "-D__USE_MINGW_ANSI_STDIO=0", "-msse2", "-nostdinc",
               "-isystem", args.clang_include, "-isystem", args.mingw_include] + includes + \
              ["-x", "c++", "-std=c++17", "-fno-rtti"] + what + ["-"]
    return subprocess.run(command, input=text, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          universal_newlines=True)


def dumped_records(output):
    """Every record layout clang dumped: {printed name: {"size", "align", "lines": [(pos, depth, text)]}}."""
    records, current = {}, None
    for line in output.splitlines():
        if line.startswith("*** Dumping"):
            # Only the AST layouts; the IR layouts that code generation dumps besides are skipped.
            current = {"lines": [], "size": None, "align": None} if "AST Record Layout" in line else None
            continue
        m = re.match(r"^\s*([0-9:\-]*) \| ( *)(.*?)\s*$", line) if current is not None else None
        if not m:
            current = None
            continue
        position, depth, text = m.group(1), len(m.group(2)) // 2, m.group(3)
        size = re.match(r"\[sizeof=(\d+), align=(\d+)", text)
        if size:
            current["size"], current["align"] = size.group(1), size.group(2)
        elif position and depth == 0 and not current["lines"]:
            records.setdefault(re.sub(r"^(class|struct|union) ", "", text), current)
        elif position:
            current["lines"].append((position, depth, text))
    return records


def dumped_vftables(output):
    """The vftables of our probes: {type: [[entry, ...], ...]}, one list of entries per vftable."""
    tables, current = {}, None
    for line in output.splitlines():
        header = re.match(r"^VFTable for (.*) \(\d+ entr(y|ies)\)\.$", line)
        if header:
            owner = re.findall(r"'([^']*)'", header.group(1))[-1]
            current = tables.setdefault(owner[len(VFTABLE):], []) if owner.startswith(VFTABLE) else None
            if current is not None:
                current.append([])
            continue
        entry = re.match(r"^\s*\d+ \| (.*?)\s*$", line)
        if entry and current is not None:
            if not entry.group(1).endswith(" RTTI"):
                current[-1].append(entry.group(1))
        elif not line.startswith(" "):
            current = None  # a blank line ends the table; an adjustment note under an entry does not
    return tables


def normal(spelling):
    s = re.sub(r"\(anonymous( struct| union| class| enum)? at [^)]*\)", "(anonymous)", spelling)
    s = re.sub(r"\b(class|struct|union|enum)\s+", "", s)
    s = re.sub(r"\b_Bool\b", "bool", s)
    s = re.sub(r"\s*\[pure\]", "", s)
    s = re.sub(r"\s+", " ", s).strip()
    return re.sub(r" ?([*&(),\[\]<>:]) ?", r"\1", s)


def member(entry):
    """(key, kind, type) of a dumped member: a field by its name, a base by its class, the rest as printed."""
    entry = entry.strip()
    base = re.match(r"^(.*) \((primary base|base|virtual base)\)$", entry)
    if base:
        return "base " + normal(base.group(1)), base.group(2), None
    field = re.match(r"^(.*[^\s:])\s+([A-Za-z_]\w*)$", entry)
    if field and not entry.startswith("("):
        return field.group(2), "field", field.group(1)
    return normal(entry), "unnamed", None


def members(entries):
    """{key: (position, kind, type)} of a type's own members; repeated keys (unnamed members) numbered."""
    found = {}
    for position, entry in entries:
        key, kind, spelling = member(entry)
        numbered, n = key, 1
        while numbered in found:
            n += 1
            numbered = "%s #%d" % (key, n)
        found[numbered] = (position, kind, spelling)
    return found


def split_top(text, separator=","):
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([<":
            depth += 1
        elif c in ")]>":
            depth -= 1
        elif c == separator and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return [p.strip() for p in parts if p.strip()]


def signature(entry):
    """(returned type, qualified name, [parameter types], qualifiers and notes) of a slot, or None."""
    s = re.sub(r"\s*\[pure\]", "", entry.strip())
    notes = " ".join(re.findall(r"\[[^\]]*\]", s))  # [scalar deleting] and the like
    s = re.sub(r"\s*\[[^\]]*\]", "", s)
    close = s.rfind(")")
    depth, open_ = 0, close
    while open_ >= 0:
        depth += {")": 1, "(": -1}.get(s[open_], 0)
        if depth == 0:
            break
        open_ -= 1
    name = re.search(r"(\S+)$", s[:max(open_, 0)].rstrip())
    if close < 0 or open_ < 0 or not name:
        return None
    returned = s[:name.start()].strip()
    return returned, name.group(1), split_top(s[open_ + 1:close]), normal(s[close + 1:] + " " + notes)


class Comparison:
    """Holds the differences found; asks clang whether two spellings name one type."""

    def __init__(self, answers=None):
        self.answers = answers
        self.questions = []
        self.differences = []

    def same_type(self, ours, theirs):
        if normal(ours) == normal(theirs):
            return True
        if self.answers is None:
            self.questions.append((ours, theirs))
            return True
        return self.answers.get((ours, theirs), False)

    def differ(self, text):
        self.differences.append(text)


def typed(spelling):
    return " (%s)" % spelling if spelling else ""


def compare_type(c, name, theirs, record, vftables):
    size, align = theirs["size"] or ("?", "?")
    if record["size"] != size:
        c.differ("%s: size %s in our headers, %s in the simulator's" % (name, record["size"], size))
    if record["align"] != align:
        c.differ("%s: alignment %s in our headers, %s in the simulator's" % (name, record["align"], align))

    # Our type's own members are one level below the member of the layout struct.
    ours = members([(p, t) for p, depth, t in record["lines"] if depth == 2])
    simulator = members(theirs["members"])
    for key, (position, kind, spelling) in simulator.items():
        if key not in ours:
            c.differ("%s: member %s: none in our headers, at %s%s in the simulator's" %
                     (name, key, position, typed(spelling)))
            continue
        our_position, our_kind, our_spelling = ours[key]
        if our_position != position:
            c.differ("%s: member %s at %s in our headers, at %s in the simulator's" %
                     (name, key, our_position, position))
        if our_kind != kind:
            c.differ("%s: member %s is a %s in our headers, a %s in the simulator's" %
                     (name, key, our_kind, kind))
        elif kind == "field" and not c.same_type(our_spelling, spelling):
            c.differ("%s: member %s is %s in our headers, %s in the simulator's" %
                     (name, key, our_spelling, spelling))
    for key, (position, kind, spelling) in ours.items():
        if key not in simulator:
            c.differ("%s: member %s at %s%s in our headers, none in the simulator's" %
                     (name, key, position, typed(spelling)))

    tables = vftables.get(ident(name), [])
    if theirs["slots"] and not tables:
        c.differ("%s: no vftable in our headers, %d slots in the simulator's" % (name, len(theirs["slots"])))
        return
    if len(tables) > 1:
        c.differ("%s: %d vftables in our headers, one in the simulator's" % (name, len(tables)))
    # The probe overrides nothing, but names itself in a virtual destructor's slot.
    probe = VFTABLE + ident(name)
    slots = [e.replace(probe + "::", name + "::").replace("~" + probe, "~" + name)
             for e in (tables[0] if tables else [])]
    simulator_slots = dict(theirs["slots"])
    for index in range(max(len(slots), max(simulator_slots, default=-1) + 1)):
        our_entry, their_entry = (slots[index] if index < len(slots) else None), simulator_slots.get(index)
        if not same_slot(c, our_entry, their_entry):
            c.differ("%s: slot %d is %s in our headers, %s in the simulator's" %
                     (name, index, our_entry or "none", their_entry or "none"))


def same_slot(c, ours, theirs):
    if ours is None or theirs is None:
        return ours is theirs
    a, b = signature(ours), signature(theirs)
    if a is None or b is None:
        return normal(ours) == normal(theirs)
    if normal(a[1]) != normal(b[1]) or a[3] != b[3] or len(a[2]) != len(b[2]):
        return False
    if bool(a[0]) != bool(b[0]) or (a[0] and not c.same_type(a[0], b[0])):
        return False
    return all([c.same_type(x, y) for x, y in zip(a[2], b[2])])


def answer(args, questions):
    """{(ours, theirs): True} where clang, reading our headers, finds the two spellings one type."""
    questions = sorted(set(questions))
    text = HEADER + "".join("static_assert(__is_same(%s, %s), \"\");\n" % q for q in questions)
    run = clang(args, text, ["-fsyntax-only", "-ferror-limit=0"])
    first = HEADER.count("\n") + 1
    wrong = {int(n) for n in re.findall(r"^<stdin>:(\d+):\d+: error", run.stderr, re.M)}
    return {q: (first + i) not in wrong for i, q in enumerate(questions)}


def compare(types, records, vftables, answers):
    c = Comparison(answers)
    for name, theirs in types.items():
        record = records.get(LAYOUT + ident(name))
        if record is not None:
            compare_type(c, name, theirs, record, vftables)
    return c


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--clang", required=True)
    parser.add_argument("--clang-include", required=True, help="clang's own include folder")
    parser.add_argument("--mingw-include", required=True, help="the MinGW-w64 sysroot's include folder")
    parser.add_argument("--left-out", default="",
                        help="types of the list, comma-separated, that our headers leave out on purpose")
    parser.add_argument("layout", help="the simulator's layout list (simulator-abi.tsv)")
    parser.add_argument("headers", nargs="+", help="the SDK header folders")
    args = parser.parse_args()

    types = read_list(args.layout)
    left_out = {n for n in args.left_out.split(",") if n}
    unknown = left_out - set(types)
    if unknown:
        sys.exit("check_layout: --left-out names types the list does not hold: " + ", ".join(sorted(unknown)))
    run = clang(args, unit(types), ["-S", "-emit-llvm", "-o", os.devnull, "-Xclang", "-fdump-record-layouts",
                                    "-Xclang", "-fdump-vtable-layouts"])
    if run.returncode != 0:
        sys.exit("check_layout: clang could not lay out the SDK types:\n" + run.stderr)
    records, vftables = dumped_records(run.stdout), dumped_vftables(run.stdout)

    # Compared once to gather the spellings clang must judge, then again with its answers.
    first = compare(types, records, vftables, None)
    result = compare(types, records, vftables, answer(args, first.questions) if first.questions else {})
    declared = [n for n in types if LAYOUT + ident(n) in records]
    for name in types:
        if name not in declared and name in left_out:
            print("not declared in our headers: %s" % name)
        elif name not in declared:
            result.differ("%s: not declared in our headers, which a module needs" % name)
    for line in result.differences:
        print(line)
    counted = "%d types (%d members, %d vftable slots)" % (len(declared),
                                                          sum(len(types[n]["members"]) for n in declared),
                                                          sum(len(types[n]["slots"]) for n in declared))
    if result.differences:
        n = len(result.differences)
        print("%d difference%s from the simulator's layout; %s of it declared in our headers" %
              (n, "" if n == 1 else "s", counted))
        sys.exit(1)
    print("our headers lay out all %s as the simulator does; %d of its types not declared" %
          (counted, len(types) - len(declared)))


if __name__ == "__main__":
    main()
