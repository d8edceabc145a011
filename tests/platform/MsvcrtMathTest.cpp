// MsvcrtMathTest.cpp: a Windows test build computes its maths as the pilot's module does, with
// msvcrt.dll's routines, not with MinGW's own (which answer on the x87 unit, with results of their
// own). A sine and a cosine of one angle are computed together here, where the compiler would
// otherwise merge them into MinGW's sincos.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>

namespace
{

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Angles, ratios and powers of every size the flight model meets, and awkward ones.
const double ARGUMENTS[] = {0.0,
                            1e-300,
                            1e-8,
                            0.1,
                            0.5,
                            0.7853981633974483,
                            1.0,
                            1.5707963267948966,
                            2.0,
                            3.0,
                            3.141592653589793,
                            10.0,
                            100.0,
                            12345.678,
                            1e6,
                            -0.3,
                            -2.5,
                            -1e5};

TEST(MsvcrtMath, TheBuildsRoutinesAreMsvcrtsOwn)
{
    HMODULE crt = GetModuleHandleA("msvcrt.dll");
    ASSERT_NE(crt, nullptr);
    typedef double (*One)(double);
    typedef double (*Two)(double, double);
    // Through void (*)(void), the one function type any other may be cast from and to.
    One crtSin = (One)(void (*)(void))GetProcAddress(crt, "sin");
    One crtCos = (One)(void (*)(void))GetProcAddress(crt, "cos");
    One crtAsin = (One)(void (*)(void))GetProcAddress(crt, "asin");
    One crtExp = (One)(void (*)(void))GetProcAddress(crt, "exp");
    Two crtAtan2 = (Two)(void (*)(void))GetProcAddress(crt, "atan2");
    Two crtPow = (Two)(void (*)(void))GetProcAddress(crt, "pow");
    ASSERT_TRUE(crtSin && crtCos && crtAsin && crtExp && crtAtan2 && crtPow);

    for (double x : ARGUMENTS) {
        volatile double in = x; // computed at run time, not folded by the compiler
        const double s = std::sin(in), c = std::cos(in);
        EXPECT_TRUE(sameBits(s, crtSin(x))) << "sin " << x;
        EXPECT_TRUE(sameBits(c, crtCos(x))) << "cos " << x;
        const double ratio = std::fmod(x, 1.0);
        EXPECT_TRUE(sameBits(std::asin(ratio), crtAsin(ratio))) << "asin " << ratio;
        EXPECT_TRUE(sameBits(std::exp(-std::fabs(x) / 1e4), crtExp(-std::fabs(x) / 1e4))) << "exp " << x;
        EXPECT_TRUE(sameBits(std::atan2(in, 0.75), crtAtan2(x, 0.75))) << "atan2 " << x;
        EXPECT_TRUE(
            sameBits(std::pow(1.0 + std::fabs(x) / 1e6, 5.25588), crtPow(1.0 + std::fabs(x) / 1e6, 5.25588)))
            << "pow " << x;
    }
}

} // namespace
