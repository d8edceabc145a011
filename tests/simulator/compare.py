"""The same case in the simulator and in our host, side by side: where do the two runs part?

The module's own saved lines, the ships saved, the keys' answers, the walker events, the censuses,
the sound calls, the sound log and the traced animation states, touchdown points and thruster
levels must be the same in both. What depends on how the ship flies (altitude, ground speed,
pitch, bank, heading) may part by the case's stated tolerance. Each difference comes back as
(quantity, what differs), so that a case can mark a quantity as a known difference of our host.
"""
import os

import records
from checks import SOUND_LOG

EXACT = 1e-9


def _lines(scn):
    return {name: ship.module_lines() for name, ship in scn.ships.items()} if scn else {}


def _differ(a, b, tolerance, turn=None):
    """tolerance: a bound, or (share of the simulator's value, least bound) for a flight quantity;
    turn: the full circle of an angle, 359.9 and 0.1 lying 0.2 apart on it."""
    share, least = tolerance if isinstance(tolerance, tuple) else (0.0, tolerance)
    return len(a) != len(b) or any(_apart(x, y, turn) > max(share * abs(x), least) for x, y in zip(a, b))


def _apart(x, y, turn):
    d = abs(x - y)
    return min(d, turn - d % turn) if turn else d


def _beyond(tolerance):
    if isinstance(tolerance, tuple):
        return " (beyond %g %%, at least %g)" % (100 * tolerance[0], tolerance[1])
    return " (beyond %g)" % tolerance if tolerance > EXACT else ""


def _flat(points):
    return [c for p in points for c in p]


def _log(run):
    path = os.path.join(run.root, SOUND_LOG)
    return open(path, encoding="latin-1").read() if os.path.exists(path) else None


def compare_runs(case, sim, host):
    found = []

    def differs(quantity, text):
        found.append((quantity, text))

    sim_ships = sorted(sim.saved.ships) if sim.saved else []
    host_ships = sorted(host.saved.ships) if host.saved else []
    if sim_ships != host_ships:
        differs("ships", "saved ships: simulator %s, host %s" % (sim_ships, host_ships))
    sim_lines, host_lines = _lines(sim.saved), _lines(host.saved)
    for name in sorted(set(sim_lines) & set(host_lines)):
        if sim_lines[name] != host_lines[name]:
            differs("lines", "%s: simulator %s, host %s" % (name, sim_lines[name], host_lines[name]))
    if _log(sim) != _log(host):
        differs("sound log", "%s: simulator %r, host %r" % (SOUND_LOG, _log(sim), _log(host)))
    if not case.uses_driver:
        return found

    sim_entries, host_entries = sim.entries or [], host.entries or []
    # Keys and events with the time they were due at; the sound calls by themselves, as the driver
    # copies them in the first step after they were made.
    for kind, quantity, timed in (("KEY", "keys", True), ("EVENT", "events", True), ("MISSING", "missing", True),
                                  ("SOUND", "sound", False)):
        a = [(round(e.simt, 3), e.text) if timed else e.text for e in records.of_kind(sim_entries, kind)]
        b = [(round(e.simt, 3), e.text) if timed else e.text for e in records.of_kind(host_entries, kind)]
        if a != b:
            first = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
            differs(quantity, "%d %s lines in the simulator, %d in the host; first apart: %s / %s" % (
                len(a), kind, len(b), a[first] if first < len(a) else "none", b[first] if first < len(b) else "none"))
    a = {round(e.simt, 3): set(e.fields["vessels"].items()) for e in records.of_kind(sim_entries, "VESSELS")}
    b = {round(e.simt, 3): set(e.fields["vessels"].items()) for e in records.of_kind(host_entries, "VESSELS")}
    if set(a) != set(b):
        differs("trace times", "censuses at %d times in the simulator, %d in the host, %d in common" % (
            len(a), len(b), len(set(a) & set(b))))
    apart = sorted(t for t in set(a) & set(b) if a[t] != b[t])
    if apart:
        t = apart[0]
        differs("census", "vessels differ at %d of %d censuses, first at %.3f s: simulator %s, host %s" % (
            len(apart), len(set(a) & set(b)), t, sorted(a[t]), sorted(b[t])))

    for _, vessel in case.traces:
        a = {round(e.simt, 3): e.fields for e in records.traces(sim_entries, vessel)}
        b = {round(e.simt, 3): e.fields for e in records.traces(host_entries, vessel)}
        if set(a) != set(b):
            differs("trace times", "%s traced at %d times in the simulator, %d in the host, %d in common" % (
                vessel, len(a), len(b), len(set(a) & set(b))))
        tolerances = dict({"anim": EXACT, "td": EXACT, "thr": EXACT, "status": 0}, **case.flight)
        for quantity, tolerance in tolerances.items():
            apart = []
            for t in sorted(set(a) & set(b)):
                x, y = a[t].get(quantity), b[t].get(quantity)
                if quantity == "td":
                    x, y = _flat(x or []), _flat(y or [])
                elif quantity not in ("anim", "thr"):
                    x, y = [x] if x is not None else [], [y] if y is not None else []
                if _differ(x, y, tolerance, 360.0 if quantity == "hdg" else None):
                    apart.append((t, a[t].get(quantity), b[t].get(quantity)))
            if apart:
                t, x, y = apart[0]
                differs(quantity, "%s %s differs%s at %d of %d samples, first at %.3f s: simulator %s, host %s" % (
                    vessel, quantity, _beyond(tolerance), len(apart), len(set(a) & set(b)), t, x, y))
    return found
