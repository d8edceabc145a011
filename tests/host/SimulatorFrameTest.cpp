// SimulatorFrameTest.cpp: the simulator's frame against states the simulator flew: where a saved
// state's RPOS and AROT put the ship, and the lines of the powered-climb start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "host/FlyingState.h"
#include "host/flight/Earth.h"
#include "host/src/SimulatorFrame.h"

namespace
{

using host::flight::Horizon;

// Heading, pitch and bank [deg] of a host attitude at a host position, as the simulator defines them.
VECTOR3 headingPitchBank(const VECTOR3 &pos, const MATRIX3 &R)
{
    const Horizon h = host::flight::horizonAt(pos);
    const VECTOR3 r = _V(R.m11, R.m21, R.m31), u = _V(R.m12, R.m22, R.m32), f = _V(R.m13, R.m23, R.m33);
    double heading = atan2(dotp(f, h.east), dotp(f, h.north)) * DEG;
    if (heading < 0) heading += 360;
    return _V(heading, asin(dotp(f, h.up)) * DEG, atan2(dotp(h.up, r), dotp(h.up, u)) * DEG);
}

VECTOR3 numbers(const std::string &line, const char *key)
{
    VECTOR3 v = _V(0, 0, 0);
    char k[16] = {0};
    EXPECT_EQ(sscanf(line.c_str(), "%15s %lf %lf %lf", k, &v.x, &v.y, &v.z), 4) << line;
    EXPECT_STREQ(k, key);
    return v;
}

void expectNear(const VECTOR3 &got, const VECTOR3 &want, double tolerance, const char *what)
{
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

// The powered-climb trace 10.1 s in, saved by the simulator: its RPOS and AROT lines, and where the
// simulator's own probe found the ship at that instant.
TEST(SimulatorFrame, ASavedStateLiesWhereTheSimulatorHadIt)
{
    const double mjd = 51982.5001168981;
    const host::SimulatorFrame frame(mjd);
    const VECTOR3 pos = frame.hostPosition(_V(117533.984, 5024136.833, -3917141.957));
    double lon, lat, alt;
    host::flight::globalToGeographic(pos, lon, lat, alt);
    EXPECT_NEAR(lat * DEG, 28.613247447, 2e-8); // 2 mm
    EXPECT_NEAR(lon * DEG, -80.682586779, 3e-8);
    EXPECT_NEAR(alt, 784.5877, 1e-3);
    const MATRIX3 R = frame.hostRotation(host::simulatorRotation(_V(27.962, 0.703, 0.911) * RAD));
    expectNear(headingPitchBank(pos, R), _V(0.0413, -9.9911, 0.0384), 2e-4, "heading, pitch, bank");
    // Its velocity against the ground: the Earth's turn taken out, north-going and sinking.
    const VECTOR3 v =
        frame.hostVelocity(_V(117533.984, 5024136.833, -3917141.957), _V(405.0320, 89.6373, 201.4753));
    const Horizon h = host::flight::horizonAt(pos);
    EXPECT_NEAR(dotp(v, h.east), 0, 0.5);
    EXPECT_GT(dotp(v, h.north), 150);
    EXPECT_LT(dotp(v, h.up), -30);
}

// The start of the powered climb: 1000 m over the runway threshold, 150 m/s north, level; the
// simulator's lines of it, placed to the millimetre, the velocity and attitude found by its
// recorder to 0.3 mm/s and 0.0001 degrees.
TEST(SimulatorFrame, ThePoweredClimbStartGivesTheSimulatorsLines)
{
    host::FlyingState st;
    st.longitude = -80.6825940;
    st.latitude = 28.5969240;
    st.altitude = 1000;
    st.north = 150;
    const std::vector<std::string> lines = host::flyingStateLines(st, 51982.5);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "STATUS Orbiting Earth");
    expectNear(numbers(lines[1], "RPOS"), _V(113435.645, 5023224.239, -3918783.235), 1e-3, "RPOS");
    expectNear(numbers(lines[2], "RVEL"), _V(406.4511, 88.9567, 125.7936), 5e-4, "RVEL");
    expectNear(numbers(lines[3], "AROT"), _V(37.968704, 0.548549, 1.020090), 2e-4, "AROT");
    // At rest against the ground it turns with the Earth: 360 degrees a sidereal day about the
    // north pole's direction, here forward and up: the nose turns left (+y) and the right wing goes
    // down (+z) as the ground carries the ship east. The simulator writes no VROT this small.
    const VECTOR3 w = numbers(lines[4], "VROT");
    const double day = 360.0 / 86164.10132;
    EXPECT_NEAR(w.x, 0, 1e-9);
    EXPECT_NEAR(w.y, day * sin(28.5969240 * RAD), 1e-9);
    EXPECT_NEAR(w.z, day * cos(28.5969240 * RAD), 1e-9);
}

// The date turns the Earth: the same ground state a sidereal hour later lies 15.04 degrees further east
// in the fixed frame, at the same height above the centre.
TEST(SimulatorFrame, TheEarthTurnsEastOnceASiderealDay)
{
    const VECTOR3 pos = host::flight::geographicToGlobal(0.3, 0.5, 100);
    const double mjd = 51982.5, hour = 86164.10132 / 24 / 86400;
    const VECTOR3 a = host::SimulatorFrame(mjd).position(pos),
                  b = host::SimulatorFrame(mjd + hour).position(pos);
    EXPECT_NEAR(length(a), 6371110, 1e-6);
    EXPECT_NEAR(length(b), 6371110, 1e-6);
    const VECTOR3 pole = mul(host::flight::earthAxes(mjd), _V(0, 1, 0));
    EXPECT_NEAR(dotp(a, pole), dotp(b, pole), 0.1); // about the pole, which the precession moves by cm
    const VECTOR3 ea = a - pole * dotp(a, pole), eb = b - pole * dotp(b, pole);
    EXPECT_NEAR(acos(dotp(ea, eb) / (length(ea) * length(eb))) * DEG, 15.0, 1e-4);
    // Eastward: from a towards the motion the surface has there.
    const VECTOR3 va = host::SimulatorFrame(mjd).velocity(pos, _V(0, 0, 0));
    EXPECT_GT(dotp(eb - ea, va), 0);
    EXPECT_NEAR(length(va), 2 * PI / 86164.10132 * length(ea), 1e-6);
}

} // namespace
