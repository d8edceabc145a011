// Motion under gravity alone, in vacuum, against the closed forms; and the flight model staying off
// unless a flight session is open.
#include <cmath>

#include "FlightTest.h"

using namespace flighttest;

namespace
{

constexpr double VACUUM_ALTITUDE = 200000.0; // [m], far above the air

class Ballistic : public FlightTest
{
};

// Over the equator the turning Earth takes w^2 r off the pull (the centrifugal effect), and the
// Coriolis effect, 2 w times the speed, bends a fall to the east and lifts a body moving east.
struct Equator {
    double g;    // the pull of gravity [m/s^2]
    double felt; // what is left of it on the turning ground
    double w;    // the Earth's turn [rad/s]
    double r;    // from the Earth's centre [m]
};
Equator equatorAt(const VECTOR3 &pos)
{
    const double w = host::flight::EARTH_TURN_RATE, r = length(pos - host::flight::earthCentre());
    const double g = length(host::flight::gravityAt(pos));
    return Equator{g, g - w * w * r, w, r};
}

// Released at rest: the drop is g t^2 / 2 and the speed g t with the felt pull, and the fall drifts
// east by w g t^3 / 3. Over 10 s the change of gravity with height moves the drop by about 2 cm; an
// integrator of first order would miss by half a metre.
TEST_F(Ballistic, FreeFallFollowsTheClosedForm)
{
    ::Vessel &v = create(flyingLines(VACUUM_ALTITUDE, 0, 0, false));
    const VECTOR3 start = v.state.rpos;
    const Equator e = equatorAt(start);
    const double t = 10;
    run(t);
    EXPECT_NEAR(VACUUM_ALTITUDE - data(v).altitude, 0.5 * e.felt * t * t, 0.1);
    EXPECT_NEAR(-data(v).verticalSpeed, e.felt * t, 0.01);
    EXPECT_NEAR(v.state.rpos.x - start.x, e.w * e.g * t * t * t / 3, 0.01); // east
    EXPECT_FALSE(v.state.landed);
    EXPECT_NEAR(length(v.state.vrot), 0.0, 1e-12); // nothing turns it
}

// Thrown east and up: the horizontal motion keeps its speed but for the Coriolis effect of the
// climb and fall, the vertical one is a parabola under the felt pull less the lift of the eastward
// speed. The pull weakens by 2 h / r with the height h gained, which adds a centimetre a second.
TEST_F(Ballistic, ThrownVesselFollowsAParabola)
{
    ::Vessel &v = create(flyingLines(VACUUM_ALTITUDE, 0, 0, false));
    const VECTOR3 start = v.state.rpos, v0 = _V(300, 100, 0);
    v.state.rvel = v0;
    const Equator e = equatorAt(start);
    const double t = 10, down = e.felt - 2 * e.w * v0.x;
    const double climbed = v0.y * t * t / 2 - e.g * t * t * t / 6; // the height's integral over t
    run(t);
    VECTOR3 d = v.state.rpos - start;
    // The curvature of the Earth turns gravity by x / R: about 7 cm here.
    EXPECT_NEAR(d.x, v0.x * t - e.w * (v0.y * t * t - e.g * t * t * t / 3), 0.15);
    EXPECT_NEAR(d.y, v0.y * t - 0.5 * down * t * t, 0.15);
    EXPECT_NEAR(d.z, 0.0, 1e-9);
    EXPECT_NEAR(v.state.rvel.y, v0.y - down * t + 2 * e.g * climbed / e.r, 0.01);
}

// The same throw with a step four times as long ends at the same place: the step is the host's
// option, not part of the physics.
TEST_F(Ballistic, ResultDoesNotDependOnTheHostStep)
{
    VECTOR3 travelled[2];
    const double steps[2] = {STEP, 4 * STEP};
    for (int k = 0; k < 2; k++) {
        ::Vessel &v = create(flyingLines(VACUUM_ALTITUDE, 0, 0, false, sim.mjd()), k ? "B" : "A");
        const VECTOR3 start = v.state.rpos;
        v.state.rvel = _V(300, 100, 0);
        double t0 = sim.simTime();
        while (sim.simTime() - t0 < 10 - 1e-9)
            sim.step(steps[k]);
        travelled[k] = v.state.rpos - start;
        sim.deleteVessel(&v);
    }
    EXPECT_NEAR(travelled[1].x, travelled[0].x, 0.01);
    EXPECT_NEAR(travelled[1].y, travelled[0].y, 0.01);
}

// A ship in a circular orbit 300 km up, from the simulator's lines (those of the packaged crew
// transfer, one ship): it stays at its height, and with no VROT line it keeps its attitude against
// the fixed frame while the Earth turns under it. The line's speed is the circular one to a tenth of
// a millimetre a second; a metre of height and a centimetre a second leave room for rounding only.
TEST_F(Ballistic, ACircularOrbitKeepsItsHeightAndItsAttitude)
{
    sim.setMjd(51982.5);
    ::Vessel &v = create({"STATUS Orbiting Earth", "RPOS 6671010.000 0.000 0.000",
                          "RVEL 0.0000 0.0000 7729.8861", "AROT 0.000 0.000 0.000", "GEAR 0 0.0000"});
    for (int minute = 1; minute <= 10; minute++) {
        run(60);
        SCOPED_TRACE(testing::Message() << minute << " min");
        EXPECT_NEAR(data(v).altitude, 300000, 1);
        VESSELSTATUS status;
        v.iface->GetStatus(status);
        EXPECT_NEAR(length(status.rvel), 7729.8861, 0.01);
        MATRIX3 R;
        v.iface->GetRotationMatrix(R);
        for (int i = 0; i < 9; i++)
            EXPECT_NEAR(R.data[i], i % 4 == 0 ? 1 : 0, 1e-6) << "element " << i;
    }
}

// Without a flight session the host keeps books only: a vessel in flight stays where it is.
class FlightModelSwitch : public testsupport::SimTest
{
};

TEST_F(FlightModelSwitch, VesselsStayPutUntilASessionOpensAndAfterItCloses)
{
    ::Vessel *v = sim.createVessel("R1", "RUDERO", flyingLines(3000, 150, 5, true));
    ASSERT_NE(v, nullptr);
    const VECTOR3 start = v->state.rpos;
    for (int i = 0; i < 40; i++)
        sim.step(STEP);
    EXPECT_EQ(v->state.rpos.x, start.x);
    EXPECT_EQ(v->state.rpos.y, start.y);
    EXPECT_EQ(v->state.rpos.z, start.z);
    {
        host::flight::FlightSession session(sim);
        EXPECT_EQ(host::flight::FlightSession::of(sim), &session);
        for (int i = 0; i < 40; i++)
            sim.step(STEP);
        EXPECT_NEAR(v->state.rpos.z - start.z, 150 * 2.0, 10.0); // two seconds north at 150 m/s
    }
    EXPECT_EQ(host::flight::FlightSession::of(sim), nullptr);
    const VECTOR3 stopped = v->state.rpos;
    sim.step(STEP);
    EXPECT_EQ(v->state.rpos.z, stopped.z);
}

// Landed and flying vessels share one frame: the host stands a landed vessel on its gear as it loads
// it, as the simulator does, so opening a session does not move it.
TEST_F(FlightModelSwitch, LandedVesselKeepsItsPlaceWhenTheSessionOpens)
{
    ::Vessel *v = sim.createVessel("R1", "RUDERO", runwayLines());
    ASSERT_NE(v, nullptr);
    const VECTOR3 placed = v->state.rpos;
    host::flight::FlightSession session(sim);
    sim.step(STEP);
    ASSERT_TRUE(v->state.landed);
    EXPECT_LT(length(v->state.rpos - placed), 1e-6);
    EXPECT_NEAR(host::flight::altitudeOf(placed), host::flight::flightData(*v).altitude, 1e-6);
}

} // namespace
