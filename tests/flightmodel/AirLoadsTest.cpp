// The air's loads on a vessel by the simulator's rules, on a small airframe of one airfoil or one
// control surface at a time: one airspeed at the centre of gravity for every part, the dynamic
// pressure and the drag from the whole airflow, the moment signs, the air data handed to the
// coefficient functions, the rotational damping and its cap, and the old body model.
#include <cmath>

#include "FlightTest.h"
#include "host/flight/AirLoads.h"

using namespace flighttest;
using host::flight::BodyLoads;

namespace
{

// A coefficient function that gives set coefficients and notes what it was handed.
struct Coefficients {
    double cl = 0, cm = 0, cd = 0;
    double angle = NAN, mach = NAN, reynolds = NAN;
};
void coefficients(VESSEL *, double aoa, double M, double Re, void *context, double *cl, double *cm,
                  double *cd)
{
    Coefficients &c = *static_cast<Coefficients *>(context);
    c.angle = aoa;
    c.mach = M;
    c.reynolds = Re;
    *cl = c.cl;
    *cm = c.cm;
    *cd = c.cd;
}

constexpr double ALT = 3000, DT = 0.1;

class AirLoads : public FlightTest
{
protected:
    ::Vessel *v = nullptr;
    Coefficients coeff;
    host::flight::AirState air = host::flight::airAt(ALT);

    void SetUp() override
    {
        host::Result error;
        // The crew add-on's walker defines no airfoil: the airframe is what each test gives it.
        v = sim.createVessel("A", "UMmu", flyingLines(ALT, 100, 0, false), &error);
        ASSERT_NE(v, nullptr) << error.message;
        // Exactly level, heading north: the lines carry the attitude to rounding.
        v->setRotation(_M(1, 0, 0, 0, 1, 0, 0, 0, 1));
        v->airfoils.clear();
        v->controlSurfaces.clear();
        v->dragElements.clear();
        v->crossSections = _V(20, 60, 8);
        v->rotDrag = _V(0.1, 0.2, 0.3);
        v->pmi = _V(30, 40, 10);
        v->size = 10;
    }
    void addAirfoil(AIRFOIL_ORIENTATION o, const VECTOR3 &ref, double c, double S)
    {
        v->airfoils.push_back(host::Airfoil{o, ref, coefficients, &coeff, c, S, 1.0});
    }
    VECTOR3 inertia() const { return v->pmi * v->totalMass(); }
    // The loads with airspeed vb and angular velocity w (the simulator's sign), both in the vessel frame.
    BodyLoads loads(const VECTOR3 &vb, const VECTOR3 &w = _V(0, 0, 0))
    {
        BodyLoads l;
        const host::flight::BodyState s{v->state.rpos, mul(v->state.rotation, vb), v->state.rotation,
                                        host::flight::simulatorSign(w)};
        host::flight::addAirLoads(*v, s, air, inertia(), DT, l);
        return l;
    }
    double q(const VECTOR3 &vb) const { return 0.5 * air.density * dotp(vb, vb); }
};

void expectVector(const VECTOR3 &got, const VECTOR3 &want, double tolerance, const char *what)
{
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(got.data[i], want.data[i], tolerance) << what << " axis " << i;
}

// Flows from below and from the side at once, so that every direction has all its parts.
const VECTOR3 FLOWS[] = {{{0, -20, 150}}, {{15, -10, 120}}, {{-30, 25, 90}}, {{5, 40, -60}}};

// Lift across the flow in the y-z plane, side force across it in the x-z plane, drag against the
// whole flow, each with the dynamic pressure of the whole airspeed; the angle the simulator hands
// over is atan2(-vy, vz) for a vertical airfoil and atan2(-vx, vz) for a horizontal one.
TEST_F(AirLoads, AirfoilForcesFollowTheWholeAirflowAtTheCentreOfGravity)
{
    coeff.cl = 0.8;
    coeff.cd = 0.05;
    for (AIRFOIL_ORIENTATION o : {LIFT_VERTICAL, LIFT_HORIZONTAL}) {
        v->airfoils.clear();
        addAirfoil(o, _V(0, 0, 0), 3, 25);
        for (const VECTOR3 &vb : FLOWS) {
            SCOPED_TRACE(testing::Message()
                         << "orientation " << o << ", flow " << vb.x << " " << vb.y << " " << vb.z);
            const BodyLoads l = loads(vb);
            const double V = length(vb), qS = q(vb) * 25;
            const VECTOR3 across = o == LIFT_VERTICAL ? unit(_V(0, vb.z, -vb.y)) : unit(_V(vb.z, 0, -vb.x));
            expectVector(l.force, across * (qS * coeff.cl) - vb * (qS * coeff.cd / V), 1e-6 * qS, "force");
            EXPECT_NEAR(coeff.angle, o == LIFT_VERTICAL ? atan2(-vb.y, vb.z) : atan2(-vb.x, vb.z), 1e-12);
            EXPECT_NEAR(coeff.mach, V / sqrt(1.4 * 286.91 * air.temperature), 1e-12);
            EXPECT_NEAR(coeff.reynolds, air.density * V * 3 / 1.7894e-5, 1e-6 * coeff.reynolds);
        }
    }
}

// A turning vessel's parts meet the same air as its centre of gravity: the turn changes only the
// rotational damping, never a force. (A tail surface has no flow of its own.)
TEST_F(AirLoads, TheTurnRateChangesNoForce)
{
    coeff.cl = 0.5;
    coeff.cd = 0.1;
    addAirfoil(LIFT_VERTICAL, _V(0, 0.2, 0), 10, 100);
    addAirfoil(LIFT_HORIZONTAL, _V(0, 0, -17), 3, 25);
    v->controlSurfaces.push_back(
        host::ControlSurface{AIRCTRL_ELEVATOR, 10, 0.4, _V(0, 0, -15), AIRCTRL_AXIS_XPOS, (UINT)-1});
    v->surfaceLevels[AIRCTRL_ELEVATOR].level = 0.5;
    const VECTOR3 vb = _V(3, -10, 150);
    const BodyLoads still = loads(vb), turning = loads(vb, _V(0.3, -0.2, 0.4));
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(turning.force.data[i], still.force.data[i]) << "axis " << i;
}

// The simulator's moment signs: a positive moment coefficient pitches the nose up on a vertical
// airfoil and turns it left on a horizontal one; a force acts at its point, so that lift ahead of the
// centre of gravity pitches the nose up and a side force to the right behind it turns the nose left.
struct MomentCase {
    const char *what;
    AIRFOIL_ORIENTATION orientation;
    VECTOR3 ref;
    double cl, cm;
    int axis;    // of the simulator's angular velocity: 0 x nose up, 1 y nose left
    double sign; // of the moment on it
};
const MomentCase MOMENT_CASES[] = {
    {"vertical, +cm", LIFT_VERTICAL, {{0, 0, 0}}, 0, 0.1, 0, 1},
    {"vertical, -cm", LIFT_VERTICAL, {{0, 0, 0}}, 0, -0.1, 0, -1},
    {"horizontal, +cm", LIFT_HORIZONTAL, {{0, 0, 0}}, 0, 0.1, 1, 1},
    {"lift ahead", LIFT_VERTICAL, {{0, 0, 5}}, 0.5, 0, 0, 1},
    {"lift behind", LIFT_VERTICAL, {{0, 0, -5}}, 0.5, 0, 0, -1},
    {"side force behind", LIFT_HORIZONTAL, {{0, 0, -5}}, 0.5, 0, 1, 1},
};

TEST_F(AirLoads, MomentsTurnTheWayTheSimulatorsDo)
{
    for (const MomentCase &c : MOMENT_CASES) {
        SCOPED_TRACE(c.what);
        v->airfoils.clear();
        coeff.cl = c.cl;
        coeff.cm = c.cm;
        addAirfoil(c.orientation, c.ref, 2, 10);
        const VECTOR3 vb = _V(0, 0, 150);
        const VECTOR3 moment = host::flight::simulatorSign(loads(vb).torque);
        const double expected = c.cm != 0 ? q(vb) * 10 * 2 * fabs(c.cm) : q(vb) * 10 * c.cl * 5;
        EXPECT_NEAR(moment.data[c.axis], c.sign * expected, 1e-6 * expected);
    }
}

// Without an area of its own an airfoil works with the cross sections projected on the flow, the
// horizontal one with the z section twice; the moment still takes the airfoil's own area.
TEST_F(AirLoads, AnAirfoilWithoutAreaTakesTheProjectedCrossSections)
{
    coeff.cd = 1;
    const VECTOR3 vb = _V(30, -40, 120), u = unit(vb);
    const VECTOR3 &cs = v->crossSections;
    for (AIRFOIL_ORIENTATION o : {LIFT_VERTICAL, LIFT_HORIZONTAL}) {
        SCOPED_TRACE(testing::Message() << "orientation " << o);
        v->airfoils.clear();
        addAirfoil(o, _V(0, 0, 0), 2, 0);
        const double S =
            o == LIFT_VERTICAL ? fabs(u.z) * cs.z + fabs(u.y) * cs.y : fabs(u.z) * cs.z + fabs(u.x) * cs.z;
        expectVector(loads(vb).force, u * (-q(vb) * S), 1e-6 * q(vb) * S, "drag");
    }
}

// Control surfaces: at a positive level XPOS pushes against the lift direction, XNEG along it, YPOS
// against the side direction, YNEG along it, by q area dCl level; every deflection drags with q area
// |level| against the flow. All at the surface's point.
struct SurfaceCase {
    int axis;
    double level;
};
const SurfaceCase SURFACE_CASES[] = {{AIRCTRL_AXIS_XPOS, 0.5},
                                     {AIRCTRL_AXIS_XNEG, 0.5},
                                     {AIRCTRL_AXIS_YPOS, -0.7},
                                     {AIRCTRL_AXIS_YNEG, 1.0},
                                     {AIRCTRL_AXIS_XPOS, -1.0}};

TEST_F(AirLoads, ControlSurfacesLiftAndDragWithTheirLevel)
{
    const VECTOR3 vb = _V(10, -15, 140), u = unit(vb), ref = _V(1, 2, -15);
    const VECTOR3 lift = unit(_V(0, vb.z, -vb.y)), side = unit(_V(vb.z, 0, -vb.x));
    for (const SurfaceCase &c : SURFACE_CASES) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << ", level " << c.level);
        v->controlSurfaces.clear();
        v->controlSurfaces.push_back(host::ControlSurface{AIRCTRL_RUDDERTRIM, 6, 0.3, ref, c.axis, (UINT)-1});
        v->surfaceLevels[AIRCTRL_RUDDERTRIM].level = c.level;
        const double qa = q(vb) * 6;
        VECTOR3 push = c.axis == AIRCTRL_AXIS_XPOS   ? lift * -1
                       : c.axis == AIRCTRL_AXIS_XNEG ? lift
                       : c.axis == AIRCTRL_AXIS_YPOS ? side * -1
                                                     : side;
        const VECTOR3 force = push * (qa * 0.3 * c.level) - u * (qa * fabs(c.level));
        const BodyLoads l = loads(vb);
        expectVector(l.force, force, 1e-6 * qa, "force");
        expectVector(host::flight::simulatorSign(l.torque), crossp(force, ref), 1e-6 * qa * 15,
                     "moment F x r");
    }
}

// The simulator resolves the automatic axis when a surface is made: elevators and flaps XPOS, rudders
// YPOS, an aileron on the right XPOS and one elsewhere XNEG.
TEST_F(AirLoads, TheAutomaticAxisIsResolvedAsTheSimulatorDoes)
{
    struct AutoCase {
        AIRCTRL_TYPE type;
        double x;
        int axis;
    };
    const AutoCase cases[] = {
        {AIRCTRL_ELEVATOR, 0, AIRCTRL_AXIS_XPOS},     {AIRCTRL_FLAP, 0, AIRCTRL_AXIS_XPOS},
        {AIRCTRL_ELEVATORTRIM, 0, AIRCTRL_AXIS_XPOS}, {AIRCTRL_RUDDER, 0, AIRCTRL_AXIS_YPOS},
        {AIRCTRL_RUDDERTRIM, 0, AIRCTRL_AXIS_YPOS},   {AIRCTRL_AILERON, 3, AIRCTRL_AXIS_XPOS},
        {AIRCTRL_AILERON, -3, AIRCTRL_AXIS_XNEG},     {AIRCTRL_AILERON, 0, AIRCTRL_AXIS_XNEG}};
    for (const AutoCase &c : cases) {
        v->controlSurfaces.clear();
        v->iface->CreateControlSurface(c.type, 1, 0.1, _V(c.x, 0, -5), AIRCTRL_AXIS_AUTO);
        ASSERT_EQ(v->controlSurfaces.size(), 1u);
        EXPECT_EQ(v->controlSurfaces.front().axis, c.axis) << "type " << c.type << " at x " << c.x;
    }
}

// Drag elements drag by q value factor against the whole flow, at their point.
TEST_F(AirLoads, DragElementsDragAgainstTheWholeFlow)
{
    const double value = 0.75;
    v->dragElements.push_back(host::DragElement{&value, 8, _V(0, -1, 2)});
    const VECTOR3 vb = _V(20, -30, 130);
    expectVector(loads(vb).force, unit(vb) * (-q(vb) * value * 8), 1e-6 * q(vb) * 6, "drag");
}

// The simulator damps each axis by min(0.5 rho (V + 30)^2 cs.y rotdrag, PMI mass / dt) times the turn
// rate: the vertical cross section for all three axes, capped so that no step can reverse the turn.
TEST_F(AirLoads, RotationalDampingFollowsTheSimulatorsFormulaAndCap)
{
    addAirfoil(LIFT_VERTICAL, _V(0, 0, 0), 2, 10); // zero coefficients: only the damping acts
    const VECTOR3 w = _V(0.02, -0.03, 0.05);
    for (double speed : {100.0, 250.0}) {
        SCOPED_TRACE(testing::Message() << speed << " m/s");
        const VECTOR3 moment = host::flight::simulatorSign(loads(_V(0, 0, speed), w).torque);
        const double k = 0.5 * air.density * (speed + 30) * (speed + 30) * v->crossSections.y;
        for (int i = 0; i < 3; i++) {
            const double d = std::min(k * v->rotDrag.data[i], inertia().data[i] / DT);
            EXPECT_NEAR(moment.data[i], -d * w.data[i], 1e-9 * d) << "axis " << i;
        }
    }
    // A large vertical section reaches the cap: the moment stops the turn within one step at most.
    v->crossSections.y = 1e6;
    const VECTOR3 moment = host::flight::simulatorSign(loads(_V(0, 0, 200), w).torque);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(moment.data[i], -inertia().data[i] / DT * w.data[i], 1e-9 * inertia().data[i])
            << "axis " << i;
}

// With no forward airspeed at all the simulator finds no air loads for the step.
TEST_F(AirLoads, NoForwardAirspeedNoLoads)
{
    coeff.cl = coeff.cd = 1;
    addAirfoil(LIFT_VERTICAL, _V(0, 0, 1), 2, 10);
    const BodyLoads l = loads(_V(5, -40, 0), _V(0.1, 0.1, 0.1));
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(l.force.data[i], 0.0);
        EXPECT_EQ(l.torque.data[i], 0.0);
    }
}

// A vessel without airfoils flies on its body constants, as the simulator's older model: drag
// q (0.5 cs.x cw_x |ux| + 0.5 cs.y cw_y |uy| + 0.5 cs.z cw_z+ |uz|) against the flow (the forward cw
// whichever way it flies), weathercock moments from the moment scales, damping size mass rho w rotdrag.
TEST_F(AirLoads, AVesselWithoutAirfoilsFliesOnItsBodyConstants)
{
    const double cw[4] = {0.5, 0.8, 1.0, 1.2};
    std::copy(cw, cw + 4, v->cw);
    v->pitchMomentScale = 1e-4;
    v->bankMomentScale = 2e-4;
    const VECTOR3 &cs = v->crossSections;
    for (const VECTOR3 &vb : FLOWS) {
        SCOPED_TRACE(testing::Message() << "flow " << vb.x << " " << vb.y << " " << vb.z);
        const VECTOR3 u = unit(vb), w = _V(0.01, 0.02, -0.03);
        const double area =
            0.5 * (cs.x * cw[2] * fabs(u.x) + cs.y * cw[3] * fabs(u.y) + cs.z * cw[0] * fabs(u.z));
        const BodyLoads l = loads(vb, w);
        expectVector(l.force, u * (-q(vb) * area), 1e-6 * q(vb) * area, "drag");
        const double k = v->size * v->totalMass() * air.density, V = length(vb);
        const VECTOR3 moment = host::flight::simulatorSign(l.torque);
        const VECTOR3 want = _V(-k * V * cs.y * sin(atan2(-vb.y, vb.z)) * 1e-4 - k * w.x * v->rotDrag.x,
                                -k * V * cs.x * sin(atan2(vb.x, vb.z)) * 2e-4 - k * w.y * v->rotDrag.y,
                                -k * w.z * v->rotDrag.z);
        expectVector(moment, want, 1e-9 * k * V * cs.y, "moment");
    }
}

} // namespace
