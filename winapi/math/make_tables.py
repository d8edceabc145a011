#!/usr/bin/env python3
# Writes MathTables.h: the constants of MathFunctions.cpp, each as the sum of two doubles (the
# value rounded, then what rounding left out), so that they carry twice a double's precision.
#   python3 winapi/math/make_tables.py > winapi/math/MathTables.h && clang-format -i winapi/math/MathTables.h
import mpmath

mpmath.mp.prec = 300


def pair(v):
    hi = float(v)
    lo = float(v - mpmath.mpf(hi))
    return hi, lo


def cut(v, bits):
    """v rounded to a double with only `bits` significant bits, so that small multiples stay exact."""
    m, e = mpmath.frexp(v)
    return float(mpmath.ldexp(mpmath.nint(mpmath.ldexp(m, bits)), e - bits))


def table(name, values):
    print(f"constexpr DoubleDouble {name}[] = {{")
    for v in values:
        hi, lo = pair(v)
        print(f"    {{{hi.hex()}, {lo.hex()}}},")
    print("};")


print("// MathTables.h: written by make_tables.py beside it (then clang-format); do not edit.")
print("#ifndef WINAPI_MATH_TABLES_H")
print("#define WINAPI_MATH_TABLES_H")
print()
print('#include "DoubleDouble.h"')
print()
print("namespace winmath")
print("{")
print()
pi = mpmath.pi
for name, v in (("PI", pi), ("HALF_PI", pi / 2)):
    hi, lo = pair(v)
    print(f"constexpr DoubleDouble {name} = {{{hi.hex()}, {lo.hex()}}};")
# pi/2 in four parts: the first three of 33 bits, so that an integer below 2^20 times each is exact.
rest = pi / 2
parts = []
for _ in range(3):
    p = cut(rest, 33)
    parts.append(p)
    rest -= mpmath.mpf(p)
parts.append(float(rest))
print("constexpr double HALF_PI_PARTS[4] = {" + ", ".join(p.hex() for p in parts) + "};")
print(f"constexpr double TWO_OVER_PI = {float(2 / pi).hex()};")
ln2 = mpmath.log(2)
hi = cut(ln2, 40)
print(f"constexpr DoubleDouble LN2 = {{{hi.hex()}, {float(ln2 - hi).hex()}}}; // hi: 40 bits")
step = ln2 / 64
hi = cut(step, 36)
print(f"constexpr DoubleDouble LN2_64TH = {{{hi.hex()}, {float(step - hi).hex()}}}; // hi: 36 bits")
print(f"constexpr double SIXTY_FOUR_OVER_LN2 = {float(64 / ln2).hex()};")
print()
# asin x = x (1 + sum c_k x^2k), c_k = (2k)! / (4^k k!^2 (2k + 1)): the first two to twice a
# double's precision, the next nine as doubles.
def asin_term(k):
    return mpmath.mpf(mpmath.factorial(2 * k)) / (4**k * mpmath.factorial(k) ** 2 * (2 * k + 1))


for name, k in (("ASIN_C1", 1), ("ASIN_C2", 2)):
    hi, lo = pair(asin_term(k))
    print(f"constexpr DoubleDouble {name} = {{{hi.hex()}, {lo.hex()}}};")
print("constexpr double ASIN_C3_TO_C11[] = {" + ", ".join(float(asin_term(k)).hex() for k in range(3, 12)) + "};")
# atan x = x (1 - x^2/3 + x^4/5 - ...): the first two to twice a double's precision.
for name, v in (("ATAN_C1", mpmath.mpf(-1) / 3), ("ATAN_C2", mpmath.mpf(1) / 5)):
    hi, lo = pair(v)
    print(f"constexpr DoubleDouble {name} = {{{hi.hex()}, {lo.hex()}}};")
print()
print("// atan(i/64), i = 0..64")
table("ATAN_STEPS", [mpmath.atan(mpmath.mpf(i) / 64) for i in range(65)])
print("// sin(j/64) and cos(j/64), j = 0..51 (up to just past pi/4)")
table("SIN_STEPS", [mpmath.sin(mpmath.mpf(j) / 64) for j in range(52)])
table("COS_STEPS", [mpmath.cos(mpmath.mpf(j) / 64) for j in range(52)])
print("// log(j/128), j = 90..182 (sqrt(1/2) to sqrt(2))")
print("constexpr int LOG_FIRST = 90;")
print("constexpr int LOG_LAST = 182;")
table("LOG_STEPS", [mpmath.log(mpmath.mpf(j) / 128) for j in range(90, 183)])
print("// 128/j, j = 90..182")
table("LOG_INVERSES", [mpmath.mpf(128) / j for j in range(90, 183)])
print("// 2^(j/64), j = 0..63")
table("EXP2_STEPS", [mpmath.power(2, mpmath.mpf(j) / 64) for j in range(64)])
print()
print("} // namespace winmath")
print()
print("#endif // WINAPI_MATH_TABLES_H")
