// Telemetry.cpp: a vessel's flight data from its state.
#include "Telemetry.h"

#include <cmath>

#include "AirLoads.h"
#include "Atmosphere.h"
#include "Earth.h"
#include "GroundContact.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

namespace
{

// Works out a vessel's flight readings from its current state, which it only reads. flightData
// turns the global position into longitude, latitude and altitude first, because the local horizon
// and the air density that the attitude and speed readings need depend on them. attitudeOn holds
// the part shared with attitudeData, whose caller supplies place and density itself.
AttitudeData attitudeOn(const VesselState &s, const Horizon &h, double density)
{
    AttitudeData a;
    VECTOR3 vel = s.landed ? _V(0, 0, 0) : s.rvel;
    VECTOR3 omega = s.landed ? _V(0, 0, 0) : s.vrot;
    double airspeed = length(vel);
    a.dynamicPressure = 0.5 * density * airspeed * airspeed;
    VECTOR3 forward = mul(s.rotation, _V(0, 0, 1)), up = mul(s.rotation, _V(0, 1, 0));
    VECTOR3 right = mul(s.rotation, _V(1, 0, 0));
    double f = dotp(forward, h.up);
    // Rounding can push the dot product of two unit vectors just past 1, where asin would give
    // NaN.
    a.pitch = std::asin(f > 1 ? 1 : (f < -1 ? -1 : f));
    // Positive with the right wing low: wings 30 degrees down to the right at level pitch give
    // atan2(0.5, 0.866), which is +30 degrees.
    a.bank = std::atan2(-dotp(right, h.up), dotp(up, h.up));
    // The state keeps the simulator's angular velocity: +x raises the nose, +z lowers the right wing.
    a.pitchRate = omega.x;
    a.bankRate = omega.z;
    return a;
}

} // namespace

AttitudeData attitudeData(const ::Vessel &v, double longitude, double latitude, double density)
{
    return attitudeOn(v.state, horizonAt(longitude, latitude), density);
}

FlightData flightData(const ::Vessel &v)
{
    const VesselState &s = v.state;
    FlightData d;
    globalToGeographic(s.rpos, d.longitude, d.latitude, d.altitude);
    Horizon h = horizonAt(d.longitude, d.latitude);
    AirState air = airAt(d.altitude);
    AttitudeData a = attitudeOn(s, h, air.density);
    VECTOR3 vel = s.landed ? _V(0, 0, 0) : s.rvel;
    d.airspeed = length(vel);
    d.mach = d.airspeed / air.speedOfSound;
    d.verticalSpeed = dotp(vel, h.up);
    d.dynamicPressure = a.dynamicPressure;
    VECTOR3 velBody = tmul(s.rotation, vel);
    // Without airspeed the velocity has no direction, so both flow angles read 0.
    d.aoa = d.airspeed > 0 ? angleOfAttack(velBody) : 0;
    d.sideslip = d.airspeed > 0 ? sideslip(velBody) : 0;
    d.pitch = a.pitch;
    d.bank = a.bank;
    d.heading = headingAt(d.longitude, d.latitude, mul(s.rotation, _V(0, 0, 1)));
    d.pitchRate = a.pitchRate;
    d.bankRate = a.bankRate;
    d.mass = v.totalMass();
    d.fuel = 0;
    for (const host::Propellant &p : v.propellants)
        d.fuel += p.mass;
    // The fraction covers the first tank only, whereas fuel sums them all; a tank without capacity
    // reads 0 instead of dividing by zero.
    d.fuelFraction = v.propellants.empty() || !(v.propellants[0].maxMass > 0)
                         ? 0.0
                         : v.propellants[0].mass / v.propellants[0].maxMass;
    d.throttle = 0;
    // The first main group that has thrusters decides, through its first thruster's level.
    for (const host::ThrusterGroup &g : v.thrusterGroups)
        if (g.type == THGROUP_MAIN && !g.thrusters.empty()) {
            d.throttle = g.thrusters.front()->level;
            break;
        }
    // On the ground while at rest and while rolling: the take-off run counts until lift-off.
    d.landed = touchesGround(v);
    return d;
}

} // namespace flight
} // namespace host
