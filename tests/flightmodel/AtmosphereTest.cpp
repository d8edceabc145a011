// The standard atmosphere against its published table, and Isp and mass flow of single thrusters.
#include <gtest/gtest.h>

#include "host/flight/Atmosphere.h"
#include "host/flight/Propulsion.h"

using host::flight::airAt;

namespace
{

// Feeds bare altitudes to airAt and hand-built thrusters to ispAt, thrustAt and massFlowOf, with
// no simulator or vessel running. Two constant tables drive the main checks row by row, and the
// other tests cover limits: the edge of the air, heights below ground, smoothness between layers,
// a missing tank, a zero Isp. The tests share nothing but those tables, so their order does not
// matter.
struct AirRow {
    double altitude, temperature, pressure, density;
};
// The standard atmosphere at geometric altitudes, across every layer up to the mesosphere.
const AirRow STANDARD_AIR[] = {
    {0, 288.15, 101325.0, 1.2250},      {5000, 255.68, 54048.0, 0.73643},
    {11000, 216.77, 22700.0, 0.36480},  {20000, 216.65, 5529.3, 0.088910},
    {32000, 228.49, 889.06, 0.013555},  {50000, 270.65, 79.779, 0.0010269},
    {60000, 247.02, 21.958, 3.0968e-4}, {80000, 198.64, 1.0524, 1.8458e-5},
};

TEST(Atmosphere, MatchesTheStandardTableInEveryLayer)
{
    for (const AirRow &r : STANDARD_AIR) {
        SCOPED_TRACE(r.altitude);
        host::flight::AirState a = airAt(r.altitude);
        EXPECT_NEAR(a.temperature, r.temperature, 0.1);
        // The tolerance is relative because pressure falls from 101325 to about 1 Pa over the
        // table: 0.2 % allows 203 Pa at sea level but only 0.002 Pa at 80 km.
        EXPECT_NEAR(a.pressure, r.pressure, 2e-3 * r.pressure);
        EXPECT_NEAR(a.density, r.density, 2e-3 * r.density);
    }
    EXPECT_NEAR(airAt(0).speedOfSound, 340.29, 0.05);
    EXPECT_NEAR(airAt(11000).speedOfSound, 295.15, 0.2);
}

TEST(Atmosphere, VacuumAboveTheTopAndSurfaceAirBelowTheGround)
{
    // The top itself already counts as vacuum, with density and pressure exactly zero; 100 m lower
    // there must still be air.
    for (double alt : {host::flight::ATMOSPHERE_TOP, 100000.0, 4e8}) {
        EXPECT_EQ(airAt(alt).density, 0.0) << alt;
        EXPECT_EQ(airAt(alt).pressure, 0.0) << alt;
        EXPECT_GT(airAt(alt).speedOfSound, 0.0) << alt; // Mach stays defined
    }
    EXPECT_GT(airAt(host::flight::ATMOSPHERE_TOP - 100).density, 0.0);
    EXPECT_EQ(airAt(-50).density, airAt(0).density);
}

TEST(Atmosphere, DensityFallsSteadilyWithHeight)
{
    double last = airAt(0).density;
    for (double alt = 250; alt < host::flight::ATMOSPHERE_TOP; alt += 250) {
        double d = airAt(alt).density;
        ASSERT_LT(d, last) << alt;
        ASSERT_GT(d, 0.85 * last) << alt; // no jump at a layer's boundary
        last = d;
    }
}

struct IspCase {
    const char *what;
    double ispRef, pressure, efficiency, level;
    double isp, thrust, flow; // expected: [m/s], [N], [kg/s]
};
// A 1000 N thruster with a vacuum Isp of 3000 m/s.
const IspCase ISP_CASES[] = {
    {"vacuum", 2000, 0, 1, 1, 3000, 1000, 1000.0 / 3000},
    {"at the reference pressure", 2000, 1e5, 1, 1, 2000, 2000.0 / 3, 1000.0 / 3000},
    {"half way", 2000, 5e4, 1, 1, 2500, 2500.0 / 3, 1000.0 / 3000},
    {"no Isp at reference pressure: the same everywhere", 0, 1e5, 1, 1, 3000, 1000, 1000.0 / 3000},
    {"far above the reference pressure: no Isp left", 2000, 1e6, 1, 1, 0, 0, 1000.0 / 3000},
    {"half efficient propellant burns twice as fast", 0, 0, 0.5, 1, 3000, 1000, 2000.0 / 3000},
    {"quarter level", 0, 0, 1, 0.25, 3000, 250, 250.0 / 3000},
    {"level out of range counts as full", 0, 0, 1, 7, 3000, 1000, 1000.0 / 3000},
};

TEST(Propulsion, IspThrustAndMassFlowFollowLevelPressureAndEfficiency)
{
    for (const IspCase &c : ISP_CASES) {
        SCOPED_TRACE(c.what);
        host::Propellant p{100, 100, c.efficiency};
        host::Thruster th{_V(0, 0, 0), _V(0, 0, 1), 1000, &p, 3000, c.ispRef, 1e5, c.level};
        EXPECT_NEAR(host::flight::ispAt(th, c.pressure), c.isp, 1e-9);
        EXPECT_NEAR(host::flight::thrustAt(th, c.pressure), c.thrust, 1e-9);
        // Flow takes no pressure: it stays at 1/3 kg/s even where no thrust is left.
        EXPECT_NEAR(host::flight::massFlowOf(th), c.flow, 1e-12);
    }
}

TEST(Propulsion, NoThrustWithoutPropellantResourceOrIsp)
{
    host::Propellant p{100, 100, 1};
    host::Thruster noTank{_V(0, 0, 0), _V(0, 0, 1), 1000, nullptr, 3000, 0, 1e5, 1};
    // Thrust over a zero Isp has no finite value, so the flow must be exactly zero instead.
    host::Thruster noIsp{_V(0, 0, 0), _V(0, 0, 1), 1000, &p, 0, 0, 1e5, 1};
    for (const host::Thruster *th : {&noTank, &noIsp}) {
        EXPECT_EQ(host::flight::thrustAt(*th, 0), 0.0);
        EXPECT_EQ(host::flight::massFlowOf(*th), 0.0);
    }
}

} // namespace
