// Atmosphere.h: the standard atmosphere the host flies in: layers of constant temperature gradient
// up to 86 km, vacuum above.
#ifndef HOST_FLIGHT_ATMOSPHERE_H
#define HOST_FLIGHT_ATMOSPHERE_H

#include "host/HostApi.h"

namespace host
{
namespace flight
{

struct AirState {
    double density;      // [kg/m^3]; 0 in vacuum
    double pressure;     // [Pa]
    double temperature;  // [K]
    double speedOfSound; // [m/s]
    double viscosity;    // dynamic viscosity [Pa s], for the Reynolds number
};

constexpr double ATMOSPHERE_TOP = 86000.0; // [m] geometric altitude where the air ends

HOSTAPI AirState airAt(double altitude);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_ATMOSPHERE_H
