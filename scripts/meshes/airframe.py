"""The RUDERO's exterior mesh: airframe, moving parts and the cockpit controls, one part per group.

Every moving part is built about the hinge the vessel's animation turns it about, so the numbers
below are the animation's own. A part is modelled in its animation's initial state: control
surfaces, stick and pedals centred, gear up, canopies closed, airbrake in. The gear legs are first
built standing (where their wheels meet the ground at the touchdown points' height) and then turned
back up into their wells with the leg rotation itself.
"""
import math

from geometry import Part, add, apply, box, loft, rotation, slab, sub, superellipse, tube, wheel

# Hinges of the animation components: reference point, axis, angle in degrees.
NOSE_LEG = ((0, -0.835, 4.698), (-1, 0, 0), -93)
NOSE_DOOR = ((-0.2358739, -0.865, 4.689725), (0, 0, 1), -90)
MAIN_DOOR = {-1: ((-1.588986, 0.262, -1.813917), (0, 0, 1), 80), 1: ((1.588986, 0.262, -1.813917), (0, 0, 1), -80)}
MAIN_LEG = {-1: ((-3.969229, 0.228, -4.331026), (-0.41925, -0.2729729, 0.8658574), -100),
            1: ((3.959161, 0.228, -4.365942), (0.41925, -0.2729729, 0.8658574), 100)}
RUDDER = ((0, 0.881, -8.22), (0, 1, -0.9))
ELEVATOR = {-1: ((-1.519606, 0.481, -7.592102), (-1, 0, -0.2)), 1: ((1.519606, 0.481, -7.592102), (-1, 0, 0.2))}
AILERON = {-1: ((-4.57612, 0.344, -8.212096), (-1, 0, -0.52)), 1: ((4.57612, 0.344, -8.212096), (-1, 0, 0.52))}
CANOPY_SILLS = {"front": {-1: -0.455, 1: 0.49, "y": 0.57, "z": (4.65, 6.3)},
                "rear": {-1: -0.443, 1: 0.473, "y": 0.618, "z": (3.0, 4.65)}}
AIRBRAKE = {-1: (-0.8831145, -1.013791, -2.297742), 1: (0.8831145, -1.013791, -2.297742)}
GEAR_LEVER = (-0.259, 0.349, 6.14)
STICK = (0, -0.098, 5.744)

# Where the ground is with the gear down: the touchdown points' heights.
NOSE_GROUND, MAIN_GROUND, MAIN_GROUND_Z = -3.31, -2.72, -5.0
NOSE_TOUCHDOWN = (0.0, -3.31, 5.0)
NOSE_WHEEL_RADIUS, MAIN_WHEEL_RADIUS = 0.3, 0.45
STOWED_WHEEL_HEIGHT = 0.4  # the folded main wheel's centre, between the well's door and the wing's top
WINGTIP_X, BEACON_FIN = 7.662051, (0, 4.24, -10.67332)
NOZZLE_X, NOZZLE_EXIT_Z = 0.749, -10.7

# Fuselage stations: z, bottom, top, half width, and whether the cockpit is cut into the top there.
FUSELAGE = [(10.2, -0.28, -0.18, 0.04, 0), (9.6, -0.5, 0.05, 0.25, 0), (8.6, -0.72, 0.3, 0.45, 0),
            (7.4, -0.85, 0.48, 0.58, 0), (6.35, -0.87, 0.57, 0.64, 0), (6.3, -0.87, 0.57, 0.64, 1),
            (5.0, -0.87, 0.58, 0.68, 1), (4.0, -0.9, 0.62, 0.8, 1), (3.05, -0.93, 0.62, 0.99, 1),
            (3.0, -0.93, 0.62, 1.0, 0), (1.5, -0.96, 0.75, 1.35, 0), (0.0, -0.97, 0.85, 1.5, 0),
            (-2.0, -0.97, 0.92, 1.58, 0), (-5.0, -0.97, 0.95, 1.6, 0), (-7.5, -0.85, 0.92, 1.45, 0),
            (-9.6, -0.62, 0.62, 1.32, 0), (-10.2, -0.55, 0.55, 1.28, 0)]
COCKPIT_HALF_WIDTH, COCKPIT_FLOOR = 0.46, -0.15

def wing_mid(x):
    """Height of the wing's middle plane: through the elevator and aileron hinges."""
    return 0.481 + (abs(x) - 1.519606) * (0.344 - 0.481) / (4.57612 - 1.519606)


def wing_thickness(x):
    return 0.5 - (abs(x) - 1.3) * (0.5 - 0.12) / (WINGTIP_X - 1.3)


def airfoil(chord_start, chord_end, mid, thickness, place, points=9):
    """A closed section from leading to trailing edge and back; place(s, h) gives the 3D point for a
    chord position s (0 leading, 1 trailing edge) and a height h off the middle plane."""
    upper, lower = [], []
    for k in range(points):
        s = (1 - math.cos(math.pi * k / (points - 1))) / 2
        h = 5 * thickness * (0.2969 * math.sqrt(s) - 0.126 * s - 0.3516 * s * s + 0.2843 * s ** 3 - 0.1015 * s ** 4)
        h = max(h, thickness * 0.04)
        upper.append(place(s, h))
        lower.append(place(s, -h))
    return upper + lower[::-1][1:-1]


def wing(side):
    part = Part("wing_left" if side < 0 else "wing_right", "hull", 1)
    le = lambda x: 1.5 - (x - 1.3) * (1.5 + 7.8) / (WINGTIP_X - 1.3)
    te_inner = lambda x: ELEVATOR[1][0][2] - 0.2 * (x - ELEVATOR[1][0][0])
    te_outer = lambda x: AILERON[1][0][2] + 0.52 * (AILERON[1][0][0] - x)
    for x0, x1, te in ((1.3, 3.05, te_inner), (3.05, WINGTIP_X, te_outer)):
        rings = []
        for x in (x0, x1):
            lead, trail = le(x), te(x)
            rings.append(airfoil(lead, trail, wing_mid(x), wing_thickness(x),
                                 lambda s, h, x=x, lead=lead, trail=trail: (side * x, wing_mid(x) + h,
                                                                           lead + s * (trail - lead))))
        loft(part, rings)
    return part


def surface(label, hinge, span, chord, thickness, side=1, along="x"):
    """A control surface whose leading edge is its hinge line: sections at the given stretch of the
    hinge line, each a wedge from the hinge back by the chord."""
    ref, axis = hinge
    part = Part(label, "hull", 1)
    rings = []
    for t in span:
        p = add(ref, tuple(a * t for a in axis))
        if along == "x":
            rings.append([p, (p[0], p[1] + thickness / 2, p[2] - 0.15), (p[0], p[1] + 0.005, p[2] - chord),
                          (p[0], p[1] - 0.005, p[2] - chord), (p[0], p[1] - thickness / 2, p[2] - 0.15)])
        else:
            rings.append([p, (p[0] + thickness / 2, p[1], p[2] - 0.15), (p[0] + 0.005, p[1], p[2] - chord),
                          (p[0] - 0.005, p[1], p[2] - chord), (p[0] - thickness / 2, p[1], p[2] - 0.15)])
    return loft(part, rings)


def fuselage():
    """The hull from nose to tail. Over the cockpit the top is cut open down to the floor, between
    the canopy sills; elsewhere the same ring points lie along the top, so every ring has as many."""
    part = Part("fuselage", "hull", 1)
    rings = []
    for z, bottom, top, width, open_top in FUSELAGE:
        cy, hh = (bottom + top) / 2, (top - bottom) / 2
        # the angle on the top where the cut's edges are: x = COCKPIT_HALF_WIDTH there
        t_edge = math.acos(min(COCKPIT_HALF_WIDTH / width, 0.999) ** 1.25)
        point = lambda t: (width * math.copysign(abs(math.cos(t)) ** 0.8, math.cos(t)),
                           cy + hh * math.copysign(abs(math.sin(t)) ** 0.8, math.sin(t)), z)
        # from the right edge down and under to the left edge, then back over the top
        arc = [point(t_edge - (math.pi + 2 * t_edge) * k / 24) for k in range(25)]
        left, right = arc[-1], arc[0]
        if open_top:
            cut = [(left[0], COCKPIT_FLOOR, z), (right[0], COCKPIT_FLOOR, z)]
        else:
            cut = [point(math.pi - t_edge + (2 * t_edge - math.pi) * k / 3) for k in (1, 2)]
        rings.append(arc + cut)
    return loft(part, rings)


def spine():
    part = Part("spine", "hull", 1)
    stations = [(3.0, 0.45, 1.0), (1.0, 0.5, 0.98), (-2.0, 0.55, 1.02), (-5.0, 0.5, 1.02), (-7.8, 0.3, 0.9)]
    rings = [superellipse(0, top - 0.35, width, 0.35, z, 16, 2.2) for z, width, top in stations]
    return loft(part, rings)


def fin():
    part = Part("fin", "hull", 1)
    ref, axis = RUDDER
    hinge_z = lambda y: ref[2] + (y - ref[1]) * axis[2] / axis[1]
    rings = []
    for y, lead, thick in ((0.8, -4.5, 0.35), (BEACON_FIN[1], -9.9, 0.12)):
        trail = hinge_z(y)
        rings.append(airfoil(lead, trail, 0, thick, lambda s, h, y=y, lead=lead, trail=trail: (h, y, lead + s * (trail - lead))))
    return loft(part, rings)


def canopy(which, side):
    """One canopy half: the glass shell from the sill (its hinge) up to the middle, and its frame."""
    sill = CANOPY_SILLS[which]
    x_sill, y_sill = sill[side], sill["y"]
    z_back, z_front = sill["z"]
    top = lambda z: 1.12 - 0.07 * ((z - (z_back + z_front) / 2) / ((z_front - z_back) / 2)) ** 2
    zs = [z_back + (z_front - z_back) * k / 6 for k in range(7)]
    rings = []
    for z in zs:
        rings.append([(x_sill * math.cos(t), y_sill + (top(z) - y_sill) * math.sin(t), z)
                      for t in (math.pi / 2 * k / 8 for k in range(9))])
    glass = loft(Part("", "glass"), rings, closed=False, caps=False)
    frame = Part("", "dark")
    tube(frame, (x_sill, y_sill, z_back), (x_sill, y_sill, z_front), 0.025, 6)
    for ring in (rings[0], rings[-1]):
        for a, b in zip(ring, ring[1:]):
            tube(frame, a, b, 0.03, 6)
    names = {"front": "canopy_front", "rear": "canopy_rear"}[which] + ("_left" if side < 0 else "_right")
    glass.label, frame.label = names + "_glass", names + "_frame"
    return frame, glass


def windscreen():
    part = Part("windscreen", "glass")
    rings = []
    for z, half, y_sill, y_top in ((6.3, 0.47, 0.57, 1.05), (7.3, 0.5, 0.46, 0.52)):
        rings.append([(-half * math.cos(t), y_sill + (y_top - y_sill) * math.sin(t), z)
                      for t in (math.pi * k / 16 for k in range(17))])
    return loft(part, rings, closed=False, caps=False)


def nose_gear():
    """Strut with its fork, and the wheel, built standing and turned up into the nose."""
    ref, axis, angle = NOSE_LEG
    r = NOSE_WHEEL_RADIUS
    centre = (0.0, NOSE_GROUND + r, NOSE_TOUCHDOWN[2])
    strut = Part("nose_strut", "metal")
    fork_top = (0.0, centre[1] + r + 0.12, centre[2])
    tube(strut, ref, fork_top, 0.07)
    for x in (-0.12, 0.12):
        tube(strut, (x, fork_top[1], centre[2]), (x, centre[1], centre[2]), 0.03, 8)
    tube(strut, (-0.14, fork_top[1], centre[2]), (0.14, fork_top[1], centre[2]), 0.04, 8)
    tyre = wheel(Part("nose_wheel", "tyre"), centre, (1, 0, 0), r, 0.2)
    up = rotation(axis, -angle)
    return strut.moved(up, ref), tyre.moved(up, ref)


def nose_doors():
    ref = NOSE_DOOR[0]
    door = box(Part("nose_door", "hull"), (ref[0], ref[1] - 0.03, 4.65), (-ref[0], ref[1], 7.25))
    rib = box(Part("nose_door_rib", "bay"), (ref[0] + 0.04, ref[1], 4.8), (ref[0] + 0.1, ref[1] + 0.06, 7.1))
    return door, rib


def main_wheel_down_x(side):
    """The wheel track: where a standing wheel (axle along x, its bottom at the ground height and z)
    folds, with the leg's own rotation, into its well inside the wing root."""
    ref, axis, angle = MAIN_LEG[side]
    up = rotation(axis, -angle)
    stowed_height = lambda x: add(ref, apply(up, sub((x, MAIN_GROUND + MAIN_WHEEL_RADIUS, MAIN_GROUND_Z), ref)))[1]
    lo, hi = 3.0, 6.0
    for _ in range(60):
        mid = (lo + hi) / 2
        if (stowed_height(side * mid) - STOWED_WHEEL_HEIGHT) * (stowed_height(side * lo) - STOWED_WHEEL_HEIGHT) <= 0:
            hi = mid
        else:
            lo = mid
    return side * (lo + hi) / 2


def main_gear(side):
    """Strut, wheel, axle, torque link (built standing, then folded) and the leg door (modelled
    folded, flush under the wing)."""
    ref, axis, angle = MAIN_LEG[side]
    r = MAIN_WHEEL_RADIUS
    name = "main_left" if side < 0 else "main_right"
    centre = (main_wheel_down_x(side), MAIN_GROUND + r, MAIN_GROUND_Z)
    inboard = (centre[0] - side * 0.25, centre[1] + 0.05, centre[2])
    strut = tube(Part(name + "_strut", "metal"), ref, inboard, 0.09)
    axle = tube(Part(name + "_axle", "metal"), inboard, centre, 0.05, 8)
    mid = tuple(a + (b - a) * 0.6 for a, b in zip(ref, inboard))
    link = box(Part(name + "_torque_link", "metal"), (mid[0] - 0.05, mid[1] - 0.3, mid[2] + 0.06),
               (mid[0] + 0.05, mid[1], mid[2] + 0.2))
    tyre = wheel(Part(name + "_wheel", "tyre"), centre, (1, 0, 0), r, 0.3)
    up = rotation(axis, -angle)
    folded = [p.moved(up, ref) for p in (tyre, strut, axle, link)]
    lower = wing_mid(ref[0]) - wing_thickness(ref[0]) / 2
    end = add(ref, apply(up, sub(inboard, ref)))
    z_at = lambda x: ref[2] + (end[2] - ref[2]) * (x - ref[0]) / (end[0] - ref[0])
    x_in = side * 2.55
    outline = [(ref[0] + side * 0.15, ref[2] - 0.22), (ref[0] + side * 0.15, ref[2] + 0.22), (x_in, z_at(x_in) + 0.22),
               (x_in, z_at(x_in) - 0.22)]
    door = slab(Part(name + "_leg_door", "hull"), outline, lambda x, z: lower - 0.03, lambda x, z: lower)
    return folded + [door]


def main_door(side):
    ref = MAIN_DOOR[side][0]
    x0, x1 = sorted((ref[0], side * 2.55))
    return box(Part("main_door_left" if side < 0 else "main_door_right", "hull"), (x0, ref[1] - 0.03, -4.1),
               (x1, ref[1], -1.8))


def airbrake(side):
    ref = AIRBRAKE[side]
    x0, x1 = sorted((side * 0.35, side * 1.15))
    return box(Part("airbrake_left" if side < 0 else "airbrake_right", "hull"), (x0, ref[1] - 0.03, -3.6),
               (x1, ref[1], ref[2]))


def nozzle(side):
    part = Part("nozzle_left" if side < 0 else "nozzle_right", "metal")
    tube(part, (side * NOZZLE_X, 0, -9.7), (side * NOZZLE_X, 0, NOZZLE_EXIT_Z), 0.55, 16, 0.5)
    inner = Part("nozzle_inner_left" if side < 0 else "nozzle_inner_right", "dark")
    tube(inner, (side * NOZZLE_X, 0, -10.6), (side * NOZZLE_X, 0, -10.68), 0.47, 16)
    return part, inner


def intake(side):
    part = Part("intake_left" if side < 0 else "intake_right", "hull", 1)
    rings = [superellipse(side * 1.0, -0.25, 0.32, 0.42, 3.3, 16, 3), superellipse(side * 1.15, -0.2, 0.38, 0.5, 0.5, 16, 3)]
    loft(part, rings)
    inner = box(Part("intake_inner_left" if side < 0 else "intake_inner_right", "dark"),
                (side * 1.0 - 0.27, -0.62, 3.3), (side * 1.0 + 0.27, 0.12, 3.32))
    return part, inner


def cockpit_parts():
    """The cockpit as the outside views and the generic cockpit see it, with its moving controls."""
    parts = {}
    seat = lambda z: box(Part("", "seat"), (-0.28, -0.15, z), (0.28, -0.03, z + 0.5)).merge(
        box(Part("", "seat"), (-0.28, -0.15, z - 0.12), (0.28, 0.6, z)))
    parts["seat_front"], parts["seat_rear"] = seat(4.95), seat(3.35)
    # Low seat backs and no head rests: the rear seat's eye, as high as the front one's, looks ahead over them.
    rail = lambda z: box(Part("", "metal"), (-0.3, -0.15, z), (-0.26, -0.1, z + 0.6)).merge(
        box(Part("", "metal"), (0.26, -0.15, z), (0.3, -0.1, z + 0.6)))
    parts["seat_rails_front"], parts["seat_rails_rear"] = rail(4.8), rail(3.2)
    parts["floor"] = box(Part("", "cabin"), (-0.55, -0.42, 6.0), (0.55, -0.38, 6.6)).merge(
        box(Part("", "cabin"), (-0.55, -0.2, 3.1), (0.55, -0.15, 6.0)))
    parts["panel_front"] = box(Part("", "cabin"), (-0.5, 0.0, 6.15), (0.5, 0.5, 6.3))
    parts["panel_rear"] = box(Part("", "cabin"), (-0.45, -0.1, 4.4), (0.45, 0.45, 4.5))
    parts["console_left"] = box(Part("", "cabin"), (-0.6, -0.15, 4.9), (-0.4, 0.2, 6.15))
    parts["console_right"] = box(Part("", "cabin"), (0.4, -0.15, 4.9), (0.6, 0.2, 6.15))
    parts["column_boot"] = box(Part("", "dark"), (-0.06, -0.15, STICK[2] - 0.06), (0.06, -0.1, STICK[2] + 0.06))
    parts["throttle_quadrant"] = box(Part("", "dark"), (-0.5, 0.2, 5.3), (-0.42, 0.23, 5.55))
    parts["lever_plate"] = box(Part("", "dark"), (-0.31, 0.3, 6.149), (-0.21, 0.42, 6.15))
    stick = tube(Part("stick_shaft", "metal"), STICK, (0, 0.25, STICK[2]), 0.02, 8)
    grip = tube(Part("stick_grip", "dark"), (0, 0.25, STICK[2]), (0, 0.38, STICK[2] + 0.02), 0.035, 8)
    lever = tube(Part("gear_lever", "metal"), GEAR_LEVER, (GEAR_LEVER[0], 0.45, 6.07), 0.012, 8).merge(
        wheel(Part("", "white"), (GEAR_LEVER[0], 0.45, 6.07), (1, 0, 0), 0.025, 0.02, 10))
    throttle = box(Part("throttle_lever", "metal"), (-0.47, 0.23, 5.32), (-0.45, 0.36, 5.35)).merge(
        box(Part("", "dark"), (-0.49, 0.36, 5.30), (-0.43, 0.40, 5.37)))
    pedal = lambda x, label: box(Part(label, "metal"), (x - 0.06, -0.36, 6.28), (x + 0.06, -0.16, 6.32))
    for name, p in parts.items():
        p.label = name
    return parts, {"stick_shaft": stick, "stick_grip": grip, "gear_lever": lever, "throttle_lever": throttle,
                   "pedal_left": pedal(-0.15, "pedal_left"), "pedal_right": pedal(0.15, "pedal_right")}


def exterior():
    """Group number -> part."""
    g = {0: fuselage(), 1: windscreen(), 16: wing(-1), 19: wing(1), 24: fin(), 39: spine()}
    g[25], g[56] = nozzle(-1)
    g[26], g[57] = nozzle(1)
    g[28], g[40] = intake(-1)
    g[29], g[41] = intake(1)
    g[14], g[15] = nose_gear()
    g[22], g[23] = nose_doors()
    # Main legs: wheel, strut, axle, torque link, leg door, in the order the leg components name them.
    g[2], g[3], g[10], g[8], g[9] = main_gear(-1)
    g[6], g[5], g[11], g[13], g[12] = main_gear(1)
    g[4], g[7] = main_door(-1), main_door(1)
    g[17], g[18] = airbrake(-1), airbrake(1)
    g[20] = surface("elevator_left", ELEVATOR[-1], (-0.07, 1.48), 0.75, 0.14)
    g[21] = surface("elevator_right", ELEVATOR[1], (-1.48, 0.07), 0.75, 0.14)
    g[32] = surface("aileron_left", AILERON[-1], (-1.4, 1.8), 0.6, 0.12)
    g[33] = surface("aileron_right", AILERON[1], (-1.8, 1.4), 0.6, 0.12)
    g[27] = surface("rudder", RUDDER, (0.0, 3.22), 0.75, 0.14, along="y")
    g[35], g[64] = canopy("front", -1)
    g[36], g[65] = canopy("front", 1)
    g[37], g[67] = canopy("rear", -1)
    g[38], g[68] = canopy("rear", 1)
    arch = Part("canopy_arch", "hull")
    tube(arch, (-0.46, 0.6, 4.65), (0.48, 0.6, 4.65), 0.03, 6)
    g[42] = arch
    cabin, controls = cockpit_parts()
    for number, name in ((30, "seat_front"), (31, "seat_rear"), (34, "seat_rails_front"), (43, "seat_rails_rear"),
                         (45, "floor"), (46, "panel_front"), (48, "panel_rear"), (51, "console_left"),
                         (53, "console_right"), (54, "column_boot"), (55, "throttle_quadrant"), (58, "lever_plate")):
        g[number] = cabin[name]
    g[44], g[47], g[61] = controls["gear_lever"], controls["stick_grip"], controls["stick_shaft"]
    g[49], g[50], g[52] = controls["pedal_left"], controls["pedal_right"], controls["throttle_lever"]
    g[59] = tube(Part("pitot", "metal"), (0, -0.23, 10.15), (0, -0.23, 11.0), 0.03, 8)
    g[60] = box(Part("antenna", "dark"), (-0.02, 1.0, -1.0), (0.02, 1.35, -0.7))
    g[62] = box(Part("nose_bay", "bay"), (-0.23, -0.84, 4.7), (0.23, -0.8, 7.2))
    g[63] = box(Part("main_bay_left", "bay"), (-2.5, 0.52, -4.0), (-1.6, 0.55, -1.9))
    g[66] = box(Part("main_bay_right", "bay"), (1.6, 0.52, -4.0), (2.5, 0.55, -1.9))
    return [g[k] for k in range(69)]


MATERIALS = [
    # name, diffuse, ambient, specular, power, emissive
    ("hull", (0.85, 0.86, 0.88, 1), (0.85, 0.86, 0.88, 1), (0.4, 0.4, 0.4, 1), 20, (0, 0, 0, 1)),
    ("glass", (0.45, 0.62, 0.8, 0.42), (0.45, 0.62, 0.8, 0.42), (0.9, 0.9, 0.9, 1), 60, (0, 0, 0, 1)),
    ("metal", (0.55, 0.56, 0.58, 1), (0.55, 0.56, 0.58, 1), (0.7, 0.7, 0.7, 1), 30, (0, 0, 0, 1)),
    ("tyre", (0.08, 0.08, 0.08, 1), (0.08, 0.08, 0.08, 1), (0.1, 0.1, 0.1, 1), 5, (0, 0, 0, 1)),
    ("dark", (0.15, 0.15, 0.16, 1), (0.15, 0.15, 0.16, 1), (0.2, 0.2, 0.2, 1), 10, (0, 0, 0, 1)),
    ("bay", (0.45, 0.47, 0.4, 1), (0.45, 0.47, 0.4, 1), (0.1, 0.1, 0.1, 1), 5, (0, 0, 0, 1)),
    ("cabin", (0.3, 0.32, 0.35, 1), (0.3, 0.32, 0.35, 1), (0.1, 0.1, 0.1, 1), 5, (0, 0, 0, 1)),
    ("seat", (0.35, 0.22, 0.12, 1), (0.35, 0.22, 0.12, 1), (0.1, 0.1, 0.1, 1), 5, (0, 0, 0, 1)),
    ("white", (0.95, 0.95, 0.95, 1), (0.95, 0.95, 0.95, 1), (0.3, 0.3, 0.3, 1), 10, (0, 0, 0, 1)),
]
TEXTURES = ["RUDERO\\RUDERO_hull.dds"]
