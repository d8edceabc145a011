// MeshGeometry.h: distances and ray hits on mesh groups, for the mesh tests.
#ifndef TESTS_MESHES_MESHGEOMETRY_H
#define TESTS_MESHES_MESHGEOMETRY_H

#include <algorithm>
#include <cmath>
#include <string>

#include "MeshFile.h"

namespace meshtest
{

// A plain aggregate, filled in the order x, y, z by the braces used throughout.
struct V3 {
    double x, y, z;
};

inline V3 operator-(V3 a, V3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline V3 operator+(V3 a, V3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline V3 operator*(V3 a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
inline double dot(V3 a, V3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the arguments matters: swapping them reverses the result.
inline V3 cross(V3 a, V3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(V3 a)
{
    return std::sqrt(dot(a, a));
}
inline V3 at(const headless::MeshVertex &v)
{
    return {v.pos[0], v.pos[1], v.pos[2]};
}

// The closest point of triangle abc to p (by the triangle's regions), and its distance.
inline double pointTriangleDistance(V3 p, V3 a, V3 b, V3 c)
{
    // The signs of these dot products tell which corner, edge or face region p falls in. Corners
    // and edges are tried first, and the first match returns.
    V3 ab = b - a, ac = c - a, ap = p - a;
    double d1 = dot(ab, ap), d2 = dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return length(p - a);
    V3 bp = p - b;
    double d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return length(p - b);
    double vc = d1 * d4 - d3 * d2;
    // Nearest to edge ab. For a (0,0,0), b (2,0,0), c (0,2,0) and p (1,-1,0), d1 is 2, d3 is -2
    // and vc is -8, so the fraction is 2 / 4 = 0.5, the foot is (1,0,0) and the distance 1.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return length(p - (a + ab * (d1 / (d1 - d3))));
    V3 cp = p - c;
    double d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return length(p - c);
    double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return length(p - (a + ac * (d2 / (d2 - d6))));
    double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return length(p - (b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)))));
    // Only the face is left: va, vb and vc, scaled to sum to 1, are the weights of a, b and c,
    // with a's weight implied.
    double denom = 1 / (va + vb + vc);
    return length(p - (a + ab * (vb * denom) + ac * (vc * denom)));
}

inline double distanceToGroup(V3 p, const headless::MeshGroup &g)
{
    // Remains 1e30 for a group without triangles, which then fails any check for being near.
    double best = 1e30;
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3)
        best = std::min(best, pointTriangleDistance(p, at(g.vertices[g.triangles[t]]),
                                                    at(g.vertices[g.triangles[t + 1]]),
                                                    at(g.vertices[g.triangles[t + 2]])));
    return best;
}

// Distance along the ray from origin in direction dir to the group's nearest triangle; 1e30 for none.
inline double rayHit(V3 origin, V3 dir, const headless::MeshGroup &g)
{
    double best = 1e30;
    for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
        V3 a = at(g.vertices[g.triangles[t]]), b = at(g.vertices[g.triangles[t + 1]]),
           c = at(g.vertices[g.triangles[t + 2]]);
        V3 e1 = b - a, e2 = c - a, h = cross(dir, e2);
        double det = dot(e1, h);
        // The ray runs parallel to the triangle's plane, or the triangle has no area, and dividing
        // by det would be meaningless. Taking the absolute value keeps triangles seen from behind,
        // so a canopy is hit from inside.
        if (std::fabs(det) < 1e-12) continue;
        V3 s = origin - a;
        double u = dot(s, h) / det;
        // u and v are the hit's weights for b and c; outside 0 to 1, or summing to more than 1,
        // the ray passes beside the triangle.
        if (u < 0 || u > 1) continue;
        V3 q = cross(s, e1);
        double v = dot(dir, q) / det;
        if (v < 0 || u + v > 1) continue;
        double dist = dot(e2, q) / det;
        // Drops hits behind the origin or on it. The distance counts in lengths of dir, so pass a
        // unit vector to get mesh units.
        if (dist > 1e-9) best = std::min(best, dist);
    }
    return best;
}

// Null for a group without vertices; among equally low vertices the first one wins.
inline const headless::MeshVertex *lowestVertex(const headless::MeshGroup &g)
{
    const headless::MeshVertex *low = nullptr;
    for (const headless::MeshVertex &v : g.vertices)
        if (!low || v.pos[1] < low->pos[1]) low = &v;
    return low;
}

// The mean of the vertices, not weighted by area, so densely modelled ends pull it towards them.
// An empty group gives the origin.
inline V3 centroid(const headless::MeshGroup &g)
{
    V3 sum{0, 0, 0};
    for (const headless::MeshVertex &v : g.vertices)
        sum = sum + at(v);
    return g.vertices.empty() ? sum : sum * (1.0 / g.vertices.size());
}

// Needs the exact label and returns the first match, or -1 if there is none.
inline int groupNamed(const headless::Mesh &m, const std::string &label)
{
    for (size_t i = 0; i < m.groups.size(); i++)
        if (m.groups[i].label == label) return (int)i;
    return -1;
}

} // namespace meshtest

#endif // TESTS_MESHES_MESHGEOMETRY_H
