// AttitudeHold.cpp: proportional and rate feedback on pitch and bank, scaled with the dynamic
// pressure so that the control surfaces' growing force with speed does not make it overshoot.
#include "AttitudeHold.h"

#include "OrbiterAPI.h"

#include "Earth.h"
#include "FlightSession.h"
#include "PilotInputs.h"
#include "Telemetry.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

namespace
{

constexpr double REFERENCE_PRESSURE = 6000.0; // [Pa], about 100 m/s at sea level
constexpr double MAX_GAIN_SCALE = 4.0;        // at low speed the surfaces do little: push harder
constexpr double PITCH_GAIN = 4.0;            // input per rad of pitch error
constexpr double PITCH_RATE_GAIN = 3.0;       // input per rad/s of pitch rate
constexpr double BANK_GAIN = 0.5;
constexpr double BANK_RATE_GAIN = 0.3;

double wrapAngle(double a)
{
    while (a > PI)
        a -= 2 * PI;
    while (a < -PI)
        a += 2 * PI;
    return a;
}

} // namespace

void applyAttitudeHold(::Vessel &v, const AttitudeHold &hold, double density, const AttitudeGroups &groups)
{
    if (!hold.pitchOn && !hold.bankOn) return;
    // Only the attitude part of the flight data: the rest (heading, angle of attack, fuel, ...)
    // would cost more than the hold itself.
    double lon, lat, alt;
    globalToGeographic(v.state.rpos, lon, lat, alt);
    AttitudeData d = attitudeData(v, lon, lat, density);
    double scale = d.dynamicPressure > REFERENCE_PRESSURE / MAX_GAIN_SCALE
                       ? REFERENCE_PRESSURE / d.dynamicPressure
                       : MAX_GAIN_SCALE;
    if (hold.pitchOn)
        setAttitude(v, groups, AXIS_PITCH,
                    scale * (PITCH_GAIN * (hold.pitch - d.pitch) - PITCH_RATE_GAIN * d.pitchRate));
    if (hold.bankOn)
        setAttitude(v, groups, AXIS_BANK,
                    scale * (BANK_GAIN * wrapAngle(hold.bank - d.bank) - BANK_RATE_GAIN * d.bankRate));
}

} // namespace flight
} // namespace host
