// DefaultTouchdownTest.cpp: a vessel whose module and class config set no touchdown points stands on
// the three the simulator gives every vessel.
#include <gtest/gtest.h>

#include "ProbeTest.h"
#include "host/flight/FlightSession.h"

namespace
{

// The simulator's own figures for such a vessel, parked and reloaded: the points (0, -2, 10),
// (-3, -2, -5) and (3, -2, -5) whatever its size, its centre of gravity saved 2.000 m over the
// ground, and a dropped one coming to rest there too, on springs that sink it by millimetres.
TEST_F(ProbeTest, AVesselWithoutTouchdownPointsStandsTwoMetresUp)
{
    host::flight::FlightSession session(sim);
    loadScenario(
        probeScenario("P1:HostProbe\n  STATUS Landed Earth\n  POS -80.68 28.59\n  HEADING 0\nEND\n"));
    VECTOR3 p[3];
    vessel("P1").iface->GetTouchdownPoints(p[0], p[1], p[2]);
    const VECTOR3 expected[3] = {_V(0, -2, 10), _V(-3, -2, -5), _V(3, -2, -5)};
    for (int i = 0; i < 3; i++)
        for (int a = 0; a < 3; a++)
            EXPECT_EQ(p[i].data[a], expected[i].data[a]) << "point " << i << " axis " << a;
    for (int i = 0; i < 20; i++)
        sim.step(0.05);
    bool saved = false;
    for (const std::string &l : sim.vesselLines(vessel("P1")))
        if (l.compare(0, 4, "ALT ") == 0) {
            saved = true;
            EXPECT_NEAR(std::stod(l.substr(4)), 2.0, 0.005) << l;
        }
    EXPECT_TRUE(saved);
}

} // namespace
