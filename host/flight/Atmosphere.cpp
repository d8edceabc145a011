// Atmosphere.cpp: temperature, pressure and density by layer of the standard atmosphere.
#include "Atmosphere.h"

#include <cmath>

namespace host
{
namespace flight
{

namespace
{

constexpr double GAS_CONSTANT = 287.053;          // specific gas constant of air [J/(kg K)]
constexpr double HEAT_RATIO = 1.4;                // cp/cv of air
constexpr double STANDARD_GRAVITY = 9.80665;      // [m/s^2], the one geopotential heights are measured with
constexpr double GEOPOTENTIAL_RADIUS = 6356766.0; // [m], the radius geopotential heights are defined with

// One layer: base geopotential height [m], temperature gradient [K/m]. The base temperature and
// pressure follow from the layers below, computed once.
struct Layer {
    double baseHeight;
    double lapse;
};
constexpr Layer LAYERS[] = {
    {0.0, -0.0065},                                        // troposphere
    {11000.0, 0.0},                                        // tropopause
    {20000.0, 0.001},   {32000.0, 0.0028}, {47000.0, 0.0}, // stratopause
    {51000.0, -0.0028}, {71000.0, -0.002},
};
constexpr int LAYER_COUNT = sizeof(LAYERS) / sizeof(LAYERS[0]);
constexpr double SEA_LEVEL_TEMPERATURE = 288.15; // [K]
constexpr double SEA_LEVEL_PRESSURE = 101325.0;  // [Pa]

// Pressure at height h within a layer from its base values.
double layerPressure(const Layer &l, double baseT, double baseP, double h)
{
    double dh = h - l.baseHeight;
    if (l.lapse == 0) return baseP * std::exp(-STANDARD_GRAVITY * dh / (GAS_CONSTANT * baseT));
    double t = baseT + l.lapse * dh;
    return baseP * std::pow(t / baseT, -STANDARD_GRAVITY / (GAS_CONSTANT * l.lapse));
}

struct LayerBases {
    double temperature[LAYER_COUNT];
    double pressure[LAYER_COUNT];
    LayerBases()
    {
        temperature[0] = SEA_LEVEL_TEMPERATURE;
        pressure[0] = SEA_LEVEL_PRESSURE;
        for (int i = 1; i < LAYER_COUNT; i++) {
            const Layer &below = LAYERS[i - 1];
            double dh = LAYERS[i].baseHeight - below.baseHeight;
            temperature[i] = temperature[i - 1] + below.lapse * dh;
            pressure[i] = layerPressure(below, temperature[i - 1], pressure[i - 1], LAYERS[i].baseHeight);
        }
    }
};
const LayerBases bases;

// Sutherland's law for air.
double viscosityAt(double t)
{
    return 1.458e-6 * t * sqrt(t) / (t + 110.4);
}

} // namespace

AirState airAt(double altitude)
{
    double z = altitude < 0 ? 0 : altitude; // below the surface the air is that of the surface
    double top = ATMOSPHERE_TOP;
    double h = GEOPOTENTIAL_RADIUS * (z < top ? z : top) / (GEOPOTENTIAL_RADIUS + (z < top ? z : top));
    int i = LAYER_COUNT - 1;
    while (i > 0 && h < LAYERS[i].baseHeight)
        i--;
    const Layer &l = LAYERS[i];
    double t = bases.temperature[i] + l.lapse * (h - l.baseHeight);
    AirState a;
    a.temperature = t;
    a.speedOfSound = sqrt(HEAT_RATIO * GAS_CONSTANT * t);
    a.viscosity = viscosityAt(t);
    if (z >= top) {
        a.pressure = 0;
        a.density = 0;
    } else {
        a.pressure = layerPressure(l, bases.temperature[i], bases.pressure[i], h);
        a.density = a.pressure / (GAS_CONSTANT * t);
    }
    return a;
}

} // namespace flight
} // namespace host
