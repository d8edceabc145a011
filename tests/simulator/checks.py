"""The checks a case makes on its run in the simulator, each a small named function.

A check is made by one of the functions below from what the case expects and is called with the
finished run; it returns the problems it found, as short sentences (none: the check holds). What
they expect is what a pilot sees: the manual's key table (which keys the simulator also gets), its
door times (4 s for a full travel), the afterburners' 95 %, the crew's comings and goings, the
ship resting on its wheels or its belly.
"""
import os

import records

DOOR_RATE = 0.25  # [1/s] gear and canopies: a full travel takes 4 s
# A key reaches the vessel at the first step at or after its time, and the driver's trace may be
# taken before or after the vessel's own step: a door may be this many steps ahead of or behind
# the continuous motion at any sample.
DOOR_SLACK_STEPS = 2
LEVEL_TOLERANCE = 1e-4  # thruster levels and animation states as the trace prints them

# Animation indices, in the order the vessel defines its fourteen animations.
ANIM_GEAR, ANIM_CANOPY1, ANIM_CANOPY2, ANIM_THROTTLE, ANIM_GEAR_LEVER, ANIM_AIRBRAKE = 4, 5, 6, 7, 8, 11
DOOR_ANIM = {"GEAR": ANIM_GEAR, "CANOPY1": ANIM_CANOPY1, "CANOPY2": ANIM_CANOPY2}
DOOR_KEY = {"GEAR": "G", "CANOPY1": "K", "CANOPY2": "J"}

# Wheel contact points in the vessel's frame, from the legs' extension L (0 up, 1 down): the nose
# wheel, then the left and right mains; with L = 0 the ship rests on its belly.
def touchdown_points(legs):
    return [(0.0, -1.44 - 1.87 * legs, 5.0), (-1.6, -0.97 - 1.75 * legs, -5.0), (1.6, -0.97 - 1.75 * legs, -5.0)]


def legs_of(gear):
    """The legs move in the second half of the gear's travel, after the doors."""
    return max(0.0, 2.0 * (gear - 0.5))


# The pilot's manual: G, K, J, B and M also reach the simulator (the vessel answers 0), the other
# keys are the vessel's alone (1); keys marked "no Shift/Ctrl" do nothing with Shift or Ctrl held.
KEY_CODES = {"1": 0x02, "2": 0x03, "E": 0x12, "S": 0x1F, "D": 0x20, "G": 0x22, "J": 0x24, "K": 0x25,
             "C": 0x2E, "V": 0x2F, "B": 0x30, "M": 0x32, "ESCAPE": 0x01}
KEY_ANSWER = {"G": 0, "K": 0, "J": 0, "B": 0, "M": 0, "V": 1, "1": 1, "2": 1, "S": 1, "E": 1, "ESCAPE": 1,
              "D": 1, "C": 1}
NO_SHIFT_CTRL = {"1", "2", "E", "ESCAPE", "D", "M"}


class Check:
    """A named check: `name` says what it holds the run to."""

    def __init__(self, name, test):
        self.name = name
        self.test = test

    def __call__(self, run):
        return self.test(run)


def _ship_block(run, ship):
    return run.saved.ship(ship) if run.saved else None


# --- the run as a whole ------------------------------------------------------------------------------


def simulator_ran():
    def test(run):
        problems = []
        if run.status != 0:
            problems.append("exit status %d" % run.status)
        if run.log is None:
            return problems + ["no Orbiter.log"]
        if "Module RUDERO.dll" not in run.log:
            problems.append("Orbiter.log has no 'Module RUDERO.dll' line")
        for box in records.error_boxes(run.log):
            if not any(box.startswith(harmless) for harmless in run.harmless_errors):
                problems.append("error box in Orbiter.log: %s" % box.splitlines()[0])
        if run.saved is None:
            problems.append("no saved state written")
        return problems

    return Check("the simulator loaded the module, ran and saved", test)


def driver_ran():
    def test(run):
        if run.entries is None:
            return ["no SimDriver.log"]
        problems = ["unreadable driver line: %s" % line for line in run.unread]
        problems += ["the driver refused: %s" % e.text for e in records.of_kind(run.entries, "REFUSED")]
        if run.log is not None and "Module SimDriver.dll" not in run.log:
            problems.append("Orbiter.log has no 'Module SimDriver.dll' line")
        return problems

    return Check("the driver ran and wrote its log", test)


def keys_answered():
    """Every key the case presses was pressed once, and answered as the manual's key table says."""

    def test(run):
        problems = []
        pressed = records.of_kind(run.entries or [], "KEY")
        asked = run.case.keys
        if len(pressed) != len(asked):
            return ["%d key presses in the log for %d asked" % (len(pressed), len(asked))]
        for key, entry in zip(asked, pressed):
            name = key.key.upper()
            held = set(m.upper() for m in key.mods)
            want = 0 if name in NO_SHIFT_CTRL and held & {"SHIFT", "CTRL"} else KEY_ANSWER[name]
            if entry.fields["key"] != KEY_CODES[name] or entry.fields["vessel"] != key.vessel:
                problems.append("key %s on %s logged as %r" % (name, key.vessel, entry))
            elif entry.fields["answer"] != want:
                problems.append("%s at %.2f s answered %d, not %d" % (key.label(), entry.simt,
                                                                       entry.fields["answer"], want))
            elif not key.simt <= entry.simt + 1e-6 < key.simt + 2 * run.case.step:
                problems.append("%s asked at %.2f s, pressed at %.3f s" % (key.label(), key.simt, entry.simt))
        return problems

    return Check("every key pressed once and answered as the manual says", test)


# --- the saved state ---------------------------------------------------------------------------------


def saved_ships(*names):
    def test(run):
        if run.saved is None:
            return []
        have = list(run.saved.ships)
        return [] if sorted(have) == sorted(names) else ["saved ships %s, not %s" % (have, list(names))]

    return Check("saved ships: %s" % ", ".join(names), test)


def saved_module_lines(ship, *lines):
    """The ship's own lines (gear, canopies, crew) as saved, in order."""

    def test(run):
        block = _ship_block(run, ship)
        if block is None:
            return ["%s not saved" % ship]
        have = block.module_lines()
        return [] if have == list(lines) else ["%s saved %s, not %s" % (ship, have, list(lines))]

    return Check("%s saved with %s" % (ship, "; ".join(lines) or "no lines of its own"), test)


def saved_line(ship, key, value):
    """A line of the simulator's own in the ship's block, as written (DOCKINFO, STATUS ...)."""

    def test(run):
        block = _ship_block(run, ship)
        if block is None:
            return ["%s not saved" % ship]
        have = block.values(key)
        return [] if value in have else ["%s saved %s %s, not %s" % (ship, key, have or "nothing", value)]

    return Check("%s saved %s %s" % (ship, key, value), test)


def saved_thrust(ship, levels):
    """The ship's saved thruster levels (a thruster left out is at 0)."""

    def test(run):
        block = _ship_block(run, ship)
        if block is None:
            return ["%s not saved" % ship]
        have = {}
        for pair in (block.value("THLEVEL") or "").split():
            index, _, level = pair.partition(":")
            have[int(index)] = float(level)
        wrong = [i for i, level in levels.items() if abs(have.get(i, 0.0) - level) > LEVEL_TOLERANCE]
        return ["%s saved THLEVEL %s, wanted %s" % (ship, block.value("THLEVEL"), levels)] if wrong else []

    return Check("%s saved thruster levels %s" % (ship, levels), test)


def parked_in_place(ship):
    """Landed when saved, where and as the scenario put it: a parked ship neither drifts nor turns."""

    def test(run):
        block, start = _ship_block(run, ship), run.start.ship(ship)
        if block is None:
            return ["%s not saved" % ship]
        problems = []
        if not (block.value("STATUS") or "").startswith("Landed"):
            problems.append("%s saved STATUS %s" % (ship, block.value("STATUS")))
        for key in ("POS", "HEADING"):
            if block.value(key) != start.value(key):
                problems.append("%s saved %s %s, started at %s" % (ship, key, block.value(key), start.value(key)))
        return problems

    return Check("%s saved Landed at its POS and HEADING" % ship, test)


# --- the driver's trace ------------------------------------------------------------------------------


def _samples(run, ship, least=1):
    samples = records.traces(run.entries or [], ship)
    return samples, ([] if len(samples) >= least else ["%d trace samples of %s" % (len(samples), ship)])


def door_position(t, state, proportion, toggles):
    """Where a door stands at time t, moving at the manual's rate, toggled at the given times."""
    opening = state == 1 or state >= 3  # open, or on its way there
    moving = state >= 2
    p, now = proportion, 0.0
    for when in sorted(x for x in toggles if x < t) + [t]:
        if moving:
            p = min(1.0, p + DOOR_RATE * (when - now)) if opening else max(0.0, p - DOOR_RATE * (when - now))
        if when < t:  # a key turns the door towards its other end, from where it stands
            opening, moving = not opening, True
        now = when
    return p


def door_follows_keys(ship, door):
    """The door's animation in the trace follows its scenario line and its key at the manual's rate."""

    def test(run):
        line = run.start.ship(ship).value(door) or "0 0"
        state, proportion = int(line.split()[0]), float(line.split()[1])
        toggles = [k.simt for k in run.case.keys if k.vessel == ship and k.key.upper() == DOOR_KEY[door]]
        samples, problems = _samples(run, ship, 4)
        slack = DOOR_RATE * DOOR_SLACK_STEPS * run.case.step + LEVEL_TOLERANCE
        wrong = []
        for s in samples:
            want = door_position(s.simt, state, proportion, toggles)
            have = s.fields["anim"][DOOR_ANIM[door]]
            if abs(have - want) > slack:
                wrong.append("%.3f s: %.4f, not %.4f" % (s.simt, have, want))
        if wrong:
            problems.append("%s %s off its travel at %d of %d samples (%s)" % (ship, door, len(wrong), len(samples),
                                                                               "; ".join(wrong[:3])))
        return problems

    return Check("%s %s moves at %.2f per second from its line and key" % (ship, door, DOOR_RATE), test)


def lever_follows_gear(ship):
    def test(run):
        samples, problems = _samples(run, ship, 2)
        wrong = [s for s in samples
                 if abs(s.fields["anim"][ANIM_GEAR_LEVER] - s.fields["anim"][ANIM_GEAR]) > LEVEL_TOLERANCE]
        if wrong:
            problems.append("%s gear lever apart from the gear at %d samples, first %r" % (ship, len(wrong), wrong[0]))
        return problems

    return Check("%s gear lever follows the gear" % ship, test)


def touchdown_follows_gear(ship):
    """The wheel contact points go up with the legs; the travel seen must reach both ends."""

    def test(run):
        samples, problems = _samples(run, ship, 4)
        # The points are placed from the legs of the step before.
        slack = 1.87 * 2 * DOOR_RATE * DOOR_SLACK_STEPS * run.case.step + 1e-3
        wrong, legs_seen = [], set()
        for s in samples:
            legs = legs_of(s.fields["anim"][ANIM_GEAR])
            legs_seen.add(round(legs, 1))
            want, have = touchdown_points(legs), s.fields.get("td", [])
            if len(have) != 3 or any(abs(h - w) > slack for hp, wp in zip(have, want) for h, w in zip(hp, wp)):
                wrong.append("%.3f s: %s for legs %.3f" % (s.simt, have, legs))
        if wrong:
            problems.append("%s touchdown points off at %d of %d samples (%s)" % (ship, len(wrong), len(samples),
                                                                                  "; ".join(wrong[:2])))
        if not {0.0, 1.0} <= legs_seen or len(legs_seen) < 4:
            problems.append("%s trace does not see the legs travel (%s)" % (ship, sorted(legs_seen)))
        return problems

    return Check("%s touchdown points follow the gear" % ship, test)


def anim_after(ship, index, what, changes):
    """An animation that jumps at keys: `changes` is [(from time, value)], the first from 0."""

    def test(run):
        samples, problems = _samples(run, ship, len(changes) + 1)
        margin = 2 * run.case.step
        wrong = []
        for s in samples:
            near = [t for t, _ in changes if abs(s.simt - t) <= margin]
            if near:
                continue
            want = [v for t, v in changes if t <= s.simt][-1]
            if abs(s.fields["anim"][index] - want) > LEVEL_TOLERANCE:
                wrong.append("%.3f s: %.4f, not %.4f" % (s.simt, s.fields["anim"][index], want))
        if wrong:
            problems.append("%s %s off at %d samples (%s)" % (ship, what, len(wrong), "; ".join(wrong[:3])))
        return problems

    return Check("%s %s: %s" % (ship, what, ", ".join("%g from %g s" % (v, t) for t, v in changes)), test)


def thrust_in_trace(ship, levels, throttle):
    """From the first step on, the listed thrusters run at these levels, the throttle lever with them."""

    def test(run):
        samples, problems = _samples(run, ship, 2)
        wrong = []
        for s in samples:
            if s.simt <= 0:
                continue
            thr = s.fields.get("thr", [])
            if (any(i >= len(thr) or abs(thr[i] - v) > LEVEL_TOLERANCE for i, v in levels.items()) or
                    abs(s.fields["anim"][ANIM_THROTTLE] - throttle) > LEVEL_TOLERANCE):
                wrong.append("%.3f s: thr=%s throttle %.4f" % (s.simt, thr[:4], s.fields["anim"][ANIM_THROTTLE]))
        if wrong:
            problems.append("%s engines off their levels at %d samples (%s)" % (ship, len(wrong), "; ".join(wrong[:2])))
        return problems

    return Check("%s thruster levels %s, throttle lever at %g" % (ship, levels, throttle), test)


def landed_throughout(ship):
    def test(run):
        samples, problems = _samples(run, ship, 2)
        flying = [s for s in samples if not s.fields["status"] & 1]
        if flying:
            problems.append("%s not landed at %d of %d samples, first at %.3f s" % (ship, len(flying), len(samples),
                                                                                  flying[0].simt))
        moving = [s for s in samples if abs(s.fields.get("gs", 0.0)) > 0.01]
        if moving:
            problems.append("%s moving at %.3f s: gs %.3f m/s" % (ship, moving[0].simt, moving[0].fields["gs"]))
        alts = [s.fields["alt"] for s in samples if "alt" in s.fields]
        if alts and max(alts) - min(alts) > 0.01:
            problems.append("%s altitude drifts from %.3f to %.3f m" % (ship, min(alts), max(alts)))
        return problems

    return Check("%s landed and still at every sample" % ship, test)


def stands(ship, settle, lowest, fastest):
    """From `settle` on, the ship stands: its centre at least `lowest` above the ground, slower than
    `fastest`."""

    def test(run):
        samples, problems = _samples(run, ship, 3)
        bad = [s for s in samples if s.simt >= settle and (s.fields["alt"] < lowest or s.fields["gs"] > fastest)]
        if bad:
            problems.append("%s falls or moves at %d samples, first at %.3f s: alt %.3f m, gs %.3f m/s" % (
                ship, len(bad), bad[0].simt, bad[0].fields["alt"], bad[0].fields["gs"]))
        return problems

    return Check("%s stands from %g s: centre above %g m, slower than %g m/s" % (ship, settle, lowest, fastest), test)


# --- vessels coming and going, events, sound ---------------------------------------------------------


def census(after, before, present=(), absent=()):
    """Every census taken between two times lists these vessels and not those."""

    def test(run):
        taken = [e for e in records.of_kind(run.entries or [], "VESSELS") if after < e.simt < before]
        if not taken:
            return ["no census between %g and %g s" % (after, before)]
        problems = []
        for e in taken:
            names = e.fields["vessels"]
            missing = [n for n in present if n not in names]
            extra = [n for n in absent if n in names]
            if missing or extra:
                problems.append("at %.3f s the vessels are %s" % (e.simt, ",".join(sorted(names))))
                break
        return problems

    what = ["with " + ", ".join(present)] if present else []
    what += ["without " + ", ".join(absent)] if absent else []
    return Check("vessels from %g to %g s %s" % (after, before, " and ".join(what)), test)


def no_vessel_named(prefix):
    """No vessel whose name begins so, at any census or in the saved state."""

    def test(run):
        seen = set(n for e in records.of_kind(run.entries or [], "VESSELS") for n in e.fields["vessels"])
        seen |= set(run.saved.ships) if run.saved else set()
        found = sorted(n for n in seen if n.startswith(prefix))
        return ["vessel(s) %s seen" % found] if found else []

    return Check("no vessel named %s..." % prefix, test)


def event_answers(*answers):
    """The events, in order, with the walker's answers (1 moved, 0 stayed)."""

    def test(run):
        have = [(e.fields["vessel"], e.fields["type"], e.fields["answer"])
                for e in records.of_kind(run.entries or [], "EVENT")]
        return [] if have == list(answers) else ["events answered %s, not %s" % (have, list(answers))]

    return Check("events answered %s" % (list(answers),), test)


def sound_calls(*calls):
    """The sound add-on received these calls in this order, and no others."""

    def test(run):
        have = [e.fields["call"] for e in records.of_kind(run.entries or [], "SOUND")]
        return [] if have == list(calls) else ["sound calls %s, not %s" % (have, list(calls))]

    return Check("%d sound calls as the vessel makes them" % len(calls), test)


SOUND_LOG = "OrbiterSound_Log.txt"
SOUND_LOG_HEADER = ["Orbiter Sound Log Started", "*" * 29, ""]
SOUND_LOG_RULE = "-" * 38


def sound_log(*messages):
    """The vessel's own sound log: its header and one entry per message, or no file for none."""

    def test(run):
        path = os.path.join(run.root, SOUND_LOG)
        if not messages:
            return ["%s written: %s" % (SOUND_LOG, open(path).read().strip())] if os.path.exists(path) else []
        if not os.path.exists(path):
            return ["no %s" % SOUND_LOG]
        with open(path, encoding="latin-1") as f:
            have = [line.rstrip("\r\n") for line in f]
        want = list(SOUND_LOG_HEADER)
        for m in messages:
            want += [SOUND_LOG_RULE, m, ""]
        return [] if have == want else ["%s holds %s" % (SOUND_LOG, have)]

    return Check("%s: %s" % (SOUND_LOG, "; ".join(messages) if messages else "not written"), test)
