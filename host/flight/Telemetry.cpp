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

FlightData flightData(const ::Vessel &v)
{
    const VesselState &s = v.state;
    FlightData d;
    globalToGeographic(s.rpos, d.longitude, d.latitude, d.altitude);
    Horizon h = horizonAt(d.longitude, d.latitude);
    VECTOR3 vel = s.landed ? _V(0, 0, 0) : s.rvel;
    VECTOR3 omega = s.landed ? _V(0, 0, 0) : s.vrot;
    AirState air = airAt(d.altitude);
    d.airspeed = length(vel);
    d.mach = d.airspeed / air.speedOfSound;
    d.verticalSpeed = dotp(vel, h.up);
    d.dynamicPressure = 0.5 * air.density * d.airspeed * d.airspeed;
    VECTOR3 velBody = tmul(s.rotation, vel);
    d.aoa = d.airspeed > 0 ? angleOfAttack(velBody) : 0;
    d.sideslip = d.airspeed > 0 ? sideslip(velBody) : 0;
    VECTOR3 forward = mul(s.rotation, _V(0, 0, 1)), up = mul(s.rotation, _V(0, 1, 0));
    VECTOR3 right = mul(s.rotation, _V(1, 0, 0));
    double f = dotp(forward, h.up);
    d.pitch = asin(f > 1 ? 1 : (f < -1 ? -1 : f));
    d.bank = atan2(-dotp(right, h.up), dotp(up, h.up));
    d.heading = headingOf(s.rpos, forward);
    // A positive turn about x lowers the nose, one about z raises the right wing.
    d.pitchRate = -omega.x;
    d.bankRate = -omega.z;
    d.mass = v.totalMass();
    d.fuel = 0;
    for (const host::Propellant &p : v.propellants)
        d.fuel += p.mass;
    d.fuelFraction = v.propellants.empty() || !(v.propellants[0].maxMass > 0)
                         ? 0.0
                         : v.propellants[0].mass / v.propellants[0].maxMass;
    d.throttle = 0;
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
