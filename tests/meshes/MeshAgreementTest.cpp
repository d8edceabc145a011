// The meshes read back and set against what the vessel defines: every animated group is the part
// its animation moves and turns about a hinge on that part, the wheels stand on the ground at the
// touchdown points with the gear down and fold away behind their doors with it up, the eyes sit
// under the canopies with a free view ahead, the beacons sit on the airframe, the engines at the
// nozzles, and the MFDs on screens the pilot faces.
#include <map>
#include <set>

#include "MeshGeometry.h"
#include "MeshPose.h"
#include "RuderoFixture.h"

using namespace meshtest;
using headless::Mesh;
using headless::MeshGroup;
using headless::PosedMesh;

namespace
{

// The tests share one pattern: make a vessel, bring it to a state, then pose its meshes and
// compare them with what the vessel holds. Posing comes last because gear state, seat and cockpit
// have to be settled before the geometry is looked at.
class MeshAgreementTest : public testsupport::RuderoFixture
{
protected:
    // A failed result becomes an exception carrying the host's message, so the test ends there and
    // never goes on to index into an empty or partial list.
    std::vector<PosedMesh> posed(::Vessel &v)
    {
        std::vector<PosedMesh> meshes;
        host::Result r = headless::posedMeshes(v, meshes);
        if (!r) throw std::runtime_error(r.message);
        return meshes;
    }

    // A vessel with the gear at rest in one state, after the steps that let the touchdown points follow.
    ::Vessel &withGear(bool down)
    {
        ::Vessel &v = create({down ? "GEAR 1 1.0000" : "GEAR 0 0.0000"});
        sim.step(0.05);
        sim.step(0.05);
        return v;
    }

    // The group needs at least one vertex, because lowestVertex() gives null for an empty one and
    // the result is used directly.
    static double minY(const MeshGroup &g) { return lowestVertex(g)->pos[1]; }
};

// What each animation, in creation order, may move: its groups' labels begin with one of these.
const std::vector<std::vector<std::string>> PARTS_OF_ANIMATION = {
    {"rudder"},
    {"elevator_"},
    {"aileron_right"},
    {"aileron_left"},
    {"nose_strut", "nose_wheel", "nose_door", "main_door_", "main_left_", "main_right_"},
    {"canopy_front_"},
    {"canopy_rear_"},
    {"throttle_lever"},
    {"gear_lever"},
    {"stick_"},
    {"stick_"},
    {"airbrake_"},
    {"pedal_"},
    {"pedal_"},
};

// A string shorter than the prefix is compared whole and so differs: "nose" does not start with
// "nose_door". An empty prefix would match everything.
bool startsWith(const std::string &s, const std::string &prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// Sets the corner order of the triangles against the stored normals, in both meshes. Each group
// must also have a label, since the other tests find their parts by it.
TEST_F(MeshAgreementTest, EveryGroupIsAClosedOutwardFacingPart)
{
    ::Vessel &v = create();
    std::vector<PosedMesh> meshes = posed(v);
    // The other tests take index 0 as the exterior, so the number and order of the meshes matter
    // to them too.
    ASSERT_EQ(2u, meshes.size());
    for (const PosedMesh &pm : meshes) {
        ASSERT_FALSE(pm.mesh.groups.empty());
        for (const MeshGroup &g : pm.mesh.groups) {
            EXPECT_FALSE(g.label.empty());
            EXPECT_FALSE(g.triangles.empty()) << g.label;
            EXPECT_GT(g.material, 0) << g.label;
            int backwards = 0;
            // Written as t + 2 < size and not t < size - 2, because the unsigned subtraction would
            // wrap round for an empty list.
            for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
                const headless::MeshVertex &a = g.vertices[g.triangles[t]];
                // The cross product of the two edges from a points to the side the corner order
                // faces. With a (0,0,0), b (1,0,0) and c (0,1,0) it is (0,0,1), which agrees with
                // a normal of (0,0,1); swapping b and c would turn it round and count as
                // backwards.
                V3 face = cross(at(g.vertices[g.triangles[t + 1]]) - at(a),
                                at(g.vertices[g.triangles[t + 2]]) - at(a));
                V3 n = {a.normal[0], a.normal[1], a.normal[2]};
                EXPECT_NEAR(1.0, length(n), 1e-3) << g.label;
                // A sliver of almost no area has no dependable direction, so it is left out.
                // Counting first gives one message for the group instead of one for each triangle.
                if (length(face) > 1e-9 && dot(face, n) < 0) backwards++;
            }
            EXPECT_EQ(0, backwards) << g.label << ": triangles whose corners run against their normals";
        }
    }
}

// Works in both directions. The first pass checks that what an animation moves bears one of its
// part names and collects those groups; the second checks that no group left out of the collection
// bears such a name.
TEST_F(MeshAgreementTest, AnimatedGroupsAreTheirPartsAndTurnAboutHingesOnThem)
{
    ::Vessel &v = create();
    std::vector<PosedMesh> meshes = posed(v);
    const Mesh &exterior = meshes[0].mesh;
    // Must stop the test on a mismatch, because the table is indexed by animation number below.
    // Adding, removing or reordering animations in the vessel means changing the table as well.
    ASSERT_EQ(PARTS_OF_ANIMATION.size(), v.animations.size());
    std::set<UINT> moving;
    for (size_t a = 0; a < v.animations.size(); a++)
        for (const host::AnimationComponent *c : v.animations[a].components) {
            const MGROUP_TRANSFORM &t = *c->transform;
            // The group numbers are looked up in the exterior mesh, which is mesh 0, so a
            // component for another mesh would be checked against the wrong groups.
            ASSERT_EQ(0u, t.mesh);
            double nearest = 1e30;
            // Stays at the origin for anything but a rotation; the side and distance checks that
            // depend on it are then skipped.
            V3 ref{0, 0, 0};
            if (t.Type() == MGROUP_TRANSFORM::ROTATE) {
                const MGROUP_ROTATE &r = static_cast<const MGROUP_ROTATE &>(t);
                ref = {r.ref.x, r.ref.y, r.ref.z};
            }
            for (UINT i = 0; i < t.ngrp; i++) {
                ASSERT_LT(t.grp[i], exterior.groups.size());
                const MeshGroup &g = exterior.groups[t.grp[i]];
                moving.insert(t.grp[i]);
                bool named = false;
                for (const std::string &prefix : PARTS_OF_ANIMATION[a])
                    named = named || startsWith(g.label, prefix);
                EXPECT_TRUE(named) << "animation " << a << " moves group " << t.grp[i] << " \"" << g.label
                                   << "\"";
                // A part off the middle is on the side its hinge is.
                if (t.Type() == MGROUP_TRANSFORM::ROTATE && std::fabs(ref.x) > 0.3) {
                    // The product is positive only when both x values have the same sign: a hinge
                    // at -1.2 and a centroid at -1.5 give 1.8, while a centroid at 1.5 gives -1.8.
                    // Hinges within 0.3 of the middle are exempt, as their parts may span both
                    // sides.
                    EXPECT_GT(centroid(g).x * ref.x, 0) << g.label << " is on the other side of its hinge";
                }
                // The minimum runs over all groups of the component, so it is enough that one of
                // the parts moving together lies at the hinge.
                nearest = std::min(nearest, distanceToGroup(ref, g));
            }
            if (t.Type() == MGROUP_TRANSFORM::ROTATE) {
                EXPECT_LT(nearest, 0.02) << "animation " << a << ": the hinge at (" << ref.x << ", " << ref.y
                                         << ", " << ref.z << ") is " << nearest << " m off its parts";
            }
        }
    // Nothing that stands still carries the name of a moving part.
    for (size_t i = 0; i < exterior.groups.size(); i++) {
        if (moving.count((UINT)i)) continue;
        for (const std::vector<std::string> &prefixes : PARTS_OF_ANIMATION)
            for (const std::string &prefix : prefixes)
                EXPECT_FALSE(startsWith(exterior.groups[i].label, prefix))
                    << "group " << i << " \"" << exterior.groups[i].label
                    << "\" is not moved by its animation";
    }
}

// First each wheel's lowest vertex is matched with its touchdown point, then every other exterior
// group is measured against the plane those points span.
TEST_F(MeshAgreementTest, WheelsStandOnTheTouchdownPointsWithTheGearDown)
{
    ::Vessel &v = withGear(true);
    std::vector<PosedMesh> meshes = posed(v);
    const Mesh &exterior = meshes[0].mesh;
    const struct {
        // Pairs a group label with its index in the vessel's touchdown points: 0 nose, 1 left, 2
        // right.
        const char *wheel;
        int point;
    } wheels[] = {{"nose_wheel", 0}, {"main_left_wheel", 1}, {"main_right_wheel", 2}};
    for (const auto &w : wheels) {
        int g = groupNamed(exterior, w.wheel);
        ASSERT_GE(g, 0) << w.wheel;
        const VECTOR3 &td = v.touchdownPoints[w.point];
        const headless::MeshVertex *low = lowestVertex(exterior.groups[g]);
        EXPECT_NEAR(td.y, low->pos[1], 0.01) << w.wheel << " does not reach the ground";
        EXPECT_NEAR(td.z, low->pos[2], 0.01) << w.wheel;
        if (w.point == 0) { // under the tyre's tread
            EXPECT_LT(std::fabs(td.x - centroid(exterior.groups[g]).x), 0.01) << w.wheel;
        } else { // the track is the legs' (see the manual): the wheel stands outboard of its point
            EXPECT_GE(std::fabs(low->pos[0]), std::fabs(td.x)) << w.wheel;
        }
        // The slightly negative bound lets a product of exactly 0 pass, as for a point on the
        // centre line.
        EXPECT_GT(low->pos[0] * td.x, -1e-9) << w.wheel << " is on the wrong side";
    }
    // Nothing but the wheels reaches the ground, the plane through the three points.
    V3 p0 = {v.touchdownPoints[0].x, v.touchdownPoints[0].y, v.touchdownPoints[0].z};
    V3 p1 = {v.touchdownPoints[1].x, v.touchdownPoints[1].y, v.touchdownPoints[1].z};
    V3 p2 = {v.touchdownPoints[2].x, v.touchdownPoints[2].y, v.touchdownPoints[2].z};
    // The three points may lie at different heights, so clearance is taken along the plane's
    // normal and not along y.
    V3 up = cross(p2 - p0, p1 - p0);
    // Scales the normal to length 1, so that the dot products below are distances, and flips it if
    // needed so that it points up whatever order the points come in.
    up = up * ((up.y > 0 ? 1 : -1) / length(up));
    for (const MeshGroup &g : exterior.groups) {
        if (g.label.find("wheel") != std::string::npos) continue;
        double clearance = 1e30;
        for (const headless::MeshVertex &mv : g.vertices)
            clearance = std::min(clearance, dot(at(mv) - p0, up));
        // Clearance is signed: a vertex under the plane gives a negative value and fails just as
        // one closer than 0.05 does.
        EXPECT_GT(clearance, 0.05) << g.label << " touches the ground";
    }
}

// Compares lowest vertices only: wheels, struts and axles against the lowest door, then the doors
// against the fuselage.
TEST_F(MeshAgreementTest, GearFoldsAwayBehindItsClosedDoors)
{
    ::Vessel &v = withGear(false);
    std::vector<PosedMesh> meshes = posed(v);
    const Mesh &exterior = meshes[0].mesh;
    double doors = 1e30, hull = minY(exterior.groups[groupNamed(exterior, "fuselage")]);
    for (const char *door :
         {"nose_door", "main_door_left", "main_door_right", "main_left_leg_door", "main_right_leg_door"})
        doors = std::min(doors, minY(exterior.groups[groupNamed(exterior, door)]));
    for (const char *part : {"nose_wheel", "nose_strut", "main_left_wheel", "main_left_strut",
                             "main_left_axle", "main_right_wheel", "main_right_strut", "main_right_axle"}) {
        int g = groupNamed(exterior, part);
        ASSERT_GE(g, 0) << part;
        // Allows 0.01 of overlap: with the lowest door at -0.80 a wheel down to -0.81 passes and
        // one at -0.83 fails.
        EXPECT_GE(minY(exterior.groups[g]), doors - 0.01) << part << " hangs out under its doors";
    }
    EXPECT_GE(doors, hull) << "a closed door hangs below the belly";
    // With the gear up the ship rests on its belly: the main points' height is the hull's lowest.
    EXPECT_NEAR(v.touchdownPoints[1].y, hull, 0.01);
}

TEST_F(MeshAgreementTest, EyesSitUnderTheCanopiesWithAFreeViewAhead)
{
    ::Vessel &v = create();
    for (int seat = 0; seat < 2; seat++) {
        // The key moves the pilot to the other seat, so it has to be pressed before the camera's
        // offset and direction are read and the meshes posed again.
        if (seat == 1) sim.pressKey(v, OAPI_KEY_V);
        const V3 eye = {v.cameraOffset.x, v.cameraOffset.y, v.cameraOffset.z};
        const V3 ahead = {v.cameraDefaultDirection.x, v.cameraDefaultDirection.y, v.cameraDefaultDirection.z};
        // 1e30 stands for no hit. That fails the canopy check, which needs glass close above, but
        // passes the check ahead, where hitting nothing is the best outcome.
        double glassAbove = 1e30, opaqueAhead = 1e30, nearest = 1e30;
        for (const PosedMesh &pm : posed(v))
            for (const MeshGroup &g : pm.mesh.groups) {
                bool glass = g.label.find("glass") != std::string::npos || g.label == "windscreen";
                // Only the glass of the seat's own canopy counts as cover, so the front canopy
                // cannot stand in for a missing rear one.
                if (startsWith(g.label, seat == 0 ? "canopy_front_" : "canopy_rear_") && glass)
                    glassAbove = std::min(glassAbove, rayHit(eye, {0, 1, 0}, g));
                // Glass is see-through and never blocks the view, but it still counts for the
                // nearest distance below.
                if (!glass) opaqueAhead = std::min(opaqueAhead, rayHit(eye, ahead, g));
                nearest = std::min(nearest, distanceToGroup(eye, g));
            }
        EXPECT_LT(glassAbove, 0.6) << "seat " << seat << ": no canopy over the eye";
        EXPECT_GT(opaqueAhead, 20.0) << "seat " << seat << ": the view ahead is blocked";
        EXPECT_GT(nearest, 0.15) << "seat " << seat << ": the eye is inside something";
    }
}

TEST_F(MeshAgreementTest, BeaconsSitOnTheAirframeAndEnginesInTheNozzles)
{
    ::Vessel &v = create();
    std::vector<PosedMesh> meshes = posed(v);
    const Mesh &exterior = meshes[0].mesh;
    ASSERT_EQ(3u, v.beacons.size());
    for (const BEACONLIGHTSPEC *b : v.beacons) {
        V3 p = {b->pos->x, b->pos->y, b->pos->z};
        double nearest = 1e30;
        for (const MeshGroup &g : exterior.groups)
            nearest = std::min(nearest, distanceToGroup(p, g));
        EXPECT_LT(nearest, 0.03) << "beacon at (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
    // The order, left then right, is what the index chosen from the thruster's x below relies on.
    const MeshGroup *nozzles[] = {&exterior.groups[groupNamed(exterior, "nozzle_left")],
                                  &exterior.groups[groupNamed(exterior, "nozzle_right")]};
    for (const host::ExhaustStream &s : v.exhaustStreams) {
        const host::Thruster &th = *s.thruster;
        const MeshGroup &nozzle = *nozzles[th.pos.x > 0 ? 1 : 0];
        V3 exit = {th.pos.x, th.pos.y, th.pos.z};
        EXPECT_LT(distanceToGroup(exit, nozzle), 0.01) << "the engine is not at its nozzle's exit";
        // Thrust points away from the exhaust, so the nozzle's body must lie on the thrust side of
        // its exit. With the exit at z -6, thrust along +z and the centroid at z -5.7, the dot
        // product is 0.3.
        EXPECT_GT(dot(centroid(nozzle) - exit, {th.dir.x, th.dir.y, th.dir.z}), 0)
            << "the nozzle points the wrong way";
        if (s.hasPos) { // the exhaust leaves from the exit's disc
            EXPECT_LT(distanceToGroup({s.pos.x, s.pos.y, s.pos.z}, nozzle), 0.01);
        }
    }
}

TEST_F(MeshAgreementTest, MfdScreensFaceTheFrontSeat)
{
    ::Vessel &v = create();
    // The cockpit is loaded first because its MFDs are registered during that call; the eye
    // position is read afterwards too.
    ASSERT_TRUE(sim.loadVC(v, 0));
    std::vector<PosedMesh> meshes = posed(v);
    const V3 eye = {v.cameraOffset.x, v.cameraOffset.y, v.cameraOffset.z};
    ASSERT_EQ(2u, v.vcMfds.size());
    for (const host::VcMfd &mfd : v.vcMfds) {
        // The mesh and group numbers come from the vessel's own MFD spec, so both are bounded
        // before they are used as indices.
        ASSERT_LT(mfd.spec.nmesh, meshes.size());
        const Mesh &m = meshes[mfd.spec.nmesh].mesh;
        ASSERT_LT(mfd.spec.ngroup, m.groups.size());
        const MeshGroup &screen = m.groups[mfd.spec.ngroup];
        EXPECT_TRUE(startsWith(screen.label, "mfd_")) << screen.label;
        V3 c = centroid(screen), toEye = eye - c;
        // The limits start the wrong way round, so that vertices with coordinates from 0 to 1
        // replace them.
        double uMin = 1, uMax = 0, vMin = 1, vMax = 0;
        for (const headless::MeshVertex &mv : screen.vertices) {
            EXPECT_GT(dot({mv.normal[0], mv.normal[1], mv.normal[2]}, toEye), 0)
                << screen.label << " faces away";
            uMin = std::min(uMin, mv.u), uMax = std::max(uMax, mv.u), vMin = std::min(vMin, mv.v),
            vMax = std::max(vMax, mv.v);
        }
        // The texture must span the screen exactly: a range of 0.1 to 0.9 would crop the display
        // and one up to 1.2 would run past its edge.
        EXPECT_EQ(0, uMin);
        EXPECT_EQ(1, uMax);
        EXPECT_EQ(0, vMin);
        EXPECT_EQ(1, vMax);
        // Nothing opaque between the eye and the screen.
        V3 dir = (c - eye) * (1 / length(c - eye));
        // The direction has length 1, so both distances are on the same scale. The screen itself
        // is excluded by address, which works because the loop refers to the same meshes.
        double screenAt = rayHit(eye, dir, screen), blocked = 1e30;
        for (const PosedMesh &pm : meshes)
            for (const MeshGroup &g : pm.mesh.groups)
                if (&g != &screen && g.label.find("glass") == std::string::npos)
                    blocked = std::min(blocked, rayHit(eye, dir, g));
        // The strict comparison also catches a ray that misses the screen, since 1e30 is not less
        // than any blocked distance, which starts at 1e30.
        EXPECT_LT(screenAt, blocked) << screen.label << " is hidden";
    }
}
