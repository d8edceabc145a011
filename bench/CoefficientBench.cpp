// ns per call of the airfoil coefficient functions, beside a bare linear interpolation over the
// same tables, so that the cost of the drag terms and the search shows in one run.
#include "flight/Aerodynamics.h"

#include <benchmark/benchmark.h>

namespace
{

// Angles spread over the whole +-180 degree range, so the search runs to every depth.
constexpr int ANGLE_COUNT = 64;
struct Angles {
    double rad[ANGLE_COUNT];
    Angles()
    {
        for (int i = 0; i < ANGLE_COUNT; i++)
            rad[i] = (-180.0 + 360.0 * (i + 0.5) / ANGLE_COUNT) * RAD;
    }
};
const Angles angles;

// The same forward search and interpolation as the coefficient functions, without the drag terms.
double bareInterpolation(const double *anglesRad, const double *values, int rows, double x)
{
    int i = 0;
    while (i < rows - 2 && x > anglesRad[i + 1])
        i++;
    return values[i] + (values[i + 1] - values[i]) * (x - anglesRad[i]) / (anglesRad[i + 1] - anglesRad[i]);
}

template <void (*coefficients)(VESSEL *, double, double, double, void *, double *, double *, double *)>
void callsOf(benchmark::State &state)
{
    double cl, cm, cd;
    int i = 0;
    for (auto _ : state) {
        coefficients(nullptr, angles.rad[i], 0.8, 1e7, nullptr, &cl, &cm, &cd);
        benchmark::DoNotOptimize(cl);
        benchmark::DoNotOptimize(cm);
        benchmark::DoNotOptimize(cd);
        i = (i + 1) % ANGLE_COUNT;
    }
}

void wingCoefficientsCall(benchmark::State &state)
{
    callsOf<wingCoefficients>(state);
}
void sideCoefficientsCall(benchmark::State &state)
{
    callsOf<sideCoefficients>(state);
}

void bareWingInterpolation(benchmark::State &state)
{
    double radians[aero::WING_ROWS];
    for (int r = 0; r < aero::WING_ROWS; r++)
        radians[r] = aero::WING_AOA[r] * RAD;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareInterpolation(radians, aero::WING_CL, aero::WING_ROWS, angles.rad[i]));
        i = (i + 1) % ANGLE_COUNT;
    }
}

void bareSideInterpolation(benchmark::State &state)
{
    double radians[aero::SIDE_ROWS];
    for (int r = 0; r < aero::SIDE_ROWS; r++)
        radians[r] = aero::SIDE_BETA[r] * RAD;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareInterpolation(radians, aero::SIDE_CL, aero::SIDE_ROWS, angles.rad[i]));
        i = (i + 1) % ANGLE_COUNT;
    }
}

} // namespace

BENCHMARK(wingCoefficientsCall);
BENCHMARK(bareWingInterpolation);
BENCHMARK(sideCoefficientsCall);
BENCHMARK(bareSideInterpolation);
