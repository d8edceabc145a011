"""The cases the suite runs in the simulator and in our host: one entry each, as data.

A case names a scenario (one of the add-on's own, run from the installed ZIP, or one of
scenarios/), the simulator-root overlays it needs (driver, crew, sound), the step and the simulated
time it runs for, what the driver does (keys, walker events, traces, censuses; the runner writes the
driver's block into the scenario), and the checks its run must pass. `known` lists, for the
comparison with our host, the quantities in which our host is known to differ from the simulator,
each with why; `flight` the tolerances of the quantities that depend on how the ship flies; `limit`
what the simulator's server edition cannot do, when the case meets it: a run it stops is then shown
as stopped by that limit, its keys up to there still checked.
"""
from checks import (anim_after, census, door_follows_keys, event_answers, landed_throughout, lever_follows_gear,
                    no_vessel_named, parked_in_place, saved_line, saved_module_lines, saved_ships, saved_thrust,
                    sound_calls, sound_log, stands, thrust_in_trace, touchdown_follows_gear, ANIM_AIRBRAKE)


class Key:
    def __init__(self, simt, vessel, key, *mods):
        self.simt, self.vessel, self.key, self.mods = simt, vessel, key, mods

    def label(self):
        return "+".join([m.lower() for m in self.mods] + [self.key])


class Event:
    def __init__(self, simt, vessel, kind, text):
        self.simt, self.vessel, self.kind, self.text = simt, vessel, kind, text


class Case:
    def __init__(self, name, scenario, checks, overlays=(), step=0.02, end=5.0, keys=(), events=(), traces=(),
                 census=None, flight=None, known=None, limit=None, round_trip=False):
        self.name = name
        self.scenario = scenario  # "RUDERO/<name>": packaged; otherwise a file in scenarios/
        self.checks = checks
        self.overlays = overlays
        self.step, self.end = step, end  # [s]
        self.keys, self.events = list(keys), list(events)
        self.traces = traces  # (period [s], vessel); 0: every step
        self.census = census  # period [s]
        self.flight = dict(FLIGHT_TOLERANCE, **(flight or {}))
        self.known = dict(known or {})
        self.limit = limit
        # The saved scenarios cross over: the simulator's is loaded and saved in our host, our host's
        # in the simulator, and each must come back with its flying lines (suite.py's round_trip).
        self.round_trip = round_trip

    @property
    def packaged(self):
        return self.scenario.startswith("RUDERO/")

    @property
    def uses_driver(self):
        return "driver" in self.overlays


# How far the two hosts may part where the ship's flight is concerned (the trace's alt=, gs=,
# pitch=, bank=, hdg=): height and speed by a share of the simulator's value, and a least bound for
# values near zero (a ship standing on its gear, one at rest), where a share would ask for more than
# two models of the ground agree to; the attitude by a degree.
FLIGHT_TOLERANCE = {"alt": (0.02, 0.5), "gs": (0.02, 0.05),  # (share, [m]), (share, [m/s])
                    "pitch": 1.0, "bank": 1.0, "hdg": 1.0}  # [deg]

# The server edition has no windows at all.
NO_DIALOGS = "the server edition has no dialogs: opening the first input box stops it (a page fault in Orbiter.exe)"

GEAR_DOWN = ("GEAR 1 1.0000", "CANOPY1 0 0.0000", "CANOPY2 0 0.0000")
GEAR_UP = ("GEAR 0 0.0000", "CANOPY1 0 0.0000", "CANOPY2 0 0.0000")
ILKA, OREN = "UMMUCREW Capt-Ilka_Dorn-35-70-60", "UMMUCREW Ast-Oren_Talby-41-65-74"
# Rudero-1 of two-ships.scn: two seats, three lines; the third is kept as read, the second has no
# function code.
THREE_LINES = ("UMMUCREW Capt-Ilka_Dorn-35-70-60", "UMMUCREW -Oren_Talby-41-65-74",
               "UMMUCREW Sci-Milo_Venner-27-67-55")
NOT_INSTALLED = "ERR01= Vessel->ConnectToOrbiterSoundDLL3: Unable to connect to OrbiterSound 3.5 - not installed or activated"
AMBIENT = r"Sound\Vessel\KELDAROUTPOST\ambient.wav"
# The vessel's sound set-up: its id, stock sound 15 replaced by its ambient wave, then its eight
# sound options.
SOUND_OPTIONS = ((5, 0), (6, 0), (7, 1), (1, 0), (13, 1), (14, 1), (16, 0), (17, 0))


def sound_setup(vessel, sound_id):
    return (["GetVesselSoundID3(%s) = %d" % (vessel, sound_id),
             "ReplaceStockOBSound3(%d, %s, 15) = 1" % (sound_id, AMBIENT)] +
            ["SoundOption3(%d, %d, %d) = 1" % (sound_id, o, v) for o, v in SOUND_OPTIONS])


CASES = [
    # The add-on's own scenarios as a pilot installs them, nothing else in the root: no crew add-on,
    # so the crew lines are carried through as read, and the sound log says why the cockpit is silent.
    Case("packaged-ready-for-take-off", "RUDERO/Ready for take-off", end=10.0, checks=[
        parked_in_place("Rudero-1"),
        saved_module_lines("Rudero-1", *GEAR_DOWN, ILKA, OREN),
        sound_log(NOT_INSTALLED),
    ]),
    Case("packaged-in-flight", "RUDERO/In flight", end=10.0, checks=[
        saved_line("Rudero-1", "STATUS", "Orbiting Earth"),
        saved_module_lines("Rudero-1", "GEAR 0 0.0000", "CANOPY1 0 0.0000", "CANOPY2 0 0.0000",
                           "UMMUCREW Capt-Ilka_Dorn-35-70-60", "UMMUCREW Sci-Milo_Venner-27-67-55"),
        sound_log(NOT_INSTALLED),
    ]),
    # A ship in flight whose saved state crosses over: the simulator's save read and saved by our
    # host, our host's read and saved by the simulator, RPOS, RVEL, AROT and VROT coming back.
    Case("flying-lines-round-trip", "gear-down-in-flight.scn", end=1.0, round_trip=True, checks=[
        saved_line("Rudero-1", "STATUS", "Orbiting Earth"),
    ]),
    Case("packaged-crew-transfer", "RUDERO/Crew transfer", end=10.0, checks=[
        saved_ships("Rudero-1", "Rudero-2"),
        saved_line("Rudero-1", "DOCKINFO", "0:0,Rudero-2"),
        saved_line("Rudero-2", "DOCKINFO", "0:0,Rudero-1"),
        saved_module_lines("Rudero-1", *GEAR_UP, ILKA),
        saved_module_lines("Rudero-2", *GEAR_UP, OREN),
        sound_log(NOT_INSTALLED, NOT_INSTALLED),
    ]),
    # Doors saved in mid-travel go on from there at 0.25 a second: after 1.6 s the gear is at
    # 0.5 - 0.4, the front canopy has closed (0.3 takes 1.2 s), the rear one is at 0.1 + 0.4.
    Case("doors-resume", "doors-resume.scn", overlays=("driver",), end=1.6, traces=[(0.1, "Rudero-1")], checks=[
        door_follows_keys("Rudero-1", "GEAR"),
        door_follows_keys("Rudero-1", "CANOPY1"),
        door_follows_keys("Rudero-1", "CANOPY2"),
        lever_follows_gear("Rudero-1"),
        saved_module_lines("Rudero-1", "GEAR 2 0.1000", "CANOPY1 0 0.0000", "CANOPY2 3 0.5000"),
    ]),
    # The vessel keys on the ground. K opens the front canopy and, pressed again at half travel,
    # closes it from there; Shift+K opens it fully. J opens the rear one, Ctrl+J closes it (both keys
    # act whatever is held). B puts the airbrake out and in at once. V twice: rear seat and back.
    # None of it moves the ship.
    Case("vessel-keys", "parked.scn", overlays=("driver",), end=11.0, traces=[(0.25, "Rudero-1")],
         keys=[Key(1.0, "Rudero-1", "K"), Key(1.0, "Rudero-1", "B"), Key(1.0, "Rudero-1", "V"),
               Key(2.0, "Rudero-1", "J"), Key(2.5, "Rudero-1", "V"), Key(3.0, "Rudero-1", "K"),
               Key(4.0, "Rudero-1", "B"), Key(6.0, "Rudero-1", "K", "SHIFT"), Key(6.5, "Rudero-1", "J", "CTRL")],
         checks=[
             door_follows_keys("Rudero-1", "CANOPY1"),
             door_follows_keys("Rudero-1", "CANOPY2"),
             door_follows_keys("Rudero-1", "GEAR"),
             anim_after("Rudero-1", ANIM_AIRBRAKE, "airbrake", [(0.0, 0.0), (1.0, 1.0), (4.0, 0.0)]),
             saved_module_lines("Rudero-1", "GEAR 1 1.0000", "CANOPY1 1 1.0000", "CANOPY2 0 0.0000", ILKA, OREN),
             landed_throughout("Rudero-1"),
             parked_in_place("Rudero-1"),
         ]),
    # G in flight: the gear comes up in 4 s, the lever with it, and the wheels' contact points go up
    # to the belly as the legs fold (every step traced).
    Case("gear-up", "gear-down-in-flight.scn", overlays=("driver",), end=6.0, traces=[(0, "Rudero-1")],
         keys=[Key(1.0, "Rudero-1", "G")], checks=[
             door_follows_keys("Rudero-1", "GEAR"),
             lever_follows_gear("Rudero-1"),
             touchdown_follows_gear("Rudero-1"),
             saved_module_lines("Rudero-1", "GEAR 0 0.0000", "CANOPY1 0 0.0000", "CANOPY2 0 0.0000"),
         ]),
    # The afterburners light above 95 % main thrust and go out below it.
    Case("afterburner-threshold", "afterburner.scn", overlays=("driver",), end=1.0,
         traces=[(0.1, "Rudero-1"), (0.1, "Rudero-2")], checks=[
             thrust_in_trace("Rudero-1", {0: 0.96, 1: 0.96, 2: 1.0, 3: 1.0}, throttle=0.96),
             thrust_in_trace("Rudero-2", {0: 0.94, 1: 0.94, 2: 0.0, 3: 0.0}, throttle=0.94),
             saved_thrust("Rudero-1", {0: 0.96, 1: 0.96, 2: 1.0, 3: 1.0}),
             saved_thrust("Rudero-2", {0: 0.94, 1: 0.94, 2: 0.0, 3: 0.0}),
         ]),
    # A parked ship stays where it is for a minute.
    Case("parked-a-minute", "parked.scn", overlays=("driver",), end=60.0, traces=[(5.0, "Rudero-1")],
         checks=[
        landed_throughout("Rudero-1"),
        parked_in_place("Rudero-1"),
        saved_module_lines("Rudero-1", *GEAR_DOWN, ILKA, OREN),
    ]),
    # Crew lines come back as they were read, with the crew add-on (two taken, the third kept) and
    # without it (all kept); a ship whose block has none has nobody aboard.
    *[Case(name, "two-ships.scn", overlays=overlays, end=2.0, checks=[
        saved_module_lines("Rudero-1", *GEAR_DOWN, *THREE_LINES),
        saved_module_lines("Rudero-2", *GEAR_DOWN),
    ]) for name, overlays in (("crew-lines-with-crew", ("crew",)), ("crew-lines-without-crew", ()))],
    # The crew keys: 1 selects Oren Talby, S tells who is aboard, D closes the airlock so E is
    # refused, D opens it, Shift+E does nothing, E sends him out. Walked back into the airlock, he is
    # aboard again and his walker gone; then 1 and 2 select Ilka Dorn, and E sends her out.
    Case("eva-and-back", "parked.scn", overlays=("driver", "crew"), end=8.0, census=0.5,
         keys=[Key(0.5, "Rudero-1", "1"), Key(1.0, "Rudero-1", "S"), Key(1.5, "Rudero-1", "D"),
               Key(2.0, "Rudero-1", "E"), Key(2.5, "Rudero-1", "D"), Key(2.8, "Rudero-1", "E", "SHIFT"),
               Key(3.0, "Rudero-1", "E"), Key(6.0, "Rudero-1", "1"), Key(6.2, "Rudero-1", "2"),
               Key(6.5, "Rudero-1", "E")],
         events=[Event(5.0, "UMmu_Ast-Oren_Talby", "UMMU_WALK", "Rudero-1")],
         checks=[
             census(0.1, 2.9, present=("Rudero-1",), absent=("UMmu_Ast-Oren_Talby", "UMmu_Capt-Ilka_Dorn")),
             census(3.1, 4.9, present=("Rudero-1", "UMmu_Ast-Oren_Talby"), absent=("UMmu_Capt-Ilka_Dorn",)),
             event_answers(("UMmu_Ast-Oren_Talby", "UMMU_WALK", 1)),
             census(5.6, 6.4, present=("Rudero-1",), absent=("UMmu_Ast-Oren_Talby", "UMmu_Capt-Ilka_Dorn")),
             census(6.6, 8.0, present=("Rudero-1", "UMmu_Capt-Ilka_Dorn"), absent=("UMmu_Ast-Oren_Talby",)),
             saved_ships("Rudero-1", "UMmu_Capt-Ilka_Dorn", "Driver"),
             saved_module_lines("Rudero-1", *GEAR_DOWN, OREN),
         ]),
    # M starts signing on a new person: three input boxes, which nobody answers here; the crew
    # stays as it was.
    Case("sign-on-key", "parked.scn", overlays=("driver", "crew"), end=3.0, keys=[Key(1.0, "Rudero-1", "M")],
         limit=NO_DIALOGS, checks=[saved_module_lines("Rudero-1", *GEAR_DOWN, ILKA, OREN)]),
    # Two RUDEROs docked nose to nose on the apron stand there as one craft.
    # Docked in orbit, the pair stays docked as one craft (on the ground the simulator lets a docked
    # pair sink into the apron, so the packaged scenario docks them in orbit).
    Case("docked-pair-holds", "docked.scn", overlays=("driver",), end=10.0,
         traces=[(0.5, "Rudero-1"), (0.5, "Rudero-2")], checks=[
             saved_line("Rudero-1", "DOCKINFO", "0:0,Rudero-2"),
             saved_line("Rudero-2", "DOCKINFO", "0:0,Rudero-1"),
             saved_ships("Rudero-1", "Rudero-2", "Driver"),
         ]),
    # Two docked RUDEROs: E moves Ilka Dorn across instead of out; both stay docked.
    Case("transfer-docked", "docked.scn", overlays=("driver", "crew"), end=3.0, census=0.5,
         keys=[Key(1.0, "Rudero-1", "E")], checks=[
             saved_line("Rudero-1", "DOCKINFO", "0:0,Rudero-2"),
             saved_line("Rudero-2", "DOCKINFO", "0:0,Rudero-1"),
             saved_module_lines("Rudero-1", *GEAR_UP),
             saved_module_lines("Rudero-2", *GEAR_UP, OREN, ILKA),
             census(1.6, 3.0, present=("Rudero-1", "Rudero-2"), absent=("UMmuTRudero-2",)),
             no_vessel_named("UMmu_"),
             saved_ships("Rudero-1", "Rudero-2", "Driver"),
         ]),
    # The sound add-on (the simulator loads it as a plug-in): each ship registers, hands over its
    # ambient wave and sets its options, and writes no log. Without it, one log entry per ship.
    Case("sound-with-addon", "two-ships.scn", overlays=("driver", "sound"), end=1.0, checks=[
        sound_calls(*sound_setup("Rudero-1", 0), *sound_setup("Rudero-2", 1)),
        sound_log(),
    ]),
    Case("sound-without-addon", "two-ships.scn", overlays=("driver",), end=1.0, checks=[
        sound_calls(),
        sound_log(NOT_INSTALLED, NOT_INSTALLED),
    ]),
]
