#!/usr/bin/env python3
"""Soak: rounds of random crew work with several RUDEROs through orbiter-headless of a sanitizer
build, with a census of the people after every round and a fault injected in most rounds.

Each round loads what the round before saved and plays a random script: departures (E), walks back,
transfers between docked ships, ejections, additions through the three input boxes, docking and
undocking, a save in the middle, vessel deletions, two ships sending at the same moment, and an exit
at a random moment, at times just after a departure, so that the next round starts with a carrier
under way. Ship names come from a set chosen at each fresh start: case, "_", long names cut in their
carriers' names, names that begin with each other (a blank cannot stand in a script's vessel name).
After the round
every person must be where the census expects: aboard one ship, or outside as one walker or
carrier; nobody gone but with a deleted vessel, nobody new but through the dialog; the scenario
saved in the middle loads again. Any sanitizer report, crash or other exit status than 0 or 1
fails the soak. Faults, one per round in turn: none, the exchange or the transfer file unwritable,
the transfer file gone between rounds, the role folder missing, the sound log a folder, a read-only
scenario folder and a full disk (both in a private mount namespace; skipped, with the reason, where
the machine does not allow one).

    scripts/soak.py [--sim build/debug/sim] [--rounds N] [--seed N] [--work build/soak]
"""

import argparse
import os
import random
import re
import shutil
import subprocess
import sys

SHIP_NAME_SETS = [["R1", "R2", "R3", "R4"],
                  ["Base", "BASE", "Base_2", "Base2"],
                  ["Orbital_Station_Number_Forty_Two_A", "Orbital_Station_Number_Forty_Two_B", "Orbital", "O"],
                  ["r_1", "R_1", "r1", "R"]]
CODES = ["Capt", "Doc", "Pax", "Tech", "Sci", ""]
ROLE_FILES = ["ummuMED-doctor-Doc.cfg", "ummuSCI-scientist-Sci.cfg", "ummup-pilot-Capt.cfg"]
FAULTS = ["none", "exchange file unwritable", "transfer file unwritable", "transfer file gone",
          "role folder missing", "sound log a folder", "read-only scenario folder", "full disk"]
SANITIZER = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: UndefinedBehavior")
UNKNOWN_CARRIED = "(carried, no record)"
SCENARIO_IN = "Scenarios/Soak.scn"
SCENARIO_MID = "Scenarios/Soak-mid.scn"
EXCHANGE = "Config/UMmutmp.cfg"
TRANSFER = "Config/UMmutmpT.cfg"


def start_scenario(names):
    """Four RUDEROs of these names, the first two docked at their class's port, people aboard and one
    walking beside."""
    crews = [["Capt-Ada_Bell-30-70-60", "Doc-Cy_Dow-32-72-62"], ["Tech-Di_Eck-33-73-63"],
             ["Sci-Ed_Fox-34-74-64"], ["-Fay_Gil-35-75-65"]]
    text = "BEGIN_SHIPS\n"
    for i, ship in enumerate(names):
        text += "%s:RUDERO\n  STATUS Landed Earth\n  POS %.4f 0\n  HEADING 0\n" % (ship, 0.0002 * i)
        if i < 2:
            text += "  DOCKINFO 0:0,%s\n" % names[1 - i]
        for person in crews[i]:
            text += "  UMMUCREW %s\n" % person
        text += "END\n"
    # The walker 60 m over longitude 0 on the equator at the start date (scripts/flight-state.py).
    text += ("UMmu_Pax-Bo_Carr:UMmu\n  STATUS Orbiting Earth\n  RPOS 1122418.543 2494627.624 -5753915.413\n"
             "  RVEL 457.3192 -32.5573 75.0941\n  AROT 66.561 0.000 10.147\n"
             "  PERSON 31 71 61 100 0\n  MESH ummu/ummu\nEND\n")
    return text + "END_SHIPS\n"


def person_of_label(label, numbers=(None, None, None)):
    """(code, name, age, pulse, weight) of a person vessel's label: "code-name" or the name alone."""
    label = label.replace("_", " ")
    code, name = label.split("-", 1) if "-" in label else ("", label)
    return (code, name) + tuple(numbers)


def person_of_crew_value(value):
    """(code, name, age, pulse, weight) of a "code-name-age-pulse-weight" crew value."""
    token = re.split(r"[ \t]", value, 1)[0]
    fields = (token.split("-") + ["", "", "", "", ""])[:5]
    numbers = tuple(int(f) if f.isdigit() else None for f in fields[2:])
    return (fields[0], fields[1].replace("_", " ")) + numbers


def carrier_tag(name):
    """The tag a crew client puts in a transfer record for the carrier it goes with: FNV-1a, never 0."""
    h = 2166136261
    for c in name.encode("latin-1"):
        h = ((h ^ c) * 16777619) & 0xFFFFFFFF
    return h or 1


def ships_of(text):
    """(name, class, lines) of every ship of a scenario text."""
    ships, inside, current = [], False, None
    for raw in text.splitlines():
        line = raw.strip()
        if line == "BEGIN_SHIPS":
            inside = True
        elif not inside:
            continue
        elif line == "END_SHIPS":
            break
        elif current is None:
            if ":" in line and not line.startswith(";"):
                name, cls = line.split(":", 1)
                current = (name.strip(), cls.strip(), [])
        elif line == "END":
            ships.append(current)
            current = None
        else:
            current[2].append(line)
    return ships


def census(text, transfer_record):
    """Who is where, by all five fields: {person: count} over every ship's crew lines, walker and
    carrier. A carrier's person is the one its ship's UMMUTRANSFER line names, else the transfer
    record's when it goes with that carrier; a carrier neither speaks for is a person lost."""
    found = {}

    def add(who):
        found[who] = found.get(who, 0) + 1

    blocks = ships_of(text)
    carried = {}
    for name, cls, lines in blocks:
        if cls == "RUDERO":
            for line in lines:
                if line.startswith("UMMUCREW "):
                    add(person_of_crew_value(line[9:]))
                elif line.startswith("UMMUTRANSFER "):
                    parts = line.split()
                    if len(parts) >= 3:
                        carried[parts[1]] = person_of_crew_value(parts[2])
    whole = transfer_record is not None and len(transfer_record) == 104
    record = transfer_record[:40].split(b"\0", 1)[0].decode("latin-1") if whole else ""
    tag = int.from_bytes(transfer_record[96:100], "little") if whole else 0
    for name, cls, lines in blocks:
        if cls != "UMmu":
            continue
        person = [l.split()[1:4] for l in lines if l.startswith("PERSON ")]
        numbers = tuple(int(n) for n in person[0]) if person and len(person[0]) == 3 else (None, None, None)
        if name.startswith("UMmuT"):
            if name in carried:
                add(carried[name])
            elif record.startswith("UMmu_") and tag in (0, carrier_tag(name)):
                add(person_of_label(record[5:], (int.from_bytes(transfer_record[o:o + 4], "little", signed=True)
                                                 for o in (80, 84, 92))))
            else:
                add(UNKNOWN_CARRIED + " " + name)
        elif name.startswith("UMmu_"):
            add(person_of_label(name[5:], numbers))
        else:
            add(("", name) + numbers)
    return found


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class Round:
    """One random script, and what it will have done that the census must account for."""

    def __init__(self, rng, ships, walkers, serial):
        self.rng, self.ships, self.walkers = rng, ships, walkers
        self.events, self.typed, self.departures = [], [], []
        self.serial = serial
        self.length = rng.uniform(3.0, 9.0)

    def at(self, t, command):
        self.events.append((round(t, 2), len(self.events), command))

    def build(self):
        rng, t = self.rng, 0.1
        while t < self.length:
            ship = rng.choice(self.ships)
            kind = rng.randrange(15)
            if kind <= 2:  # a departure of somebody chosen with 1 and 2, walking back at once or later
                for _ in range(rng.randrange(3)):
                    self.at(t, "key %s %s" % (ship, rng.choice(["1", "2"])))
                self.at(t, "key %s E" % ship)
                self.departures.append(t)
                if rng.random() < 0.6:
                    self.at(t + rng.uniform(0.2, 2.0), "walk focus %s" % rng.choice(self.ships))
            elif kind == 3:
                self.at(t, "key %s ESCAPE" % ship)
            elif kind == 4 and self.walkers:
                self.at(t, "walk %s %s" % (rng.choice(self.walkers), ship))
            elif kind == 5:  # an addition through the three boxes, on the ship with the focus
                name = "Pax %d" % self.serial
                self.serial += 1
                self.typed.append(name)
                self.at(t, "focus %s" % ship)
                self.at(t, "key %s M" % ship)
                answers = [name, str(rng.choice([7, 30, 250, -4])), rng.choice(CODES) or "Crew"]
                for i, answer in enumerate(answers[:rng.choice([1, 3, 3, 3])]):
                    self.at(t + 0.2 * (i + 1), "input %s" % answer)
                t += 0.8
            elif kind == 6:
                self.at(t, "key %s D" % ship)
            elif kind == 7:
                a, b = rng.sample(self.ships, 2) if len(self.ships) > 1 else (ship, ship)
                self.at(t, "dock %s 0 %s 0" % (a, b))
            elif kind == 8:
                self.at(t, "undock %s 0" % ship)
            elif kind == 9:
                self.at(t, "save %s" % SCENARIO_MID)
            elif kind == 10 and len(self.ships) > 2 and rng.random() < 0.3:
                # A ship goes with its people: their lines are printed just before.
                self.at(t, "print %s lines" % ship)
                self.at(t, "delete %s" % ship)
                self.ships = [s for s in self.ships if s != ship]
            elif kind == 11 and rng.random() < 0.3:
                self.at(t, "print focus lines")
                self.at(t, "delete focus")
            elif kind == 12:
                self.at(t, "focus %s" % rng.choice(self.ships + self.walkers))
            elif kind == 13 and len(self.ships) > 1:  # two ships send at the same moment
                for other in rng.sample(self.ships, 2):
                    self.at(t, "key %s E" % other)
                self.departures.append(t)
            else:
                self.at(t, "place focus %s 0 0 30" % ship)
            t += rng.uniform(0.1, 0.9)
        self.events.sort()
        return "".join("%.2f %s\n" % (t, c) for t, _, c in self.events)


def gone_with_deleted_vessels(output):
    """People that left with the vessels the script deleted, from the run's output."""
    lines_of, gone = {}, []
    for line in output.splitlines():
        m = re.match(r"\[ *[0-9.]+\] (\S+): (\S+) (.*)$", line)
        if m and m.group(2) in ("STATUS", "UMMUCREW"):
            if m.group(2) == "STATUS":  # a print of the vessel's lines begins
                lines_of[m.group(1)] = []
            else:
                lines_of.setdefault(m.group(1), []).append(person_of_crew_value(m.group(3)))
            continue
        m = re.match(r"\[ *[0-9.]+\] delete (\S+): done$", line)
        if m:
            name = m.group(1)
            if name.startswith("UMmu_"):
                gone.append(person_of_label(name[5:]))  # its numbers are not printed: matched by name
            elif not name.startswith("UMmuT"):
                gone.extend(lines_of.get(name, []))
    return gone


class Soak:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = os.path.abspath(args.work)
        self.sim = os.path.join(self.work, "sim")
        self.program = os.path.join(os.path.abspath(args.sim), "orbiter-headless")
        self.serial = 1
        self.namespaces = self.can_unshare()

    def can_unshare(self):
        if os.geteuid() != 0:
            return "not root"
        if not shutil.which("unshare"):
            return "no unshare program"
        r = subprocess.run(["unshare", "-m", "sh", "-c", "mount -t tmpfs -o size=64k tmpfs /mnt"],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return None if r.returncode == 0 else "no private mount namespace here: " + r.stdout.strip()

    def fresh_folder(self):
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.sim)
        for sub in ("Config", "Modules", "Meshes", "Scenarios", "Sound"):
            src = os.path.join(self.args.sim, sub)
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(self.sim, sub), symlinks=True)
        for left in (EXCHANGE, TRANSFER):
            self.remove(left)
        write_text(os.path.join(self.sim, SCENARIO_IN), start_scenario(self.rng.choice(SHIP_NAME_SETS)))

    def path(self, relative):
        return os.path.join(self.sim, relative)

    def remove(self, relative):
        p = self.path(relative)
        if os.path.isdir(p) and not os.path.islink(p):
            shutil.rmtree(p)
        elif os.path.lexists(p):
            os.remove(p)

    def roles(self, present):
        folder = self.path("Config/UMMUIdConfig")
        shutil.rmtree(folder, ignore_errors=True)
        if present:
            os.makedirs(folder)
            for name in ROLE_FILES:
                write_text(os.path.join(folder, name), "")

    def run(self, fault, script, seconds, addon):
        command = [self.program, "--dir", self.sim, "--time", "%.2f" % seconds, "--script", "Soak.txt",
                   "--save", "Scenarios/Soak-out.scn"]
        if addon:
            command += ["--addon", "OrbiterSound"]
        command.append(SCENARIO_IN)
        write_text(self.path("Soak.txt"), script)
        quoted = " ".join("'%s'" % c for c in command)
        if fault == "read-only scenario folder":
            s = self.path("Scenarios")
            command = ["unshare", "-m", "sh", "-c",
                       "mount --bind '%s' '%s' && mount -o remount,ro,bind '%s' '%s' && exec %s" % (s, s, s, s, quoted)]
        elif fault == "full disk":
            c = self.path("Config")
            keep = os.path.join(self.work, "config-kept")
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(c, keep)
            command = ["unshare", "-m", "sh", "-c",
                       "mount -t tmpfs -o size=256k tmpfs '%s' && cp -a '%s'/. '%s'/ && "
                       "(dd if=/dev/zero of='%s/filler' bs=1k 2>/dev/null; true) && exec %s"
                       % (c, keep, c, c, quoted)]
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1")
        r = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                           cwd=self.sim, timeout=300)
        return r.returncode, r.stdout.decode("latin-1")

    def failed(self, number, fault, why, script, output, scenario):
        print("soak round %d (%s): FAILED: %s" % (number, fault, why))
        print("---- scenario at the start:\n" + scenario)
        print("---- script:\n" + script)
        print("---- output (last 80 lines):\n" + "\n".join(output.splitlines()[-80:]))
        print("---- files kept in " + self.work)
        return False

    def round(self, number):
        fault = FAULTS[number % len(FAULTS)]
        if fault in ("read-only scenario folder", "full disk") and self.namespaces:
            print("soak round %d (%s): skipped: %s" % (number, fault, self.namespaces))
            fault = "none"
        self.roles(fault != "role folder missing")
        # Everybody is counted before the fault: a fault that loses somebody must show.
        with open(self.path(SCENARIO_IN)) as f:
            before = census(f.read(), read_bytes(self.path(TRANSFER)))
        if fault == "transfer file gone":
            self.remove(TRANSFER)
        saved_files = {p: read_bytes(self.path(p)) for p in (EXCHANGE, TRANSFER)}
        if fault == "exchange file unwritable":
            self.remove(EXCHANGE)
            os.makedirs(self.path(EXCHANGE))
        elif fault == "transfer file unwritable":
            self.remove(TRANSFER)
            os.makedirs(self.path(TRANSFER))
        elif fault == "sound log a folder":
            self.remove("OrbiterSound_Log.txt")
            os.makedirs(self.path("OrbiterSound_Log.txt"))

        with open(self.path(SCENARIO_IN)) as f:
            scenario = f.read()
        ships = [n for n, c, _ in ships_of(scenario) if c == "RUDERO"]
        if len(ships) < 2:  # too few left to work with: a fresh start
            write_text(self.path(SCENARIO_IN), start_scenario(self.rng.choice(SHIP_NAME_SETS)))
            return self.round(number)
        walkers = [n for n, c, _ in ships_of(scenario) if c == "UMmu" and n.startswith("UMmu_")]
        plan = Round(self.rng, ships, walkers, self.serial)
        script = plan.build()
        self.serial = plan.serial
        seconds = self.rng.uniform(0.3, plan.length + 1.0)  # a quick exit, at any moment
        if plan.departures and self.rng.random() < 0.25:
            # Before the next scan: the carrier is saved under way, and the next round restarts with it.
            seconds = self.rng.choice(plan.departures) + self.rng.uniform(0.05, 0.2)
        self.remove(SCENARIO_MID)
        self.remove("Scenarios/Soak-out.scn")
        # Without the sound add-on the sound client writes to its log.
        addon = fault != "sound log a folder" and self.rng.random() < 0.5
        status, output = self.run(fault, script, seconds, addon)
        write_text(os.path.join(self.work, "rounds", "%d.txt" % number), script + "\n" + output)

        for p in (EXCHANGE, TRANSFER, "OrbiterSound_Log.txt"):  # the folders a fault put there go
            if os.path.isdir(self.path(p)):
                shutil.rmtree(self.path(p))
        if SANITIZER.search(output) or status not in (0, 1):
            return self.failed(number, fault, "exit status %d, or a sanitizer report" % status, script, output,
                               scenario)
        out = self.path("Scenarios/Soak-out.scn")
        if not os.path.exists(out):
            if fault not in ("read-only scenario folder",):
                return self.failed(number, fault, "nothing saved", script, output, scenario)
            # The run could not save: it is rolled back whole, its exchange files as they were.
            for p, data in saved_files.items():
                self.remove(p)
                if data is not None:
                    with open(self.path(p), "wb") as f:
                        f.write(data)
            print("soak round %d (%s): exit %d, nothing saved, rolled back" % (number, fault, status))
            return True
        with open(out) as f:
            saved = f.read()
        after = census(saved, read_bytes(self.path(TRANSFER)))
        gone = gone_with_deleted_vessels(output)
        expected = dict(before)
        for who in gone:
            if who[2] is None:  # a walker: the first of its code and name
                who = next((k for k in sorted(expected, key=str) if k[:2] == who[:2] and expected[k] > 0), who)
            expected[who] = expected.get(who, 0) - 1
        # Each name typed into the dialog is new: found anywhere, or gone with a vessel, it came aboard.
        for name in plan.typed:
            found = [k for k in after if isinstance(k, tuple) and k[1] == name]
            went = [k for k in expected if isinstance(k, tuple) and k[1] == name and expected[k] < 0]
            if found or went:
                who = (found or went)[0]
                expected[who] = expected.get(who, 0) + 1
        expected = {k: v for k, v in expected.items() if v != 0}
        if after != expected:
            diff = ["  %s: expected %d, found %d" % (k, expected.get(k, 0), after.get(k, 0))
                    for k in sorted(set(after) | set(expected), key=str) if after.get(k, 0) != expected.get(k, 0)]
            return self.failed(number, fault, "the census does not add up:\n" + "\n".join(diff), script, output,
                               scenario)
        if os.path.exists(self.path(SCENARIO_MID)):
            status, check = subprocess.run([self.program, "--dir", self.sim, "--time", "0.1", "--no-save",
                                            SCENARIO_MID], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                           cwd=self.sim).returncode, ""
            if status != 0:
                return self.failed(number, fault, "the scenario saved in the middle does not load", script,
                                   output, scenario)
        shutil.copy(out, self.path(SCENARIO_IN))
        people = sum(after.values())
        print("soak round %d (%s): exit %d, %d people accounted for" % (number, fault, status, people))
        return True

    def go(self):
        self.fresh_folder()
        for number in range(self.args.rounds):
            if not self.round(number):
                return 1
        print("soak: %d rounds, the census added up after each" % self.args.rounds)
        return 0


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--sim", default="build/debug/sim", help="the sanitizer build's simulator folder")
    p.add_argument("--rounds", type=int, default=16)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--work", default="build/soak", help="where the soak's own simulator folder goes")
    sys.exit(Soak(p.parse_args()).go())


if __name__ == "__main__":
    main()
