// MathRoutinesTest.cpp: the math routines a MinGW build uses in place of the C library's (winapi/math)
// round to the double nearest the true value, within one unit in the last place always and exactly
// in all but a few cases in a thousand, against the long double routines; the arguments they leave
// to the library are those it must handle; in a MinGW build every call goes to them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "MathFunctions.h"
#include "host/flight/FlightMath.h"

namespace
{

std::int64_t orderedBits(double d)
{
    std::int64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b < 0 ? std::numeric_limits<std::int64_t>::min() - b : b;
}

// Distance in units in the last place.
std::int64_t ulpsBetween(double a, double b)
{
    std::int64_t d = orderedBits(a) - orderedBits(b);
    return d < 0 ? -d : d;
}

// A fixed sequence of uniform numbers in [0, 1).
struct Sequence {
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    double next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return (double)(state >> 11) * 0x1p-53;
    }
};

struct Sweep {
    const char *name;
    double xLow, xHigh, yLow, yHigh; // arguments drawn from these ranges
    bool (*covered)(double x, double y, double &result);
    long double (*truth)(long double x, long double y);
};

bool sinOf(double x, double, double &r)
{
    double c;
    return winmath::sinCos(x, r, c);
}
bool cosOf(double x, double, double &r)
{
    double s;
    return winmath::sinCos(x, s, r);
}
bool atan2Of(double y, double x, double &r)
{
    return winmath::atan2(y, x, r);
}
bool asinOf(double x, double, double &r)
{
    return winmath::asin(x, r);
}
bool expOf(double x, double, double &r)
{
    return winmath::exp(x, r);
}
bool powOf(double x, double y, double &r)
{
    return winmath::pow(x, y, r);
}

// The ranges of sin and cos keep clear of their zeros away from the origin, where the x87 unit's
// long double routines that MinGW's reference uses lose digits (its pi has 66 bits).
const Sweep SWEEPS[] = {
    {"sin", -3, 3, 0, 0, sinOf, [](long double x, long double) { return sinl(x); }},
    {"sin, past half a turn", 3.3, 6, 0, 0, sinOf, [](long double x, long double) { return sinl(x); }},
    {"sin, small", -0.02, 0.02, 0, 0, sinOf, [](long double x, long double) { return sinl(x); }},
    {"cos", -1.5, 1.5, 0, 0, cosOf, [](long double x, long double) { return cosl(x); }},
    {"cos, past a quarter turn", 1.65, 4.6, 0, 0, cosOf, [](long double x, long double) { return cosl(x); }},
    {"cos, small", -0.02, 0.02, 0, 0, cosOf, [](long double x, long double) { return cosl(x); }},
    {"atan2", -200, 200, -200, 200, atan2Of, [](long double y, long double x) { return atan2l(y, x); }},
    {"atan2, shallow", -1e-3, 1e-3, 50, 300, atan2Of,
     [](long double y, long double x) { return atan2l(y, x); }},
    {"atan2, small angles", 0.5, 15, 100, 120, atan2Of,
     [](long double y, long double x) { return atan2l(y, x); }},
    {"asin", -0.9999, 0.9999, 0, 0, asinOf, [](long double x, long double) { return asinl(x); }},
    {"asin, small", -0.13, 0.13, 0, 0, asinOf, [](long double x, long double) { return asinl(x); }},
    {"exp", -700, 700, 0, 0, expOf, [](long double x, long double) { return expl(x); }},
    {"exp, near zero", -0.1, 0.1, 0, 0, expOf, [](long double x, long double) { return expl(x); }},
    {"pow, the air's layers", 0.6, 1.4, -35, 12, powOf,
     [](long double x, long double y) { return powl(x, y); }},
    {"pow", 1e-3, 1e3, -5, 5, powOf, [](long double x, long double y) { return powl(x, y); }},
};

TEST(MathRoutines, RoundToTheNearestDoubleNearlyAlways)
{
    constexpr int SAMPLES = 20000;
    for (const Sweep &s : SWEEPS) {
        Sequence seq;
        int inexact = 0, uncovered = 0;
        for (int i = 0; i < SAMPLES; i++) {
            double x = s.xLow + (s.xHigh - s.xLow) * seq.next();
            double y = s.yLow + (s.yHigh - s.yLow) * seq.next();
            double r;
            if (!s.covered(x, y, r)) {
                uncovered++;
                continue;
            }
            double nearest = (double)s.truth(x, y);
            std::int64_t ulps = ulpsBetween(r, nearest);
            ASSERT_LE(ulps, 1) << s.name << " of " << x << ", " << y << ": " << r << " against " << nearest;
            inexact += ulps != 0;
        }
        EXPECT_EQ(uncovered, 0) << s.name;
        // The long double reference is itself off by a little now and then, which a few cases in
        // a thousand allow for.
        EXPECT_LE(inexact, SAMPLES / 250) << s.name << ": " << inexact << " not the nearest";
    }
}

// The fused routines compute the same exact products by other instructions, so every answer,
// covered or not, is the plain routines' own, bit for bit.
TEST(MathRoutines, FusedOnesGiveThePlainOnesBits)
{
    if (!winmath::fusedMultiplyAdd()) GTEST_SKIP() << "this processor has no fused multiply-add";
    using Routine = bool (*)(double x, double y, double &result);
    struct Pair {
        const char *name;
        Routine plain, fused;
    };
    const Pair pairs[] = {
        {"sin", sinOf,
         [](double x, double, double &r) {
             double c;
             return winmath::fused::sinCos(x, r, c);
         }},
        {"cos", cosOf,
         [](double x, double, double &r) {
             double s;
             return winmath::fused::sinCos(x, s, r);
         }},
        {"atan2", atan2Of, [](double y, double x, double &r) { return winmath::fused::atan2(y, x, r); }},
        {"asin", asinOf, [](double x, double, double &r) { return winmath::fused::asin(x, r); }},
        {"exp", expOf, [](double x, double, double &r) { return winmath::fused::exp(x, r); }},
        {"pow", powOf, [](double x, double y, double &r) { return winmath::fused::pow(x, y, r); }},
    };
    // Each over a wide spread of magnitudes and signs, the edges of what is covered among them.
    Sequence seq;
    for (const Pair &p : pairs)
        for (int i = 0; i < 100000; i++) {
            double x = std::ldexp(seq.next() - 0.5, (int)(seq.next() * 52) - 40);
            double y = std::ldexp(seq.next() - 0.5, (int)(seq.next() * 52) - 40);
            if (i % 2) x = std::fabs(x) * 4; // pow's bases are positive
            double a = 0, b = 0;
            bool coveredPlain = p.plain(x, y, a), coveredFused = p.fused(x, y, b);
            ASSERT_EQ(coveredPlain, coveredFused) << p.name << " of " << x << ", " << y;
            if (coveredPlain) {
                ASSERT_EQ(orderedBits(a), orderedBits(b))
                    << p.name << " of " << x << ", " << y << ": " << a << " against " << b;
            }
        }
}

TEST(MathRoutines, LeaveToTheLibraryWhatTheyDoNotCover)
{
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        bool (*covered)(double x, double y, double &result);
        double x, y;
    };
    const Case cases[] = {
        {"sin of a huge angle", sinOf, 1e6, 0},
        {"sin of infinity", sinOf, inf, 0},
        {"cos of not a number", cosOf, nan, 0},
        {"atan2 of a zero", atan2Of, 0.0, -1.0},
        {"atan2 towards a zero", atan2Of, 1.0, 0.0},
        {"atan2 of infinity", atan2Of, inf, 1.0},
        {"atan2 of a tiny number", atan2Of, 1e-300, 1.0},
        {"asin of one", asinOf, 1.0, 0},
        {"asin outside its domain", asinOf, 1.5, 0},
        {"exp past overflow", expOf, 710, 0},
        {"exp of not a number", expOf, nan, 0},
        {"pow of a negative number", powOf, -8, 1.0 / 3},
        {"pow of zero", powOf, 0.0, 0.5},
        {"pow to an integer", powOf, 10.0, -3},
        {"pow to overflow", powOf, 1e300, 3.5},
        {"pow to not a number", powOf, 2.0, nan},
    };
    for (const Case &c : cases) {
        double r;
        EXPECT_FALSE(c.covered(c.x, c.y, r)) << c.what;
    }
}

TEST(MathRoutines, TinyArgumentsGiveTheirLeadingTerm)
{
    double s, c, a;
    ASSERT_TRUE(winmath::sinCos(-1e-10, s, c));
    EXPECT_EQ(s, -1e-10);
    EXPECT_EQ(c, 1.0);
    ASSERT_TRUE(winmath::sinCos(0.0, s, c));
    EXPECT_EQ(s, 0.0);
    ASSERT_TRUE(winmath::asin(3e-9, a));
    EXPECT_EQ(a, 3e-9);
}

#ifdef __MINGW32__
// The linker sends the C library's names here, and the library's own answers come back for the rest.
TEST(MathRoutines, MingwCallsGoToThem)
{
    volatile double x = 0.7, y = -1.3, p = 5.2559;
    double s, c, r;
    winmath::sinCos(x, s, c);
    EXPECT_EQ(std::sin(x), s);
    EXPECT_EQ(std::cos(x), c);
    winmath::atan2(x, y, r);
    EXPECT_EQ(std::atan2(x, y), r);
    winmath::asin(x, r);
    EXPECT_EQ(std::asin(x), r);
    winmath::exp(y, r);
    EXPECT_EQ(std::exp(y), r);
    winmath::pow(x, p, r);
    EXPECT_EQ(std::pow(x, p), r);

    volatile double zero = 0.0, minusOne = -1.0, big = 1e6;
    EXPECT_EQ(std::atan2(zero, minusOne), 3.141592653589793);
    EXPECT_EQ(std::pow(big, 2.0), 1e12);
    EXPECT_LE(std::fabs(std::sin(big)), 1.0);
}

// The flight model's register calls answer exactly as the C library's names do, for what the
// routines cover and, through the library, for the rest: argument order, the halves of sincos,
// the fallback.
TEST(MathRoutines, FlightModelsRegisterCallsAnswerAsTheLibraryNames)
{
    namespace math = host::flight::math;
    const double inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    const double pairs[][2] = {{0.7, -1.3},     {-2.5, 0.01}, {3e-5, 4.0},  {1e6, 2.0},
                               {0.0, -1.0},     {1.0, 0.0},   {inf, 1.0},   {nan, 0.5},
                               {-8.0, 1.0 / 3}, {0.05, -0.1}, {1e300, 3.5}, {710.0, 2.0}};
    // Not-a-number's sign and payload are the library's business, and its sincos and cos differ.
    auto same = [](double got, double want) {
        return std::isnan(want) ? std::isnan(got) : orderedBits(got) == orderedBits(want);
    };
    for (const auto &p : pairs) {
        volatile double x = p[0], y = p[1];
        double s, c;
        math::sinCos(x, s, c);
        EXPECT_TRUE(same(s, std::sin(x))) << "sin of " << x;
        EXPECT_TRUE(same(c, std::cos(x))) << "cos of " << x;
        EXPECT_TRUE(same(math::atan2(x, y), std::atan2(x, y))) << "atan2 of " << x << ", " << y;
        EXPECT_TRUE(same(math::asin(y), std::asin(y))) << "asin of " << y;
        EXPECT_TRUE(same(math::exp(x), std::exp(x))) << "exp of " << x;
        EXPECT_TRUE(same(math::pow(x, y), std::pow(x, y))) << "pow of " << x << ", " << y;
    }
}
#endif

} // namespace
