// Telemetry.h: what the instruments of a vessel show: height, speeds, angles, fuel and status.
#ifndef HOST_FLIGHT_TELEMETRY_H
#define HOST_FLIGHT_TELEMETRY_H

#include "host/HostApi.h"

class Vessel;

namespace host
{
namespace flight
{

struct FlightData {
    double altitude; // [m] of the centre of gravity above the ground
    double airspeed; // [m/s]
    double mach;
    double verticalSpeed;       // [m/s], up positive
    double aoa, sideslip;       // [rad]
    double pitch, bank;         // [rad], against the local horizon; bank right positive
    double heading;             // [rad], 0 north, pi/2 east
    double longitude, latitude; // [rad]
    double mass;                // [kg]
    double fuel;                // [kg] in all tanks
    double fuelFraction;        // of the first tank, 0 to 1
    double throttle;            // main group level
    double pitchRate, bankRate; // [rad/s], nose up and bank right positive
    double dynamicPressure;     // [Pa]
    bool landed;                // on the ground: at rest, or with a touchdown point touching it
};

HOSTAPI FlightData flightData(const ::Vessel &v);

// The part of the flight data the attitude hold works from, without the rest: pitch and bank
// against the local horizon at the given longitude and latitude, their rates, and the dynamic
// pressure in air of the given density.
struct AttitudeData {
    double pitch, bank;         // [rad]
    double pitchRate, bankRate; // [rad/s]
    double dynamicPressure;     // [Pa]
};
AttitudeData attitudeData(const ::Vessel &v, double longitude, double latitude, double density);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_TELEMETRY_H
