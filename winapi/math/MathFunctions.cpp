// MathFunctions.cpp: the functions, each through a table of exact steps and a short series, with
// the leading terms carried to twice a double's precision, so that the answer is rounded once,
// almost always to the double nearest the true value.
#include "MathFunctions.h"

#include <cstdint>
#include <cstring>

#include <emmintrin.h>

#include "MathTables.h"

namespace winmath
{

// Compiled twice: as it stands, and for processors with fused multiply-add (see CMakeLists.txt).
#ifdef __FMA__
namespace fused
#else
namespace plain
#endif
{

namespace
{

// Inlined whatever the compiler's estimate: a 32-bit build passes and returns the double pairs in
// memory, and reading them back as they were just written stalls far longer than the sums take.
#define INLINE inline __attribute__((always_inline))

double magnitude(double x)
{
    return x < 0 ? -x : x;
}

// The integer nearest x, |x| < 2^51, by SSE2 arithmetic alone: a 32-bit build converts to a 64-bit
// integer through the x87 unit, switching its rounding mode, which costs more than the whole function.
double nearestInteger(double x)
{
    constexpr double SHIFT = 0x1.8p52;
    return (x + SHIFT) - SHIFT;
}

// atan t for 1/128 <= t < 1/8 from its series, t (1 + c1 t^2 + c2 t^4 + t^6 (c3 + ...)), as
// asinSmall below: the first two terms to twice a double's precision, the rest, below 2^-17 of t,
// in doubles, the next one left out below 2^-76 of t. A small angle, as level flight's angle of
// attack, needs no second division this way.
INLINE DoubleDouble atanSmall(DoubleDouble t)
{
    DoubleDouble z = twoProduct(t.hi, t.hi);
    z.lo += 2 * t.hi * t.lo;
    DoubleDouble a1 = twoProduct(z.hi, ATAN_C1.hi);
    a1.lo += z.hi * ATAN_C1.lo + z.lo * ATAN_C1.hi;
    DoubleDouble z2 = twoProduct(z.hi, z.hi);
    z2.lo += 2 * z.hi * z.lo;
    DoubleDouble a2 = twoProduct(z2.hi, ATAN_C2.hi);
    a2.lo += z2.hi * ATAN_C2.lo + z2.lo * ATAN_C2.hi;
    double w = z.hi, w2 = w * w, w4 = w2 * w2; // in pairs of terms, as in expOf
    double rest =
        ((-1.0 / 7 + w * (1.0 / 9)) + w2 * (-1.0 / 11 + w * (1.0 / 13))) +
        w4 * (((-1.0 / 15 + w * (1.0 / 17)) + w2 * (-1.0 / 19 + w * (1.0 / 21))) + w4 * (-1.0 / 23));
    DoubleDouble p = quickTwoSum(a1.hi, a2.hi);
    p.lo += a1.lo + a2.lo + w * w2 * rest;
    DoubleDouble m = twoProduct(t.hi, p.hi);
    m.lo += t.hi * p.lo + t.lo * p.hi;
    DoubleDouble r = quickTwoSum(t.hi, m.hi);
    return quickTwoSum(r.hi, r.lo + t.lo + m.lo);
}

// atan(n/d) for 0 <= n <= d, d > 0: the nearest step i/64, then the series of the rest's angle.
INLINE DoubleDouble atanRatio(DoubleDouble n, DoubleDouble d)
{
    DoubleDouble t = divide(n, d);
    if (t.hi >= 1.0 / 128 && t.hi < 0.125) return atanSmall(t);
    int i = (int)(t.hi * 64 + 0.5);
    if (i == 0) {
        // atan(t) - t for t < 1/128; the next term is below 2^-70 of t.
        double t2 = t.hi * t.hi;
        return DoubleDouble{t.hi, t.lo + t.hi * t2 *
                                             (-1.0 / 3 + t2 * (1.0 / 5 + t2 * (-1.0 / 7 + t2 * (1.0 / 9))))};
    }
    // tan(a - b) = (t - c) / (1 + t c) with c = i/64; t - c is exact, being so close.
    double c = i / 64.0;
    DoubleDouble num = twoSum(t.hi - c, t.lo);
    DoubleDouble tc = twoProduct(t.hi, c);
    DoubleDouble den = quickTwoSum(1.0, tc.hi);
    den.lo += tc.lo + t.lo * c;
    DoubleDouble u = divide(num, den);
    double u2 = u.hi * u.hi;
    double tail = u.hi * u2 * (-1.0 / 3 + u2 * (1.0 / 5 + u2 * (-1.0 / 7 + u2 * (1.0 / 9))));
    const DoubleDouble &a = ATAN_STEPS[i];
    DoubleDouble s = quickTwoSum(a.hi, u.hi);
    return quickTwoSum(s.hi, s.lo + a.lo + u.lo + tail);
}

// The angle of (x, y) from its magnitudes, in [0, pi]: y positive, x of either sign.
INLINE DoubleDouble angleOf(DoubleDouble ax, DoubleDouble ay, bool xNegative)
{
    DoubleDouble r;
    if (ay.hi <= ax.hi) {
        r = atanRatio(ay, ax);
        if (!xNegative) return r;
        DoubleDouble s = quickTwoSum(PI.hi, -r.hi);
        return quickTwoSum(s.hi, s.lo + PI.lo - r.lo);
    }
    r = atanRatio(ax, ay);
    double sign = xNegative ? 1.0 : -1.0;
    DoubleDouble s = quickTwoSum(HALF_PI.hi, sign * r.hi);
    return quickTwoSum(s.hi, s.lo + HALF_PI.lo + sign * r.lo);
}

// In range for the products of the double-double arithmetic: far from overflow, and far enough
// from underflow that the ratios stay normal.
bool moderate(double a)
{
    return a > 0x1p-500 && a < 0x1p500;
}

struct SinCos {
    double s, c;
};

// sin(d) - d and cos(d) - 1 for |d| <= 1/128; the next terms are below 2^-70.
INLINE double sinTailOf(double d, double d2)
{
    return d * d2 * (-1.0 / 6 + d2 * (1.0 / 120 + d2 * (-1.0 / 5040 + d2 * (1.0 / 362880))));
}

INLINE double cosTailOf(double d2)
{
    return d2 * (-0.5 + d2 * (1.0 / 24 + d2 * (-1.0 / 720 + d2 * (1.0 / 40320))));
}

// sin and cos of r, |r| <= pi/4 (and a little), from the nearest step j/64.
INLINE SinCos sinCosReduced(DoubleDouble r)
{
    bool negative = r.hi < 0;
    if (negative) r = DoubleDouble{-r.hi, -r.lo};
    int j = (int)(r.hi * 64 + 0.5);
    double c = j / 64.0;
    double d = r.hi - c; // exact: r.hi and c are within a factor of two, or c is zero
    double dl = r.lo;
    double d2 = d * d;
    double sinTail = sinTailOf(d, d2);
    double cosTail = cosTailOf(d2) - d * dl;
    SinCos out;
    if (j == 0) {
        out.s = d + (dl + sinTail);
        DoubleDouble one = quickTwoSum(1.0, cosTail);
        out.c = one.hi + one.lo;
    } else {
        // sin(c + d) = S + C d + S (cos d - 1) + C (sin d - d); cos(c + d) = C - S d + ...
        const DoubleDouble &S = SIN_STEPS[j], &C = COS_STEPS[j];
        DoubleDouble p = twoProduct(C.hi, d);
        DoubleDouble h = quickTwoSum(S.hi, p.hi);
        out.s = h.hi + (h.lo + p.lo + S.lo + C.lo * d + C.hi * dl + S.hi * cosTail + C.hi * sinTail);
        p = twoProduct(S.hi, d);
        h = quickTwoSum(C.hi, -p.hi);
        out.c = h.hi + (h.lo - p.lo + C.lo - S.lo * d - S.hi * dl + C.hi * cosTail - S.hi * sinTail);
    }
    if (negative) out.s = -out.s;
    return out;
}

// 2^k as a double, for k in the normal range. The bits are put together in an SSE register: a
// 32-bit build would otherwise write them as two halves and read them back as one double, which the
// processor cannot forward from its store buffer.
INLINE double powerOfTwo(int k)
{
    __m128i bits = _mm_slli_epi64(_mm_cvtsi32_si128(k + 1023), 52);
    return _mm_cvtsd_f64(_mm_castsi128_pd(bits));
}

// e^z for |z.hi| <= 700: z = k ln2/64 + r, e^z = 2^(k/64) e^r.
INLINE double expOf(DoubleDouble z)
{
    double kd = nearestInteger(z.hi * SIXTY_FOUR_OVER_LN2);
    int k = (int)kd;
    DoubleDouble r = quickTwoSum(z.hi - kd * LN2_64TH.hi, z.lo - kd * LN2_64TH.lo);
    // e^r - 1 - r.hi for |r| <= ln2/128; the next term is below 2^-74.
    double x = r.hi;
    // The series in pairs of terms, so that the powers are found side by side, not one after another.
    double x2 = x * x, x4 = x2 * x2;
    double tail = r.lo + x * r.lo +
                  x2 * ((0.5 + x * (1.0 / 6)) + x2 * (1.0 / 24 + x * (1.0 / 120)) +
                        x4 * (1.0 / 720 + x * (1.0 / 5040)));
    const DoubleDouble &T = EXP2_STEPS[k & 63];
    DoubleDouble p = twoProduct(T.hi, x);
    DoubleDouble h = quickTwoSum(T.hi, p.hi);
    double v = h.hi + (h.lo + p.lo + T.hi * tail + T.lo + T.lo * x);
    return v * powerOfTwo(k >> 6); // exact: the result stays normal
}

// log x for a positive normal x: x = 2^e m with m in [sqrt(1/2), sqrt(2)), m near the step j/128.
INLINE DoubleDouble logOf(double x)
{
    __m128d v = _mm_set_sd(x);
    int e = _mm_cvtsi128_si32(_mm_srli_epi64(_mm_castpd_si128(v), 52)) - 1023; // x is positive
    __m128d mantissa = _mm_and_pd(v, _mm_castsi128_pd(_mm_set1_epi64x(0x000fffffffffffffll)));
    double m = _mm_cvtsd_f64(_mm_or_pd(mantissa, _mm_set_sd(1.0))); // in [1, 2)
    if (m > 1.4142135623730951) {
        m *= 0.5;
        e++;
    }
    int j = (int)(m * 128 + 0.5);
    double c = j / 128.0;
    // r = (m - c) / c from the step's inverse to twice a double's precision: m - c is exact, and
    // its product with the inverse needs no division and no correction.
    const DoubleDouble &inverse = LOG_INVERSES[j - LOG_FIRST];
    DoubleDouble p = twoProduct(m - c, inverse.hi);
    DoubleDouble r = quickTwoSum(p.hi, p.lo + (m - c) * inverse.lo);
    // log(1 + r) = r - r^2/2 + r^3/3 - ..., |r| <= 2^-7.5; the square's leading part exactly.
    DoubleDouble half = twoProduct(r.hi, r.hi);
    half.hi *= 0.5;
    half.lo *= 0.5;
    double y = r.hi;
    double y2 = y * y, y4 = y2 * y2; // in pairs of terms, as in expOf
    double tail = y2 * y *
                  ((1.0 / 3 - y * (1.0 / 4)) + y2 * (1.0 / 5 - y * (1.0 / 6)) +
                   y4 * ((1.0 / 7 - y * (1.0 / 8)) + y2 * (1.0 / 9)));
    DoubleDouble lp = quickTwoSum(r.hi, -half.hi);
    lp.lo += r.lo - half.lo - r.hi * r.lo + tail;
    const DoubleDouble &L = LOG_STEPS[j - LOG_FIRST];
    DoubleDouble s = quickTwoSum(e * LN2.hi, L.hi); // e ln2.hi is exact, and above any L unless e is 0
    DoubleDouble t = twoSum(s.hi, lp.hi);
    return quickTwoSum(t.hi, t.lo + s.lo + lp.lo + L.lo + e * LN2.lo);
}

// asin x for 2^-27 <= |x| < 1/8 from its series, x + x (c1 x^2 + c2 x^4 + x^6 (c3 + ...)): the first
// two terms to twice a double's precision, the rest, below 2^-22 of x, in doubles, the last one left
// out below 2^-78 of x. A small angle's sine, as level flight's pitch or a latitude near the
// equator, needs neither a root nor a division this way.
INLINE double asinSmall(double x)
{
    DoubleDouble z = twoProduct(x, x);
    DoubleDouble a1 = twoProduct(z.hi, ASIN_C1.hi);
    a1.lo += z.hi * ASIN_C1.lo + z.lo * ASIN_C1.hi;
    DoubleDouble z2 = twoProduct(z.hi, z.hi);
    z2.lo += 2 * z.hi * z.lo;
    DoubleDouble a2 = twoProduct(z2.hi, ASIN_C2.hi);
    a2.lo += z2.hi * ASIN_C2.lo + z2.lo * ASIN_C2.hi;
    const double *c = ASIN_C3_TO_C11;
    double w = z.hi, w2 = w * w, w4 = w2 * w2; // in pairs of terms, as in expOf
    double rest = ((c[0] + w * c[1]) + w2 * (c[2] + w * c[3])) +
                  w4 * (((c[4] + w * c[5]) + w2 * (c[6] + w * c[7])) + w4 * c[8]);
    DoubleDouble p = quickTwoSum(a1.hi, a2.hi);
    p.lo += a1.lo + a2.lo + w * w2 * rest;
    DoubleDouble m = twoProduct(x, p.hi);
    m.lo += x * p.lo;
    DoubleDouble r = quickTwoSum(x, m.hi);
    return r.hi + (r.lo + m.lo);
}

bool isInteger(double y)
{
    std::uint64_t bits;
    std::memcpy(&bits, &y, sizeof bits);
    int e = (int)((bits >> 52) & 0x7ff) - 1023;
    if (e >= 52) return true;
    if (e < 0) return y == 0;
    return (bits & (0x000fffffffffffffull >> e)) == 0;
}

INLINE bool sinCosCovered(double x, double &s, double &c)
{
    double a = magnitude(x);
    if (!(a < 0x1p19)) return false; // huge or not a number
    if (a < 0x1p-27) {
        // sin x = x (1 - x^2/6 ...) and cos x = 1 - x^2/2 round to x and 1.
        s = x;
        c = 1.0;
        return true;
    }
    if (a < 0x1p-7) {
        // Within the first step, where sinCosReduced would find the same sums: the series alone.
        double a2 = a * a;
        double sa = a + sinTailOf(a, a2);
        DoubleDouble one = quickTwoSum(1.0, cosTailOf(a2));
        s = x < 0 ? -sa : sa;
        c = one.hi + one.lo;
        return true;
    }
    DoubleDouble r{x, 0.0};
    int quadrant = 0;
    if (a > 0.785) {
        // x - k pi/2 with pi/2 in four parts: the first three times k exactly, the subtractions
        // of the first two exact as well, being of numbers so close.
        double kd = nearestInteger(x * TWO_OVER_PI);
        quadrant = (int)kd & 3;
        double t = x - kd * HALF_PI_PARTS[0];
        r = twoSum(t, -kd * HALF_PI_PARTS[1]);
        r = twoSum(r.hi, r.lo - kd * HALF_PI_PARTS[2] - kd * HALF_PI_PARTS[3]);
    }
    SinCos v = sinCosReduced(r);
    switch (quadrant) {
    case 0:
        s = v.s, c = v.c;
        break;
    case 1:
        s = v.c, c = -v.s;
        break;
    case 2:
        s = -v.s, c = -v.c;
        break;
    default:
        s = -v.c, c = v.s;
        break;
    }
    return true;
}

INLINE bool atan2Covered(double y, double x, double &result)
{
    double ax = magnitude(x), ay = magnitude(y);
    if (!moderate(ax) || !moderate(ay)) return false;
    DoubleDouble a = angleOf(DoubleDouble{ax, 0.0}, DoubleDouble{ay, 0.0}, x < 0);
    result = y < 0 ? -(a.hi + a.lo) : a.hi + a.lo;
    return true;
}

INLINE bool asinCovered(double x, double &result)
{
    double a = magnitude(x);
    if (!(a < 1)) return false; // the ends, outside them or not a number
    if (a < 0x1p-27) {
        result = x; // asin x = x (1 + x^2/6 ...) rounds to x
        return true;
    }
    if (a < 0.125) {
        result = asinSmall(x);
        return true;
    }
    // asin a = atan2(a, sqrt(1 - a^2)), the root to twice a double's precision.
    DoubleDouble sq = twoProduct(a, a);
    DoubleDouble d = quickTwoSum(1.0, -sq.hi);
    d = quickTwoSum(d.hi, d.lo - sq.lo);
    double root = __builtin_sqrt(d.hi);
    DoubleDouble rr = twoProduct(root, root);
    DoubleDouble c = quickTwoSum(root, ((d.hi - rr.hi) - rr.lo + d.lo) / (2 * root));
    DoubleDouble v = angleOf(c, DoubleDouble{a, 0.0}, false);
    result = x < 0 ? -(v.hi + v.lo) : v.hi + v.lo;
    return true;
}

INLINE bool expCovered(double x, double &result)
{
    if (!(magnitude(x) <= 700) || magnitude(x) < 0x1p-54) return false;
    result = expOf(DoubleDouble{x, 0.0});
    return true;
}

INLINE bool powCovered(double x, double y, double &result)
{
    // Integer powers are left to the library: their exact halfway cases want exact arithmetic.
    if (!(x > 0x1p-1000 && x < 0x1p1000) || !(magnitude(y) < 0x1p40) || isInteger(y)) return false;
    DoubleDouble l = logOf(x);
    DoubleDouble p = twoProduct(y, l.hi);
    DoubleDouble z = quickTwoSum(p.hi, p.lo + y * l.lo);
    if (!(magnitude(z.hi) <= 700)) return false;
    result = expOf(z);
    return true;
}

} // namespace

bool sinCos(double x, double &s, double &c)
{
    return sinCosCovered(x, s, c);
}

bool atan2(double y, double x, double &result)
{
    return atan2Covered(y, x, result);
}

bool asin(double x, double &result)
{
    return asinCovered(x, result);
}

bool exp(double x, double &result)
{
    return expCovered(x, result);
}

bool pow(double x, double y, double &result)
{
    return powCovered(x, y, result);
}

#ifdef __MINGW32__
// The C library's routines in full, for the linker's wrappers (MingwMath.cpp): each answers what
// these cover and hands the rest to the library's own, with the same arguments, so that a wrapper
// only jumps here.
double sinEntry(double x)
{
    double s, c;
    return sinCosCovered(x, s, c) ? s : __real_sin(x);
}

double cosEntry(double x)
{
    double s, c;
    return sinCosCovered(x, s, c) ? c : __real_cos(x);
}

void sinCosEntry(double x, double *s, double *c)
{
    if (!sinCosCovered(x, *s, *c)) __real_sincos(x, s, c);
}

double atan2Entry(double y, double x)
{
    double r;
    return atan2Covered(y, x, r) ? r : __real_atan2(y, x);
}

double asinEntry(double x)
{
    double r;
    return asinCovered(x, r) ? r : __real_asin(x);
}

double expEntry(double x)
{
    double r;
    return expCovered(x, r) ? r : __real_exp(x);
}

double powEntry(double x, double y)
{
    double r;
    return powCovered(x, y, r) ? r : __real_pow(x, y);
}

__m128d sinCosInRegisters(double x)
{
    double s, c;
    if (!sinCosCovered(x, s, c)) __real_sincos(x, &s, &c);
    return _mm_set_pd(c, s);
}

__m128d atan2InRegisters(double y, double x)
{
    double r;
    return _mm_set_sd(atan2Covered(y, x, r) ? r : __real_atan2(y, x));
}

__m128d asinInRegisters(double x)
{
    double r;
    return _mm_set_sd(asinCovered(x, r) ? r : __real_asin(x));
}

__m128d expInRegisters(double x)
{
    double r;
    return _mm_set_sd(expCovered(x, r) ? r : __real_exp(x));
}

__m128d powInRegisters(double x, double y)
{
    double r;
    return _mm_set_sd(powCovered(x, y, r) ? r : __real_pow(x, y));
}
#endif

} // namespace fused or plain
} // namespace winmath
