#!/usr/bin/env python3
"""Writes the RUDERO's placeholder meshes into data/vessel/Meshes: a small box per mesh group.

The animations move groups of the exterior mesh by number, and the virtual cockpit shows its
right MFD on group 63 of the cockpit mesh, so both meshes carry every group number up to the
highest one used. Each box sits where its part sits on the airframe when that is known.
"""
import os

# Where the animated parts are (metres, vessel frame), so the boxes turn about sensible points.
PLACES = {
    27: (0, 1.5, -8.5), 20: (-2.5, 0.48, -8.0), 21: (2.5, 0.48, -8.0), 32: (-5.5, 0.34, -8.5),
    33: (5.5, 0.34, -8.5), 14: (0, -2.0, 4.7), 15: (0, -3.0, 4.7), 22: (0.2, -0.87, 4.7),
    23: (-0.2, -0.87, 4.7), 4: (-1.6, 0.1, -1.8), 7: (1.6, 0.1, -1.8), 17: (-0.9, -1.0, -2.3),
    18: (0.9, -1.0, -2.3), 35: (-0.3, 0.8, 5.5), 36: (0.3, 0.8, 5.5), 37: (-0.3, 0.85, 4.6),
    38: (0.3, 0.85, 4.6), 64: (-0.3, 0.9, 5.5), 65: (0.3, 0.9, 5.5), 67: (-0.3, 0.95, 4.6),
    68: (0.3, 0.95, 4.6), 44: (-0.26, 0.35, 6.1), 47: (0, 0.1, 5.7), 61: (0, 0.2, 5.7),
    49: (0.15, -0.3, 6.3), 50: (-0.15, -0.3, 6.3), 52: (0.3, 0.3, 6.0),
}
for g in (2, 3, 8, 9, 10):
    PLACES[g] = (-4.0, -1.0 - 0.2 * (g % 4), -4.3)
for g in (5, 6, 11, 12, 13):
    PLACES[g] = (4.0, -1.0 - 0.2 * (g % 4), -4.3)


def box(centre, half):
    cx, cy, cz = centre
    corners = [(cx + sx * half, cy + sy * half, cz + sz * half)
               for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    faces = [(0, 1, 3), (0, 3, 2), (4, 6, 7), (4, 7, 5), (0, 4, 5), (0, 5, 1),
             (2, 3, 7), (2, 7, 6), (0, 2, 6), (0, 6, 4), (1, 5, 7), (1, 7, 3)]
    lines = [f"GEOM {len(corners)} {len(faces)}"]
    for x, y, z in corners:
        n = (x - cx, y - cy, z - cz)
        length = sum(c * c for c in n) ** 0.5
        lines.append("%.4f %.4f %.4f %.4f %.4f %.4f" % (x, y, z, *(c / length for c in n)))
    lines += ["%d %d %d" % f for f in faces]
    return lines


def mesh(groups, place):
    out = ["MSHX1", f"GROUPS {groups}"]
    for g in range(groups):
        out += [f"LABEL group{g}", "MATERIAL 1", "TEXTURE 0"] + box(place(g), 0.1)
    out += ["MATERIALS 1", "grey", "MATERIAL grey", "0.6 0.6 0.6 1", "0.6 0.6 0.6 1", "0.1 0.1 0.1 1 5",
            "0 0 0 1", "TEXTURES 0"]
    return "\n".join(out) + "\n"


here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "vessel", "Meshes")
exterior = mesh(69, lambda g: PLACES.get(g, (0, 0, 6.0 - 0.25 * g)))
cockpit = mesh(64, lambda g: (0, 0.2, 5.0 + 0.02 * g))
with open(os.path.join(here, "AZORVA1.msh"), "w") as f:
    f.write(exterior)
with open(os.path.join(here, "AZORVA1A.msh"), "w") as f:
    f.write(cockpit)
