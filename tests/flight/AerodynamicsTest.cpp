// The wing and fin coefficient functions against the airframe's tables and the host's drag helpers.
#include "flight/Aerodynamics.h"

#include "../support/CaseName.h"

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <cmath>
#include <vector>

#include <ostream>
#include <string>

namespace
{

struct Coefficients {
    double cl, cm, cd;
};

Coefficients wing(double aoaDeg, double mach = 0.5)
{
    Coefficients c;
    wingCoefficients(nullptr, aoaDeg * RAD, mach, 1e7, nullptr, &c.cl, &c.cm, &c.cd);
    return c;
}

Coefficients side(double betaDeg, double mach = 0.5)
{
    Coefficients c;
    sideCoefficients(nullptr, betaDeg * RAD, mach, 1e7, nullptr, &c.cl, &c.cm, &c.cd);
    return c;
}

// The host's drag helpers as the simulator documents them.
double inducedDrag(double cl, double A, double e)
{
    return cl * cl / (PI * A * e);
}

// The airframe's rows as the wind-tunnel table gives them, written out here rather than taken from
// the module: angle [deg], lift, moment.
struct WingRow {
    double angleDeg, cl, cm;
};
constexpr WingRow WING_TABLE[] = {
    {-180, -0.131, -0.015}, {-165, -0.665, -0.008}, {-150, -0.1, -0.018},  {-135, -0.032, -0.027},
    {-120, -0.015, -0.03},  {-105, -0.011, -0.033}, {-90, -0.009, -0.031}, {-75, -0.009, -0.025},
    {-60, -0.011, -0.017},  {-45, -0.02, -0.011},   {-30, -0.05, -0.005},  {-25, -0.08, 0},
    {-20, -0.13, 0.03},     {-15, -0.24, 0.003},    {-10, -0.4, 0.001},    {-5, -0.32, 0},
    {0, -0.13, 0},          {5, 0.56, -0.001},      {10, 0.82, -0.004},    {15, 0.54, -0.008},
    {20, 0.26, -0.011},     {25, 0.14, -0.014},     {30, 0.081, -0.018},   {60, 0.013, -0.03},
    {90, 0.008, -0.031},    {120, 0.013, -0.017},   {150, 0.062, -0.005},  {165, 0.295, -0.003},
    {180, -0.132, -0.015},
};
struct SideRow {
    double angleDeg, cl;
};
constexpr SideRow SIDE_TABLE[] = {{-180, 0}, {-135, 0.3}, {-90, 0},    {-45, -0.3},
                                  {45, 0.3}, {90, 0},     {135, -0.3}, {180, 0}};

// Every row, read where the function lands exactly on it: the wing one degree above the row's angle
// (its table is read one degree below the angle of attack), the fin at the angle itself. The wing's
// last row lies beyond +180 degrees that way, so it is read at +180, 14/15 of the way from 165.
TEST(WingLift, EveryRowOfBothColumnsIsReadAsTheTableGivesIt)
{
    constexpr int rows = sizeof(WING_TABLE) / sizeof(WING_TABLE[0]);
    static_assert(rows == 29, "the wing table has 29 rows");
    for (int r = 0; r < rows - 1; r++) {
        const WingRow &row = WING_TABLE[r];
        const Coefficients c = wing(row.angleDeg + 1);
        EXPECT_NEAR(c.cl, row.cl, 1e-9) << "wing lift of the row at " << row.angleDeg << " deg";
        EXPECT_NEAR(c.cm, row.cm, 1e-9) << "wing moment of the row at " << row.angleDeg << " deg";
    }
    const WingRow &before = WING_TABLE[rows - 2], &last = WING_TABLE[rows - 1];
    const Coefficients end = wing(180);
    EXPECT_NEAR(end.cl, before.cl + (last.cl - before.cl) * 14 / 15, 1e-9)
        << "wing lift of the row at " << last.angleDeg << " deg";
    EXPECT_NEAR(end.cm, before.cm + (last.cm - before.cm) * 14 / 15, 1e-9)
        << "wing moment of the row at " << last.angleDeg << " deg";
}

TEST(SideLift, EveryRowIsReadAsTheTableGivesIt)
{
    for (const SideRow &row : SIDE_TABLE) {
        const Coefficients c = side(row.angleDeg);
        EXPECT_NEAR(c.cl, row.cl, 1e-9) << "side lift of the row at " << row.angleDeg << " deg";
        EXPECT_EQ(c.cm, 0.0) << "side moment at " << row.angleDeg << " deg";
    }
}

// A case's name from its angle: "minus164deg", "22p5deg".
std::string angleName(double deg)
{
    return testsupport::numberName(deg) + "deg";
}

struct LiftCase {
    double angleDeg;
    double cl;
    double cm;
};

void PrintTo(const LiftCase &c, std::ostream *os)
{
    *os << "aoa " << c.angleDeg << " deg: lift " << c.cl << ", moment " << c.cm;
}

class WingLift : public testing::TestWithParam<LiftCase>
{
};

// The table is read one degree below the angle of attack; beyond -180 the first segment extrapolates.
INSTANTIATE_TEST_SUITE_P(
    Rows, WingLift,
    testing::Values(LiftCase{0, -0.32 + 0.8 * 0.19, 0}, // between the -5 and 0 rows
                    LiftCase{1, -0.13, 0},              // exactly the 0 row
                    LiftCase{11, 0.82, -0.004},         // the highest lift
                    LiftCase{6, 0.56, -0.001},          // a row ends its segment
                    LiftCase{-19, -0.13, 0.03},         // the moment is 0.03, not 0.003
                    LiftCase{-164, -0.665, -0.008},     // -0.665 at -165
                    LiftCase{-180, -0.131 + 0.534 / 15, -0.015 - 0.007 / 15},
                    LiftCase{180, 0.295 + (-0.427) * 14.0 / 15, -0.003 - 0.012 * 14.0 / 15}),
    [](const testing::TestParamInfo<LiftCase> &info) { return angleName(info.param.angleDeg); });

TEST_P(WingLift, InterpolatesTheRowsOneDegreeBelow)
{
    const Coefficients c = wing(GetParam().angleDeg);
    EXPECT_NEAR(c.cl, GetParam().cl, 1e-9);
    EXPECT_NEAR(c.cm, GetParam().cm, 1e-9);
}

TEST(WingLift, IsNotContinuousAcrossTheEnds)
{
    EXPECT_NEAR(wing(-180).cl, -0.0954, 5e-5);
    EXPECT_NEAR(wing(180).cl, -0.1035, 5e-5);
}

TEST(WingLift, PeaksAtElevenDegrees)
{
    const double peak = wing(11).cl;
    for (double aoa = -179.5; aoa < 180; aoa += 0.5) {
        if (aoa == 11) continue;
        EXPECT_LT(wing(aoa).cl, peak) << "aoa " << aoa;
    }
}

TEST(WingDrag, AddsProfileInducedAndWaveTerms)
{
    // No wave drag below Mach 0.75, half the peak at 0.875, the peak 0.04 between 1.0 and 1.1.
    for (double aoa : {1.0, 0.0, 11.0, -45.0, 120.0}) {
        const double x = (aoa - 1) * RAD;
        const Coefficients subsonic = wing(aoa, 0.5);
        EXPECT_NEAR(subsonic.cd, 0.015 + 0.4 * sin(x) * sin(x) + inducedDrag(subsonic.cl, 1.5, 0.7), 1e-12)
            << "aoa " << aoa;
        EXPECT_NEAR(wing(aoa, 0.875).cd - subsonic.cd, 0.02, 1e-12) << "aoa " << aoa;
        EXPECT_NEAR(wing(aoa, 1.05).cd - subsonic.cd, 0.04, 1e-12) << "aoa " << aoa;
    }
}

struct SideCase {
    double betaDeg;
    double cl;
};

void PrintTo(const SideCase &c, std::ostream *os)
{
    *os << "beta " << c.betaDeg << " deg: lift " << c.cl;
}

class SideLift : public testing::TestWithParam<SideCase>
{
};

INSTANTIATE_TEST_SUITE_P(Rows, SideLift,
                         testing::Values(SideCase{0, 0}, SideCase{45, 0.3}, SideCase{-45, -0.3},
                                         SideCase{90, 0}, SideCase{-90, 0}, SideCase{22.5, 0.15},
                                         SideCase{135, -0.3}, SideCase{-135, 0.3}, SideCase{180, 0},
                                         SideCase{-180, 0}, SideCase{-157.5, 0.15}),
                         [](const testing::TestParamInfo<SideCase> &info) {
                             return angleName(info.param.betaDeg);
                         });

TEST_P(SideLift, InterpolatesTheRowsWithoutShift)
{
    const Coefficients c = side(GetParam().betaDeg);
    EXPECT_NEAR(c.cl, GetParam().cl, 1e-9);
    EXPECT_EQ(c.cm, 0.0);
}

TEST(SideDrag, HasNoSineTermAndAnEfficiencyOf0_6)
{
    for (double beta : {0.0, 30.0, -45.0, 100.0}) {
        const Coefficients subsonic = side(beta, 0.5);
        EXPECT_NEAR(subsonic.cd, 0.015 + inducedDrag(subsonic.cl, 1.5, 0.6), 1e-12) << "beta " << beta;
        EXPECT_NEAR(side(beta, 0.875).cd - subsonic.cd, 0.02, 1e-12) << "beta " << beta;
        EXPECT_NEAR(side(beta, 1.05).cd - subsonic.cd, 0.04, 1e-12) << "beta " << beta;
    }
}

// The plain way to the segment both functions interpolate in: the first whose upper end is not
// below x, the outermost ones beyond the ends.
int forwardSearch(const double *radians, int rows, double x)
{
    for (int i = 0; i < rows - 2; i++)
        if (x <= radians[i + 1]) return i;
    return rows - 2;
}

// Lift and moment as the forward search gives them, computed as the functions compute them.
void searchedWing(double aoa, double &cl, double &cm)
{
    double r[aero::WING_ROWS];
    for (int i = 0; i < aero::WING_ROWS; i++)
        r[i] = aero::WING_AOA[i] * RAD;
    const double x = aoa - aero::WING_AOA_OFFSET;
    const int i = forwardSearch(r, aero::WING_ROWS, x);
    const double t = (x - r[i]) / (r[i + 1] - r[i]);
    cl = aero::WING_CL[i] + t * (aero::WING_CL[i + 1] - aero::WING_CL[i]);
    cm = aero::WING_CM[i] + t * (aero::WING_CM[i + 1] - aero::WING_CM[i]);
}

double searchedSide(double beta)
{
    double r[aero::SIDE_ROWS];
    for (int i = 0; i < aero::SIDE_ROWS; i++)
        r[i] = aero::SIDE_BETA[i] * RAD;
    const int i = forwardSearch(r, aero::SIDE_ROWS, beta);
    return aero::SIDE_CL[i] + (aero::SIDE_CL[i + 1] - aero::SIDE_CL[i]) * (beta - r[i]) / (r[i + 1] - r[i]);
}

bool sameBits(double a, double b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// A dense sweep of the whole circle and a little beyond, every row (and, for the wing, every row
// one degree up, where its shifted table has them) and the doubles just either side of each.
std::vector<double> sweepAngles()
{
    std::vector<double> a;
    const int n = 200000;
    for (int i = 0; i <= n; i++)
        a.push_back(-PI - 0.05 + (2 * PI + 0.1) * i / n);
    std::vector<double> rows;
    for (double deg : aero::WING_AOA) {
        rows.push_back(deg * RAD);
        rows.push_back(deg * RAD + aero::WING_AOA_OFFSET);
    }
    for (double deg : aero::SIDE_BETA)
        rows.push_back(deg * RAD);
    for (double r : rows) {
        a.push_back(r);
        a.push_back(std::nextafter(r, -10.0));
        a.push_back(std::nextafter(r, 10.0));
    }
    a.push_back(INFINITY);
    a.push_back(-INFINITY);
    return a;
}

// The wing finds its segment through a grid, the fin by the search: both must give the forward search's
// results to the bit at every angle.
TEST(CoefficientSegments, GiveTheForwardSearchResultsToTheBit)
{
    int wingDiffer = 0, sideDiffer = 0;
    for (double x : sweepAngles()) {
        double cl, cm, cd, searchedCl, searchedCm;
        wingCoefficients(nullptr, x, 0.5, 1e7, nullptr, &cl, &cm, &cd);
        searchedWing(x, searchedCl, searchedCm);
        if (!sameBits(cl, searchedCl) || !sameBits(cm, searchedCm)) {
            if (++wingDiffer < 5) ADD_FAILURE() << "wing at " << x << " rad";
        }
        sideCoefficients(nullptr, x, 0.5, 1e7, nullptr, &cl, &cm, &cd);
        if (!sameBits(cl, searchedSide(x))) {
            if (++sideDiffer < 5) ADD_FAILURE() << "fin at " << x << " rad";
        }
    }
    EXPECT_EQ(wingDiffer, 0);
    EXPECT_EQ(sideDiffer, 0);

    double cl, cm, cd;
    wingCoefficients(nullptr, NAN, 0.5, 1e7, nullptr, &cl, &cm, &cd);
    EXPECT_TRUE(std::isnan(cl));
}

// The radian tables are filled on the first call and then only read: a value planted in the
// filled table must survive later calls (a refill would overwrite it).
TEST(RadianTables, AreFilledOnceAndThenShared)
{
    wing(0);
    side(0);
    ASSERT_TRUE(aero::wingAoaRadiansFilled);
    ASSERT_TRUE(aero::sideBetaRadiansFilled);
    for (int i = 0; i < aero::WING_ROWS; i++)
        EXPECT_DOUBLE_EQ(aero::wingAoaRadians[i], aero::WING_AOA[i] * RAD);
    for (int i = 0; i < aero::SIDE_ROWS; i++)
        EXPECT_DOUBLE_EQ(aero::sideBetaRadians[i], aero::SIDE_BETA[i] * RAD);

    const double wingRow = aero::wingAoaRadians[16];
    const double sideRow = aero::sideBetaRadians[4];
    aero::wingAoaRadians[16] = -7 * RAD; // moves the 0 degree row to -7 degrees
    aero::sideBetaRadians[4] = 60 * RAD; // moves the 45 degree row to 60 degrees
    const double plantedWing = wing(1).cl;
    const double plantedSide = side(45).cl;
    aero::wingAoaRadians[16] = wingRow;
    aero::sideBetaRadians[4] = sideRow;

    EXPECT_NEAR(plantedWing, -0.13 + (0.56 + 0.13) * 7.0 / 12, 1e-9);
    EXPECT_NEAR(plantedSide, -0.3 + 0.6 * 90.0 / 105, 1e-9);
}

} // namespace
