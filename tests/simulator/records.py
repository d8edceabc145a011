"""What a run leaves behind, read back: the saved scenario, the driver's log, the simulator's log.

A saved scenario is read into its ships, each with its lines in order; the driver's log into one
record per line (keys pressed, traces, events, censuses, sound calls). Both hosts write the same
formats, so the comparison of the two runs works on these records alone.
"""
import re

# The RUDERO's own scenario keys, as the pilot's manual lists them; everything else in its block is
# the simulator's.
MODULE_KEYS = ("GEAR", "CANOPY1", "CANOPY2", "UMMUCREW")


class Ship:
    def __init__(self, name, cls):
        self.name = name
        self.cls = cls
        self.lines = []  # (key, value text), in the order written

    def values(self, key):
        """Every value of the key, in order (keys compared without regard to case)."""
        return [v for k, v in self.lines if k.upper() == key.upper()]

    def value(self, key):
        found = self.values(key)
        return found[0] if found else None

    def module_lines(self):
        """The module's own lines as written, in order."""
        return ["%s %s" % (k, v) for k, v in self.lines if k.upper() in MODULE_KEYS]


class Scenario:
    def __init__(self):
        self.ships = {}  # name -> Ship, in file order

    def ship(self, name):
        return self.ships.get(name)


def read_scenario(path):
    """A scenario file's ships; None when the file is missing."""
    try:
        with open(path, encoding="latin-1") as f:
            text = f.read()
    except FileNotFoundError:
        return None
    scn = Scenario()
    in_ships, ship = False, None
    for raw in text.splitlines():
        line = raw.split(";", 1)[0].strip()
        if not line:
            continue
        if line == "BEGIN_SHIPS":
            in_ships = True
        elif line == "END_SHIPS":
            in_ships = False
        elif in_ships and ship is None and ":" in line:
            name, cls = line.split(":", 1)
            ship = Ship(name.strip(), cls.strip())
            scn.ships[ship.name] = ship
        elif in_ships and line == "END":
            ship = None
        elif ship is not None:
            key, _, value = line.partition(" ")
            ship.lines.append((key, value.strip()))
    return scn


class Entry:
    """One line of the driver's log: its time, kind and fields."""

    def __init__(self, simt, kind, text):
        self.simt = simt
        self.kind = kind
        self.text = text  # the line after the kind, as written
        self.fields = {}

    def __repr__(self):
        return "%.3f %s %s" % (self.simt, self.kind, self.text)


KEY_LINE = re.compile(r"^(\S+) (0x[0-9A-Fa-f]{2}) (\S+) = (-?\d+)$")
EVENT_LINE = re.compile(r"^(\S+) (\S+) = ([01])$")


def _numbers(text):
    return [float(x) for x in text.split(",")] if text else []


def _trace_fields(text):
    vessel, _, rest = text.partition(" ")
    fields = {"vessel": vessel}
    for token in rest.split():
        key, _, value = token.partition("=")
        if key == "status":
            fields["status"] = int(value)
        elif key == "td":
            fields["td"] = [tuple(_numbers(p)) for p in value.split(";")] if value else []
        elif key in ("anim", "thr"):
            fields[key] = _numbers(value)
        elif key in ("alt", "gs", "pitch", "bank", "hdg"):
            fields[key] = float(value)
    return fields


def read_driver_log(path):
    """The driver's log as entries, and the lines that could not be read; (None, None) if missing."""
    try:
        with open(path, encoding="latin-1") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return None, None
    entries, unread = [], []
    for raw in lines:
        line = raw.rstrip("\r")
        parts = line.split(" ", 2)
        if len(parts) < 2:
            if line.strip():
                unread.append(line)
            continue
        try:
            simt = float(parts[0])
        except ValueError:
            unread.append(line)
            continue
        kind, text = parts[1], parts[2] if len(parts) > 2 else ""
        entry = Entry(simt, kind, text)
        try:
            if kind == "KEY":
                m = KEY_LINE.match(text)
                if not m:
                    raise ValueError
                entry.fields = {"vessel": m.group(1), "key": int(m.group(2), 16), "mods": m.group(3),
                                "answer": int(m.group(4))}
            elif kind == "TRACE":
                entry.fields = _trace_fields(text)
                if "anim" not in entry.fields or "status" not in entry.fields:
                    raise ValueError
            elif kind == "EVENT":
                m = EVENT_LINE.match(text)
                if not m:
                    raise ValueError
                vessel, event_type = m.group(1), m.group(2)
                entry.fields = {"vessel": vessel, "type": event_type, "answer": int(m.group(3))}
            elif kind == "VESSELS":
                pairs = [p.split(":", 1) for p in text.split(",") if p]
                entry.fields = {"vessels": {name: cls for name, cls in pairs}}
            elif kind == "MISSING":
                entry.fields = {"vessel": text}
            elif kind == "SOUND":
                entry.fields = {"call": text}
            elif kind == "REFUSED":  # a driver line of the scenario that the driver could not take
                entry.fields = {"line": text}
            else:
                raise ValueError
        except ValueError:
            unread.append(line)
            continue
        entries.append(entry)
    return entries, unread


def traces(entries, vessel):
    return [e for e in entries if e.kind == "TRACE" and e.fields["vessel"] == vessel]


def of_kind(entries, kind):
    return [e for e in entries if e.kind == kind]


# An error box in Orbiter.log: a line of '=' with ERROR in it, the message, the source place, a line
# of '=' again.
ERROR_BOX = re.compile(r"=+ ERROR: =+\n(.*?)\n[^\n]*=====+", re.S)
STAMP = re.compile(r"^\d+\.\d+: ?", re.M)


def error_boxes(log_text):
    """The messages of the error boxes in the simulator's log, time stamps taken off."""
    plain = STAMP.sub("", log_text)
    return [m.group(1).strip() for m in ERROR_BOX.finditer(plain)]
