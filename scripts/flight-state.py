#!/usr/bin/env python3
"""Prints the state lines of a vessel in level flight over a place, as the simulator reads and
writes them, for a scenario's vessel block: STATUS, RPOS (m from the Earth's centre), RVEL (m/s, the
ground's motion with the turning Earth included), AROT (degrees: R = Rx(a) Ry(b) Rz(c), the columns of
R being the vessel's right, up and forward axes), with the simulator's decimals.

The frame is the simulator's global one: the ecliptic and equinox of J2000 (left-handed: x to the
equinox, y to the ecliptic's north), the Earth turning in it as the simulator's Earth does (its
obliquity, precessing node, sidereal day and rotation angle at J2000). The lines hold at the date
given, which is the scenario's Date.
  scripts/flight-state.py <mjd> <longitude> <latitude> <altitude m> <heading deg> <airspeed m/s> [<pitch deg>]"""
import math
import sys

RADIUS = 6371010.0  # the Earth's mean radius
OBLIQUITY = 0.4090928023  # rad
PRECESSION_PERIOD = -9413040.4  # days
SIDEREAL_DAY = 86164.10132  # s
ROTATION_OFFSET = 4.88948754  # rad, at MJD 51544.5
EPOCH = 51544.5


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def earth_axes(mjd):
    """The Earth's own axes (y to the north pole, x to longitude 0) in the global frame: E = P S."""
    node = 2 * math.pi * (mjd - EPOCH) / PRECESSION_PERIOD
    ce, se, cl, sl = math.cos(OBLIQUITY), math.sin(OBLIQUITY), math.cos(node), math.sin(node)
    tilt = [[cl, -sl * se, -sl * ce], [0, ce, -se], [sl, cl * se, cl * ce]]
    theta = ROTATION_OFFSET + 2 * math.pi * 86400 * (mjd - EPOCH) / SIDEREAL_DAY - node * ce
    ct, st = math.cos(theta), math.sin(theta)
    return mul(tilt, [[ct, 0, -st], [0, 1, 0], [st, 0, ct]])


def numbers(values, decimals):
    """The values to the decimals, a value written as zero without a sign, as the simulator writes it."""
    out = ["%.*f" % (decimals, v) for v in values]
    return " ".join(o[1:] if o.startswith("-") and float(o) == 0 else o for o in out)


def main():
    mjd, lon, lat, alt, heading, speed = map(float, sys.argv[1:7])
    pitch = math.radians(float(sys.argv[7])) if len(sys.argv) > 7 else 0.0
    lam, phi, h = math.radians(lon), math.radians(lat), math.radians(heading)
    r = RADIUS + alt
    # The local horizon in the Earth's own axes.
    up = (math.cos(phi) * math.cos(lam), math.sin(phi), math.cos(phi) * math.sin(lam))
    east = (-math.sin(lam), 0.0, math.cos(lam))
    north = (-math.sin(phi) * math.cos(lam), math.cos(phi), -math.sin(phi) * math.sin(lam))
    along = tuple(math.sin(h) * e + math.cos(h) * n for e, n in zip(east, north))
    right = tuple(math.cos(h) * e - math.sin(h) * n for e, n in zip(east, north))
    # The nose raised by the pitch; the speed stays along the level heading.
    forward = tuple(math.cos(pitch) * a + math.sin(pitch) * u for a, u in zip(along, up))
    nose_up = tuple(math.cos(pitch) * u - math.sin(pitch) * a for a, u in zip(along, up))
    turn = 2 * math.pi / SIDEREAL_DAY * r * math.cos(phi)  # the ground's eastward speed
    E = earth_axes(mjd)
    pos = apply(E, tuple(r * u for u in up))
    vel = apply(E, tuple(speed * a + turn * e for a, e in zip(along, east)))
    rg, ug, fg = apply(E, right), apply(E, nose_up), apply(E, forward)
    # R's columns are right, up, forward: m12 = up.x, m11 = right.x, m13 = forward.x, m23 = forward.y,
    # m33 = forward.z.
    a = math.atan2(fg[1], fg[2])
    b = -math.asin(max(-1.0, min(1.0, fg[0])))
    c = math.atan2(ug[0], rg[0])
    print("  STATUS Orbiting Earth")
    print("  RPOS " + numbers(pos, 3))
    print("  RVEL " + numbers(vel, 4))
    print("  AROT " + numbers([math.degrees(x) for x in (a, b, c)], 3))


if __name__ == "__main__":
    main()
