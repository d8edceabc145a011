#!/usr/bin/env python3
"""Prints the state lines of a vessel in level flight over a place, in the simulator's global frame
(ecliptic, left-handed: x to the vernal equinox, y to the ecliptic's north, z completing it),
for a scenario's vessel block: STATUS, RPOS (metres from the body's centre), RVEL (m/s, the
air's motion with the turning Earth included), AROT (degrees: R = Rx(a) Ry(b) Rz(c), the columns
of R being the vessel's right, up and forward axes), VROT.

The Earth's turn at the date is its mean sidereal time; the simulator's own may differ by a
fraction of a degree, which moves the place by a few kilometres, not the height or the attitude.
  scripts/flight-state.py <mjd> <longitude> <latitude> <altitude m> <heading deg> <airspeed m/s>"""
import math
import sys

RADIUS = 6371010.0  # the Earth's radius as the simulator has it
OMEGA = 7.292115e-5  # the Earth's turn, rad/s
OBLIQUITY = math.radians(23.4392911)


def to_global(v):
    """Equatorial (right-handed, z to the north pole) into the simulator's ecliptic frame."""
    x, y, z = v
    c, s = math.cos(OBLIQUITY), math.sin(OBLIQUITY)
    ex, ey, ez = x, y * c + z * s, -y * s + z * c
    return (ex, ez, ey)


def main():
    mjd, lon, lat, alt, heading, speed = map(float, sys.argv[1:7])
    gmst = math.radians((280.46061837 + 360.98564736629 * (mjd + 2400000.5 - 2451545.0)) % 360)
    theta, phi, h = gmst + math.radians(lon), math.radians(lat), math.radians(heading)
    r = RADIUS + alt
    up = (math.cos(phi) * math.cos(theta), math.cos(phi) * math.sin(theta), math.sin(phi))
    east = (-math.sin(theta), math.cos(theta), 0.0)
    north = (-math.sin(phi) * math.cos(theta), -math.sin(phi) * math.sin(theta), math.cos(phi))
    forward = tuple(math.sin(h) * e + math.cos(h) * n for e, n in zip(east, north))
    pos = tuple(r * u for u in up)
    vel = tuple(speed * f + w for f, w in zip(forward, (-OMEGA * pos[1], OMEGA * pos[0], 0.0)))
    # The vessel's axes in the global frame; its frame is left-handed like the global one, so
    # right = up x forward taken in the global frame's own coordinates.
    fg, ug = to_global(forward), to_global(up)
    rg = (ug[1] * fg[2] - ug[2] * fg[1], ug[2] * fg[0] - ug[0] * fg[2], ug[0] * fg[1] - ug[1] * fg[0])
    # R's columns are right, up, forward: m13 = forward.x, m23 = forward.y, m33 = forward.z, m12 = up.x, m11 = right.x
    b = math.asin(max(-1.0, min(1.0, fg[0])))
    a = math.atan2(-fg[1], fg[2])
    c = math.atan2(-ug[0], rg[0])
    print("  STATUS Orbiting Earth")
    print("  RPOS %.2f %.2f %.2f" % to_global(pos))
    print("  RVEL %.4f %.4f %.4f" % to_global(vel))
    print("  AROT %.6f %.6f %.6f" % tuple(math.degrees(x) for x in (a, b, c)))
    print("  VROT 0.0000 0.0000 0.0000")


if __name__ == "__main__":
    main()
