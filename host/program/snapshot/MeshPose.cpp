// MeshPose.cpp: the vessel's animation components applied to its meshes.
#include "MeshPose.h"

#include <algorithm>
#include <cmath>

#include "host/Simulation.h"
#include "host/Vessel.h"

namespace headless
{

namespace
{

// Fills m with the matrix that turns a column vector by angle about the axis (Rodrigues' formula),
// after scaling the axis to unit length. For axis (0,0,2) and a quarter turn, z is 1, c is 0 and s
// is 1, so the first column is (0,1,0) and turn takes (1,0,0) to (0,1,0).
void rotationMatrix(const double axis[3], double angle, double m[3][3])
{
    double len = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    double x = len > 0 ? axis[0] / len : 0, y = len > 0 ? axis[1] / len : 0, z = len > 0 ? axis[2] / len : 0;
    double c = std::cos(angle), s = std::sin(angle), k = 1 - c;
    double r[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                      {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                      {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            m[i][j] = r[i][j];
}

// Multiplies v by m in place. The result is gathered in out first, because every row needs all
// three original components of v.
void turn(const double m[3][3], double v[3])
{
    double out[3];
    for (int i = 0; i < 3; i++)
        out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    for (int i = 0; i < 3; i++)
        v[i] = out[i];
}

// How far through its state range a component is at an animation state, 0 to 1.
double progress(const host::AnimationComponent &c, double state)
{
    // A component with no width acts as a switch at its one state; dividing by the range would
    // divide by zero.
    if (c.state1 == c.state0) return state >= c.state1 ? 1.0 : 0.0;
    // With a range of 0.2 to 0.6, state 0.3 gives 0.25, and state 0.9 is held at 1.
    return std::min(1.0, std::max(0.0, (state - c.state0) / (c.state1 - c.state0)));
}

// Moves the group's vertices in place by the fraction part of the transform. A negative part moves
// them back; a transform that is neither a rotation nor a translation leaves them as they are.
void moveGroup(const MGROUP_TRANSFORM &t, double part, MeshGroup &g)
{
    // The cast below is chosen by this type tag alone, so the tag must match the object's real
    // class.
    if (t.Type() == MGROUP_TRANSFORM::ROTATE) {
        const MGROUP_ROTATE &r = static_cast<const MGROUP_ROTATE &>(t);
        double ref[3] = {r.ref.x, r.ref.y, r.ref.z}, axis[3] = {r.axis.x, r.axis.y, r.axis.z};
        double m[3][3];
        rotationMatrix(axis, r.angle * part, m);
        for (MeshVertex &v : g.vertices) {
            // The point is turned as an offset from ref and then put back; the normal is a
            // direction, so ref plays no part in it.
            double p[3] = {v.pos[0] - ref[0], v.pos[1] - ref[1], v.pos[2] - ref[2]};
            turn(m, p);
            for (int i = 0; i < 3; i++)
                v.pos[i] = p[i] + ref[i];
            turn(m, v.normal);
        }
    } else if (t.Type() == MGROUP_TRANSFORM::TRANSLATE) {
        const MGROUP_TRANSLATE &s = static_cast<const MGROUP_TRANSLATE &>(t);
        for (MeshVertex &v : g.vertices) {
            v.pos[0] += s.shift.x * part;
            v.pos[1] += s.shift.y * part;
            v.pos[2] += s.shift.z * part;
        }
    }
}

} // namespace

void rotateAbout(const double ref[3], const double axis[3], double angle, double p[3])
{
    double m[3][3];
    rotationMatrix(axis, angle, m);
    double d[3] = {p[0] - ref[0], p[1] - ref[1], p[2] - ref[2]};
    turn(m, d);
    for (int i = 0; i < 3; i++)
        p[i] = d[i] + ref[i];
}

void rotateDirection(const double axis[3], double angle, double n[3])
{
    double m[3][3];
    rotationMatrix(axis, angle, m);
    turn(m, n);
}

// Changes the vertices in place, and each component works on what the earlier ones left, so the
// order of animations and components matters. Call it once on freshly read meshes: a second call
// would add the same movement again.
void applyAnimations(const Vessel &v, std::vector<PosedMesh> &meshes)
{
    for (const host::Animation &a : v.animations)
        for (const host::AnimationComponent *c : a.components) {
            if (!c->transform) continue;
            // The mesh is modelled at initialState, so only the difference is applied. With a
            // range of 0.5 to 1, going from state 0 to 0.75 gives 0.5; an animation modelled at 1
            // and now at 0 gives -1.
            double part = progress(*c, a.state) - progress(*c, a.initialState);
            if (part == 0 || c->transform->mesh >= meshes.size()) continue;
            Mesh &m = meshes[c->transform->mesh].mesh;
            for (UINT i = 0; i < c->transform->ngrp; i++) {
                UINT g = c->transform->grp[i];
                if (g < m.groups.size()) moveGroup(*c->transform, part, m.groups[g]);
            }
        }
}

// Keeps out in the order of v.meshes, since applyAnimations uses a transform's mesh number as an
// index into it. On a read failure out holds the meshes read before the bad one.
host::Result vesselMeshes(const Vessel &v, std::vector<PosedMesh> &out)
{
    out.clear();
    for (const host::MeshEntry &e : v.meshes) {
        PosedMesh pm;
        pm.visibility = e.visibility;
        host::Result r = readMeshFile(v.sim.resolve("Meshes\\" + e.name + ".msh"), pm.mesh);
        if (!r) return r;
        // The offset goes into the vertices before any animation, so rotation centres are measured
        // against the shifted positions.
        if (e.hasOffset)
            for (MeshGroup &g : pm.mesh.groups)
                for (MeshVertex &mv : g.vertices) {
                    mv.pos[0] += e.offset.x;
                    mv.pos[1] += e.offset.y;
                    mv.pos[2] += e.offset.z;
                }
        out.push_back(pm);
    }
    return host::Result::success();
}

host::Result posedMeshes(const Vessel &v, std::vector<PosedMesh> &out)
{
    host::Result r = vesselMeshes(v, out);
    if (r) applyAnimations(v, out);
    return r;
}

} // namespace headless
