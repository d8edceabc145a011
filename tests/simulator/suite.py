#!/usr/bin/env python3
"""Runs the cases of cases.py in the real simulator and in our host, checks them, compares the two.

  suite.py --simulator <folder> --build <build> --host-build <native build> [--jobs N] [case ...]

For each case: a fresh simulator root under <build>/simulator-suite/<case>/simulator (the
simulator's tarball, unpacked once into <build>/simulator-suite/base and copied), with the add-on's
ZIP unzipped over it, the overlays the case needs from <build>/simulator-overlays/ and the case's
scenario; the simulator runs it at the case's step up to its time and the checks read what it left.
Then the same scenario runs in our host (<native build>/sim/orbiter-headless) in a root laid out
the same way under <build>/simulator-suite/<case>/host, with the native module and add-ons in
place of the Windows ones, and the two runs are compared. One line per case, then a count; the exit
status is non-zero when a case failed.
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys

import records
from cases import CASES
from checks import driver_ran, keys_answered, simulator_ran
from compare import compare_runs

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TARBALL = "orbiter-server-2024-win32.tar.xz"
SAVED = os.path.join("Scenarios", "(Current state).scn")
DRIVER_LOG = "SimDriver.log"
SUITE_FOLDER = "SimSuite"  # where a case's scenario goes, under Scenarios/
# The simulator's folder lacks the Cape's buildings; its log says so for every scenario there.
HARMLESS_ERRORS = tuple("Mesh not found: .\\Meshes\\%s.msh" % m for m in ("Tarmac2", "vab", "KLC39B", "KLC39Bground"))
# The driver parks about 2 km north of the first ship, out of the way of everything under test.
DRIVER_OFFSET = 0.018  # [deg] of latitude
DRIVER_PLACE = (-80.6758964, 28.5227640)  # the runway's threshold, for scenarios with nobody landed
RUN_LIMIT = 120  # [s] of wall time for one run; the longest takes a few
# The simulator always flies its ships: our host runs every case with its flight model on, from
# before the first step.
FLIGHT_SCRIPT = "flight-on.txt"
FLIGHT_SCRIPT_TEXT = "# Written by the real-simulator suite: our host flies, as the simulator does.\n0 flightmodel on\n"
# What each overlay is in our host's build (under sim/) and in the repository's add-on data.
HOST_OVERLAYS = {
    "driver": (["Modules/SimDriver.dll", "Config/Vessels/SimDriver.cfg"], None),
    "crew": (["Modules/UMmu.dll"], os.path.join(ROOT, "data", "addons")),
    "sound": (["Modules/OrbiterSound.dll"], None),
}


class Run:
    """What one run left: its exit status and output, the logs, the saved state, the driver's log."""

    def __init__(self, case, root, start, status, output):
        self.case, self.root, self.start = case, root, start
        self.status, self.output = status, output
        self.harmless_errors = HARMLESS_ERRORS
        log = os.path.join(root, "Orbiter.log")
        self.log = open(log, encoding="latin-1").read() if os.path.exists(log) else None
        self.saved = records.read_scenario(os.path.join(root, SAVED))
        self.entries, self.unread = records.read_driver_log(os.path.join(root, DRIVER_LOG))


class Setup(Exception):
    """A case cannot be run: something it needs is missing."""


def driver_block(case, scenario):
    lon, lat = next((tuple(float(x) for x in s.value("POS").split()[:2]) for s in scenario.ships.values()
                     if s.value("POS")), DRIVER_PLACE)
    lines = ["Driver:SimDriver", "  STATUS Landed Earth", "  POS %.7f %.7f" % (lon, lat + DRIVER_OFFSET),
             "  HEADING 0"]
    lines += ["  TRACE %g %s 14" % (period, vessel) for period, vessel in case.traces]
    lines += ["  KEY %g %s %s" % (k.simt, k.vessel, " ".join((k.key,) + k.mods)) for k in case.keys]
    lines += ["  EVENT %g %s %s %s" % (e.simt, e.vessel, e.kind, e.text) for e in case.events]
    if case.census:
        lines.append("  CENSUS %g" % case.census)
    return "\n".join(lines + ["END"]) + "\n"


def scenario_text(case):
    """The case's scenario as it goes into the root, the driver's block last among the ships."""
    with open(os.path.join(HERE, "scenarios", case.scenario), encoding="latin-1") as f:
        text = f.read()
    if not case.uses_driver:
        return text
    path = os.path.join(HERE, "scenarios", case.scenario)
    head, tail = text.rsplit("END_SHIPS", 1)
    return head + driver_block(case, records.read_scenario(path)) + "END_SHIPS" + tail


def install_case(case, root, zip_file, overlay_files, saved_by=None):
    """ZIP, overlays and scenario into a root; returns the scenario's name and path in the root. With
    saved_by (a Run), the scenario is the one that run saved."""
    subprocess.run(["unzip", "-q", "-o", zip_file, "-d", root], check=True)
    for overlay in case.overlays:
        overlay_files(overlay, root)
    if saved_by:
        path = os.path.join(root, "Scenarios", SUITE_FOLDER, case.name + ".scn")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        shutil.copy2(os.path.join(saved_by.root, SAVED), path)
        return SUITE_FOLDER + "\\" + case.name, path
    if case.packaged:
        return case.scenario.replace("/", "\\"), os.path.join(root, "Scenarios", case.scenario + ".scn")
    path = os.path.join(root, "Scenarios", SUITE_FOLDER, case.name + ".scn")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="latin-1") as f:
        f.write(scenario_text(case))
    return SUITE_FOLDER + "\\" + case.name, path


class Suite:
    def __init__(self, args):
        self.simulator = args.simulator
        self.build = os.path.abspath(args.build)
        self.host_build = os.path.abspath(args.host_build)
        self.zip = args.zip
        self.work = os.path.join(self.build, "simulator-suite")
        self.base = os.path.join(self.work, "base")

    def unpack_base(self):
        """The simulator's tarball, unpacked once (again when the tarball is newer)."""
        tarball = os.path.join(self.simulator, TARBALL)
        stamp = os.path.join(self.base, ".unpacked")
        if os.path.exists(stamp) and os.path.getmtime(stamp) >= os.path.getmtime(tarball):
            return
        shutil.rmtree(self.base, ignore_errors=True)
        os.makedirs(self.base)
        subprocess.run(["tar", "-xJf", tarball, "-C", self.base], check=True)
        open(stamp, "w").close()

    def simulator_overlay(self, overlay, root):
        folder = os.path.join(self.build, "simulator-overlays", overlay)
        if not os.path.isdir(folder):
            raise Setup("no %s overlay: %s is missing" % (overlay, folder))
        shutil.copytree(folder, root, dirs_exist_ok=True)

    def host_overlay(self, overlay, root):
        files, data = HOST_OVERLAYS[overlay]
        for f in files:
            source = os.path.join(self.host_build, "sim", f)
            if not os.path.exists(source):
                raise Setup("our host's build has no %s (%s)" % (f, source))
            os.makedirs(os.path.dirname(os.path.join(root, f)), exist_ok=True)
            shutil.copy2(source, os.path.join(root, f))
        if data:
            shutil.copytree(data, root, dirs_exist_ok=True)

    def run_simulator(self, case, saved_by=None):
        """The case in the simulator; with saved_by (a Run), the scenario that run saved instead,
        for one step of ROUND_TRIP_STEP."""
        root = os.path.join(self.work, case.name, "simulator-back" if saved_by else "simulator")
        shutil.rmtree(root, ignore_errors=True)
        shutil.copytree(self.base, root, symlinks=True, ignore=shutil.ignore_patterns(".unpacked"))
        name, path = install_case(case, root, self.zip, self.simulator_overlay, saved_by)
        step, end = (ROUND_TRIP_STEP, ROUND_TRIP_STEP) if saved_by else (case.step, case.end)
        # The simulator ends at the first step at or after its time: half a step short of the end
        # gives exactly end/step steps, as our host's --time does.
        command = [os.path.join(self.simulator, "run-simulator.sh"), root, name, "--fixedstep=%g" % step,
                   "--maxsimtime=%g" % (end - step / 2)]
        if "sound" in case.overlays:
            command += ["-p", "OrbiterSound"]
        env = dict(os.environ, SIMULATOR_NO_XVFB="1", SIMULATOR_TIMEOUT=str(RUN_LIMIT))
        done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              universal_newlines=True, errors="replace")
        return Run(case, root, records.read_scenario(path), done.returncode, done.stdout)

    def run_host(self, case, saved_by=None):
        """The case in our host; with saved_by (a Run), the scenario that run saved instead, saved
        again at once."""
        program = os.path.join(self.host_build, "sim", "orbiter-headless")
        module = os.path.join(self.host_build, "sim", "Modules", "RUDERO.dll")
        for needed in (program, module):
            if not os.path.exists(needed):
                raise Setup("our host's build has no %s" % needed)
        root = os.path.join(self.work, case.name, "host-back" if saved_by else "host")
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(root)
        name, path = install_case(case, root, self.zip, self.host_overlay, saved_by)
        shutil.copy2(module, os.path.join(root, "Modules", "RUDERO.dll"))  # the native build of the same module
        end = 0 if saved_by else case.end
        with open(os.path.join(root, FLIGHT_SCRIPT), "w") as f:
            f.write(FLIGHT_SCRIPT_TEXT)
        command = [program, "--dir", root, "--step", "%g" % case.step, "--time", "%g" % end, "--save", SAVED,
                   "--script", FLIGHT_SCRIPT]
        if "sound" in case.overlays:
            command += ["--addon", "OrbiterSound"]
        command.append(os.path.relpath(path, root))
        try:
            done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True,
                                  errors="replace", timeout=RUN_LIMIT)
            status, output = done.returncode, done.stdout
        except subprocess.TimeoutExpired:
            status, output = 124, "stopped after %d s" % RUN_LIMIT
        return Run(case, root, records.read_scenario(path), status, output)

    def run_case(self, case):
        """(simulator problems, host differences counted as faults, known host differences as
        (what, why), quantities marked known that agreed); faults None when our host was not run."""
        try:
            sim = self.run_simulator(case)
        except Setup as e:
            return ["cannot run: %s" % e], None, [], []
        checks = [simulator_ran()] + ([driver_ran()] if case.uses_driver else [])
        checks += [keys_answered()] if case.keys else []
        if case.limit and (sim.status != 0 or sim.saved is None):
            # Stopped where the simulator cannot go on: what came before must still be right.
            problems = [p for check in checks[1:] for p in check(sim) if "key presses in the log" not in p]
            return problems, None, [("exit status %d, %s" % (sim.status, "saved" if sim.saved else "nothing saved"),
                                     case.limit)], []
        problems = []
        for check in checks + case.checks:
            problems += check(sim)
        try:
            host = self.run_host(case)
        except Setup as e:
            return problems, ["cannot run: %s" % e], [], []
        faults, known = [], []
        if host.status != 0:
            faults.append("our host's run ended with status %d: %s" % (host.status, host.output.strip()[-300:]))
        seen = set()
        for quantity, text in compare_runs(case, sim, host):
            seen.add(quantity)
            if quantity in case.known:
                known.append((text, case.known[quantity]))
            else:
                faults.append(text)
        if case.round_trip:
            faults += self.round_trip(case, sim, host)
        # A known difference that has gone is said, so that the table does not keep it for ever.
        gone = [q for q in case.known if q not in seen]
        return problems, faults, known, gone


    def round_trip(self, case, sim, host):
        """The simulator's saved scenario, loaded in our host and saved at once, must come back with the
        same flying lines; our host's, run in the simulator for one step of ROUND_TRIP_STEP, with the
        same lines to their last digit (the step moves a ship by less than that)."""
        faults = []
        for saved, run, exact, where in ((sim, self.run_host, True, "the simulator's state through our host"),
                                         (host, self.run_simulator, False, "our host's state through the simulator")):
            if saved.saved is None:
                faults.append("%s: nothing saved to start from" % where)
                continue
            try:
                back = run(case, saved_by=saved)
            except Setup as e:
                faults.append("%s: cannot run: %s" % (where, e))
                continue
            for name, ship in sorted(saved.saved.ships.items()):
                again = back.saved.ships.get(name) if back.saved else None
                if again is None:
                    faults.append("%s: %s not saved back" % (where, name))
                    continue
                for key in FLYING_KEYS:
                    a, b = ship.value(key), again.value(key)
                    if a != b and (exact or not _same_to_last_digit(a, b)):
                        faults.append("%s: %s %s %s came back as %s" % (where, name, key, a, b))
        return faults


# The flying lines a round trip must bring back, and the step the simulator takes for one.
FLYING_KEYS = ("STATUS", "RPOS", "RVEL", "AROT", "VROT")
ROUND_TRIP_STEP = 1e-7  # [s]


def _same_to_last_digit(a, b):
    """Two lines of numbers written to the same decimals that differ by at most one in the last."""
    if a is None or b is None:
        return False
    x, y = a.split(), b.split()
    if len(x) != len(y):
        return False
    for u, v in zip(x, y):
        try:
            decimals = len(u.split(".")[1]) if "." in u else 0
            if abs(float(u) - float(v)) > 1.5 * 10 ** -decimals:
                return False
        except ValueError:
            if u != v:
                return False
    return True


def verdict(case, problems, faults, known, gone):
    line = "%s: %s" % (case.name, "ok" if not problems else "FAILED: " + problems[0])
    if faults is None and known and not problems:
        return "%s: stopped by a known limit of the simulator (%s): %s; our host not compared" % (
            case.name, known[0][0], known[0][1])
    if faults is None:
        line += "; our host not run"
        faults = []
    elif faults:
        line += "; our host DIFFERS: " + faults[0]
    elif known:
        line += "; our host differs as known"
    else:
        line += "; our host agrees"
    reasons = []
    for _, reason in known:
        reasons += [] if reason in reasons else [reason]
    details = (problems[1:] + ["our host: " + f for f in faults[1:]] + ["our host, as known: " + k for k, _ in known] +
               ["known: " + r for r in reasons] +
               ["our host now agrees in %s: its known difference in cases.py can go" % q for q in gone])
    return "\n".join([line] + ["    " + d for d in details])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--simulator", required=True, help="the simulator's folder (tarball and run-simulator.sh)")
    parser.add_argument("--build", required=True, help="the build with the ZIP and the simulator overlays")
    parser.add_argument("--zip", required=True, help="the add-on's ZIP")
    parser.add_argument("--host-build", required=True, help="the native build whose host runs the same cases")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("cases", nargs="*", help="run only these cases")
    args = parser.parse_args()
    unknown = sorted(set(args.cases) - set(c.name for c in CASES))
    if unknown:
        sys.exit("suite.py: no case named %s" % ", ".join(unknown))
    cases = [c for c in CASES if not args.cases or c.name in args.cases]
    suite = Suite(args)
    suite.unpack_base()
    prefix = os.environ.get("WINEPREFIX") or os.path.join(os.environ.get("TMPDIR", "/tmp"),
                                                          "orbiter-server-wine32-%d" % os.getuid())
    results = {}
    if not os.path.exists(os.path.join(prefix, "system.reg")):
        results[cases[0].name] = suite.run_case(cases[0])  # makes the Wine prefix, once, alone
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {c.name: pool.submit(suite.run_case, c) for c in cases if c.name not in results}
        failed = agree = known_only = host_run = limited = 0
        for case in cases:
            problems, faults, known, gone = results[case.name] if case.name in results else futures[case.name].result()
            print(verdict(case, problems, faults, known, gone), flush=True)
            if faults is None and known and not problems:
                limited += 1
                continue
            failed += 1 if problems or faults else 0
            agree += 1 if faults == [] and not known else 0
            known_only += 1 if known and not faults else 0
            host_run += 0 if faults is None else 1
    print("test-simulator: %d cases, %d ok, %d failed, %d stopped by a known limit of the simulator; our host ran "
          "%d: agrees in %d, differs as known in %d, differs otherwise in %d" % (
              len(cases), len(cases) - failed - limited, failed, limited, host_run, agree, known_only,
              host_run - agree - known_only))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
