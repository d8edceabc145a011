// DoubleDouble.h: a number kept as the unevaluated sum of two doubles, and the exact sum and
// product of two doubles.
#ifndef WINAPI_MATH_DOUBLEDOUBLE_H
#define WINAPI_MATH_DOUBLEDOUBLE_H

namespace winmath
{

struct DoubleDouble {
    double hi, lo;
};

// a + b exactly, whatever their sizes.
inline __attribute__((always_inline)) DoubleDouble twoSum(double a, double b)
{
    double s = a + b;
    double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| (or a zero).
inline __attribute__((always_inline)) DoubleDouble quickTwoSum(double a, double b)
{
    double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly, for factors far from overflow and products far from underflow: one fused
// multiply-add where the processor has it (the variant compiled for it), else Dekker's splitting.
// Both give the same bits.
inline __attribute__((always_inline)) DoubleDouble twoProduct(double a, double b)
{
    double p = a * b;
#ifdef __FMA__
    return {p, __builtin_fma(a, b, -p)};
#else
    constexpr double SPLIT = 134217729.0; // 2^27 + 1
    double ca = SPLIT * a, cb = SPLIT * b;
    double ah = ca - (ca - a), al = a - ah;
    double bh = cb - (cb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
#endif
}

// n / d to twice a double's precision, given any close approximation of 1/d.hi: the quotient's
// correction comes from the exact remainder, so the one division needed depends on d alone and
// need not wait for n.
inline __attribute__((always_inline)) DoubleDouble divide(DoubleDouble n, DoubleDouble d, double inverse)
{
    double q = n.hi * inverse;
    DoubleDouble p = twoProduct(q, d.hi);
    double r = ((n.hi - p.hi) - p.lo) + n.lo - q * d.lo;
    return quickTwoSum(q, r * inverse);
}

inline __attribute__((always_inline)) DoubleDouble divide(DoubleDouble n, DoubleDouble d)
{
    return divide(n, d, 1.0 / d.hi);
}

} // namespace winmath

#endif // WINAPI_MATH_DOUBLEDOUBLE_H
