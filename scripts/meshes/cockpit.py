"""The RUDERO's virtual-cockpit mesh: the front seat's instrument panel with its two MFD screens
(groups 62 left and 63 right), dials, glare shield, head-up glass and console tops."""
import math

from geometry import Part, box

PANEL_Z = 6.135  # just behind the exterior mesh's panel, so both can be drawn at once
SCREEN_Z = PANEL_Z - 0.005  # the screens stand a little proud of the panel, not in its face
MFD_CENTRES = {62: (-0.22, 0.2), 63: (0.22, 0.2)}
MFD_HALF = 0.09
GEAR_LEVER = (-0.259, 0.349)


def screen(label, centre):
    """A square facing the seat (towards -z), texture coordinates 0 to 1 across it: the MFD's canvas."""
    part = Part(label, "screen", 0)
    x, y = centre
    h = MFD_HALF
    corners = [(x + h, y - h, SCREEN_Z), (x - h, y - h, SCREEN_Z), (x - h, y + h, SCREEN_Z), (x + h, y + h, SCREEN_Z)]
    part.flat(corners, [(0.0, 1.0), (1.0, 1.0), (1.0, 0.0), (0.0, 0.0)])
    return part


def dial(label, x, y, radius=0.024):
    part = Part(label, "dial", 1)
    corners = [(x + radius * math.cos(-2 * math.pi * k / 10), y + radius * math.sin(-2 * math.pi * k / 10), PANEL_Z - 0.002)
               for k in range(10)]
    uvs = [(0.5 + 0.5 * math.cos(-2 * math.pi * k / 10), 0.5 - 0.5 * math.sin(-2 * math.pi * k / 10)) for k in range(10)]
    part.flat(corners[::-1], uvs[::-1])
    return part


def dial_places(count):
    """Free spots on the panel: a grid clear of the screens and of the gear lever."""
    places = []
    for row in range(6):
        for col in range(14):
            x, y = -0.455 + col * 0.07, 0.035 + row * 0.085
            clear_screens = all(abs(x - cx) > MFD_HALF + 0.03 or abs(y - cy) > MFD_HALF + 0.03
                                for cx, cy in MFD_CENTRES.values())
            clear_lever = abs(x - GEAR_LEVER[0]) > 0.06 or abs(y - GEAR_LEVER[1]) > 0.1
            if clear_screens and clear_lever and y < 0.47:
                places.append((x, y))
    if len(places) < count:
        raise SystemExit(f"only {len(places)} free places for {count} dials")
    return places[:count]


def cockpit():
    g = {0: box(Part("panel_face", "panel"), (-0.5, 0.0, PANEL_Z), (0.5, 0.5, 6.15)),
         1: box(Part("glare_shield", "panel"), (-0.52, 0.5, 6.05), (0.52, 0.54, 6.35)),
         2: box(Part("hud_glass", "glass"), (-0.12, 0.55, 6.2), (0.12, 0.75, 6.21)),
         59: box(Part("console_top_left", "panel"), (-0.6, 0.2, 4.9), (-0.4, 0.21, 6.15)),
         60: box(Part("console_top_right", "panel"), (0.4, 0.2, 4.9), (0.6, 0.21, 6.15)),
         61: box(Part("rear_panel_face", "panel"), (-0.45, -0.1, 4.39), (0.45, 0.45, 4.4))}
    for number, (x, y) in zip(range(3, 59), dial_places(56)):
        g[number] = dial(f"dial_{number}", x, y)
    for number, centre in MFD_CENTRES.items():
        g[number] = screen("mfd_left" if number == 62 else "mfd_right", centre)
    return [g[k] for k in range(64)]


MATERIALS = [
    ("panel", (0.2, 0.21, 0.23, 1), (0.2, 0.21, 0.23, 1), (0.1, 0.1, 0.1, 1), 5, (0, 0, 0, 1)),
    ("glass", (0.3, 0.5, 0.4, 0.25), (0.3, 0.5, 0.4, 0.25), (0.9, 0.9, 0.9, 1), 60, (0, 0, 0, 1)),
    ("dial", (0.9, 0.9, 0.9, 1), (0.9, 0.9, 0.9, 1), (0.3, 0.3, 0.3, 1), 10, (0.1, 0.1, 0.1, 1)),
    ("screen", (0.02, 0.05, 0.03, 1), (0.02, 0.05, 0.03, 1), (0.5, 0.5, 0.5, 1), 40, (0.05, 0.2, 0.1, 1)),
]
TEXTURES = ["RUDERO\\RUDERO_dial.dds"]
