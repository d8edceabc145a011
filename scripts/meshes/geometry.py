"""Parametric solids and the mesh file writer for the RUDERO's meshes.

Frame: the vessel's, x right, y up, z forward, metres. A triangle's corners run so that the cross
product (b - a) x (c - a) points out of the solid: clockwise seen from outside in this left-handed
frame, as the simulator draws front faces.
"""
import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scale(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    n = math.sqrt(dot(a, a))
    return scale(a, 1 / n) if n > 1e-12 else (0.0, 0.0, 0.0)


def rotation(axis, degrees):
    """Matrix turning by the angle about the axis as the simulator's rotation transform does."""
    x, y, z = norm(axis)
    t = math.radians(degrees)
    c, s, k = math.cos(t), math.sin(t), 1 - math.cos(t)
    return ((c + x * x * k, x * y * k - z * s, x * z * k + y * s),
            (y * x * k + z * s, c + y * y * k, y * z * k - x * s),
            (z * x * k - y * s, z * y * k + x * s, c + z * z * k))


def apply(m, v):
    return tuple(dot(row, v) for row in m)


class Part:
    """One mesh group: vertices (position, normal, u, v) and triangles."""

    def __init__(self, label, material, texture=0):
        self.label, self.material, self.texture = label, material, texture
        self.vertices, self.triangles = [], []

    def vertex(self, p, n, u=0.0, v=0.0):
        self.vertices.append((tuple(p), norm(n), u, v))
        return len(self.vertices) - 1

    def triangle(self, a, b, c):
        self.triangles.append((a, b, c))

    def flat(self, corners, uvs=None):
        """A flat polygon (convex, corners in front-face order) with its own vertices."""
        n = norm(cross(sub(corners[1], corners[0]), sub(corners[2], corners[0])))
        ids = [self.vertex(p, n, *(uvs[i] if uvs else (0.0, 0.0))) for i, p in enumerate(corners)]
        for i in range(1, len(ids) - 1):
            self.triangle(ids[0], ids[i], ids[i + 1])

    def merge(self, other):
        base = len(self.vertices)
        self.vertices += other.vertices
        self.triangles += [(a + base, b + base, c + base) for a, b, c in other.triangles]
        return self

    def moved(self, m, about):
        """The part turned by matrix m about the point: how it looks in another animation state."""
        out = Part(self.label, self.material, self.texture)
        out.triangles = list(self.triangles)
        out.vertices = [(add(about, apply(m, sub(p, about))), apply(m, n), u, v) for p, n, u, v in self.vertices]
        return out


def loft(part, rings, closed=True, caps=True, u_span=1.0):
    """A skin through rings of equal point count, facing away from each ring's centre, with flat end
    caps when the rings are closed."""
    count = len(rings[0])
    centres = [scale(tuple(map(sum, zip(*r))), 1 / count) for r in rings]
    grid = []
    for i, ring in enumerate(rings):
        row = []
        for j, p in enumerate(ring):
            prev_ring = rings[max(i - 1, 0)][j]
            next_ring = rings[min(i + 1, len(rings) - 1)][j]
            if closed:
                prev_pt, next_pt = ring[(j - 1) % count], ring[(j + 1) % count]
            else:
                prev_pt, next_pt = ring[max(j - 1, 0)], ring[min(j + 1, count - 1)]
            n = norm(cross(sub(next_pt, prev_pt), sub(next_ring, prev_ring)))
            if dot(n, sub(p, centres[i])) < 0:
                n = scale(n, -1)
            row.append(part.vertex(p, n, u_span * i / (len(rings) - 1), j / (count - (0 if closed else 1))))
        grid.append(row)
    segments = count if closed else count - 1
    for i in range(len(rings) - 1):
        for j in range(segments):
            a, b = grid[i][j], grid[i][(j + 1) % count]
            c, d = grid[i + 1][(j + 1) % count], grid[i + 1][j]
            outward(part, a, b, c)
            outward(part, a, c, d)
    if caps and closed:
        for i in (0, len(rings) - 1):
            ring, centre = rings[i], centres[i]
            inner = centres[1] if i == 0 else centres[-2]
            n = norm(sub(centre, inner))
            ids = [part.vertex(p, n) for p in ring]
            mid = part.vertex(centre, n)
            for j in range(count):
                tri = (mid, ids[j], ids[(j + 1) % count])
                face = cross(sub(ring[j], centre), sub(ring[(j + 1) % count], centre))
                part.triangle(*(tri if dot(face, n) > 0 else (mid, tri[2], tri[1])))
    return part


def outward(part, a, b, c):
    """Adds the triangle, its corners ordered so that it faces the way its first vertex's normal does."""
    pa, pb, pc = (part.vertices[k][0] for k in (a, b, c))
    face = cross(sub(pb, pa), sub(pc, pa))
    if dot(face, face) < 1e-16:
        return
    part.triangle(*((a, b, c) if dot(face, part.vertices[a][1]) >= 0 else (a, c, b)))


def superellipse(centre_x, centre_y, half_width, half_height, z, points=24, power=2.5, y_bottom=None):
    """A ring in the plane z = const, a rounded box of the given half sizes."""
    ring = []
    for k in range(points):
        t = 2 * math.pi * k / points
        c, s = math.cos(t), math.sin(t)
        x = half_width * math.copysign(abs(c) ** (2 / power), c)
        y = half_height * math.copysign(abs(s) ** (2 / power), s)
        ring.append((centre_x + x, centre_y + y, z))
    return ring


def tube(part, a, b, radius, sides=12, radius_b=None):
    """A closed cylinder (or cone frustum) from point a to point b, its end discs centred on a and b."""
    axis = norm(sub(b, a))
    helper = (1.0, 0.0, 0.0) if abs(axis[0]) < 0.9 else (0.0, 1.0, 0.0)
    e1 = norm(cross(axis, helper))
    e2 = cross(axis, e1)
    rb = radius if radius_b is None else radius_b
    rings = []
    for centre, r in ((a, radius), (b, rb)):
        rings.append([add(centre, add(scale(e1, r * math.cos(2 * math.pi * k / sides)),
                                      scale(e2, r * math.sin(2 * math.pi * k / sides)))) for k in range(sides)])
    return loft(part, rings)


def box(part, corner_min, corner_max):
    """An axis-aligned box."""
    x0, y0, z0 = corner_min
    x1, y1, z1 = corner_max
    faces = [
        [(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)],
        [(x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0)],
        [(x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0)],
        [(x0, y0, z1), (x0, y0, z0), (x1, y0, z0), (x1, y0, z1)],
        [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)],
        [(x1, y0, z0), (x0, y0, z0), (x0, y1, z0), (x1, y1, z0)],
    ]
    for f in faces:
        centre = scale(tuple(map(sum, zip(*f))), 0.25)
        inside = ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2)
        n = cross(sub(f[1], f[0]), sub(f[2], f[0]))
        part.flat(f if dot(n, sub(centre, inside)) > 0 else f[::-1])
    return part


def slab(part, outline, bottom, top):
    """A flat plate: a convex outline given as (x, z) pairs, between heights bottom(x, z) and top(x, z)."""
    lower = [(x, bottom(x, z), z) for x, z in outline]
    upper = [(x, top(x, z), z) for x, z in outline]
    return loft(part, [lower, upper])


def wheel(part, centre, axle, radius, width, sides=20):
    """A tyre: a short cylinder about the axle, with a rounded tread made of three rings."""
    axle = norm(axle)
    half = scale(axle, width / 2)
    a, b = sub(centre, half), add(centre, half)
    helper = (0.0, 1.0, 0.0) if abs(axle[1]) < 0.9 else (1.0, 0.0, 0.0)
    e1 = norm(cross(axle, helper))
    e2 = cross(axle, e1)
    rings = []
    for c, r in ((a, radius * 0.8), (sub(centre, scale(half, 0.6)), radius), (add(centre, scale(half, 0.6)), radius),
                 (b, radius * 0.8)):
        rings.append([add(c, add(scale(e1, r * math.cos(2 * math.pi * k / sides)),
                                 scale(e2, r * math.sin(2 * math.pi * k / sides)))) for k in range(sides)])
    return loft(part, rings)


def write_mesh(path, parts, materials, textures):
    """Writes the groups in order (group number = index) in the simulator's mesh format."""
    names = [m[0] for m in materials]
    lines = ["MSHX1", f"GROUPS {len(parts)}"]
    for part in parts:
        lines += [f"LABEL {part.label}", f"MATERIAL {names.index(part.material) + 1}", f"TEXTURE {part.texture}"]
        lines.append(f"GEOM {len(part.vertices)} {len(part.triangles)}")
        for p, n, u, v in part.vertices:
            lines.append("%.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f" % (*p, *n, u, v))
        lines += ["%d %d %d" % t for t in part.triangles]
    lines.append(f"MATERIALS {len(materials)}")
    lines += names
    for name, diffuse, ambient, specular, power, emissive in materials:
        lines.append(f"MATERIAL {name}")
        lines.append("%.3f %.3f %.3f %.3f" % diffuse)
        lines.append("%.3f %.3f %.3f %.3f" % ambient)
        lines.append("%.3f %.3f %.3f %.3f %g" % (*specular, power))
        lines.append("%.3f %.3f %.3f %.3f" % emissive)
    lines.append(f"TEXTURES {len(textures)}")
    lines += textures
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
