// FlatFlight.h: the yardstick of the host's flying step: the same flight model written flat. Each
// vessel's registered data (mass, inertia, airfoils with the module's coefficient functions,
// control surfaces, drag elements, thrusters and tanks, touchdown points) is copied once into
// plain arrays, and a step works on those alone: no lookups, no lists, no host records.
#pragma once

#include <string>
#include <vector>

#include "OrbiterAPI.h"

class VESSEL;

class Vessel;

namespace host
{
namespace flight
{
class FlightSession;
}
} // namespace host

namespace flat
{

struct Airfoil {
    bool horizontal;
    VECTOR3 ref;
    AirfoilCoeffFuncEx coefficients;
    void *context;
    double c, S;
};

enum Input { NO_INPUT = -1, PITCH, BANK, YAW };

struct Surface {
    VECTOR3 ref;
    double area, dCl;
    int axis; // AIRCTRL_AXIS_*, resolved
    int type; // index into the vessel's surface levels
    int anim; // index into the vessel's animation states, -1 for none
};

// One level per surface type, as the host keeps them.
struct SurfaceLevel {
    double level, permanent, transient;
};

struct DragElement {
    const double *drag; // the module's member, read every time
    double factor;
    VECTOR3 ref;
};

struct Thruster {
    VECTOR3 pos, dir;
    double dirLength;
    double maxThrust, isp0, ispRef, pRef, efficiency;
    int tank; // -1 for none
    double level;
};

// The two opposite thruster groups of an attitude input, as thruster indices.
struct AxisGroups {
    std::vector<int> positive, negative;
};

struct ThrustForce {
    VECTOR3 pos, force;
};

struct Vessel {
    // Registered data, copied once
    VESSEL *iface; // handed to the coefficient functions
    double emptyMass, size, mass;
    double pitchMomentScale, bankMomentScale;
    VECTOR3 pmi, rotDrag, crossSections;
    double cw[4];
    VECTOR3 touchdown[3];
    double touchdownReach; // the farthest touchdown point from the centre of gravity [m]
    std::vector<Airfoil> airfoils;
    std::vector<Surface> surfaces;
    SurfaceLevel levels[6];
    int afcMode;
    std::vector<DragElement> dragElements;
    std::vector<Thruster> thrusters;
    AxisGroups axes[3];
    std::vector<double> tankMass, tankDemand;
    std::vector<double> animState;
    std::vector<ThrustForce> thrust; // as many as thrusters, so a step never grows it
    // Pilot
    bool holdPitch, holdBank;
    double holdPitchTarget, holdBankTarget, brakes;
    // State
    VECTOR3 pos, vel, omega; // omega in the integrator's sign
    MATRIX3 R;
    // The accelerations the last step ended with, which start the next.
    bool endValid = false;
    VECTOR3 endLinear, endAngular;
    // The place as copied; after a step worked out when asked from what the step kept (placeOf).
    double longitude, latitude, heading;
    bool placeFromFlight;
    VECTOR3 flightPos, flightNose;
    bool cameToRest = false; // the yardstick does not put vessels down: a step that would is refused
};

// Copies a flying vessel's registered data and state. False, with the reason, for a vessel the
// yardstick cannot fly (landed, riding on a parent).
bool copyVessel(const ::Vessel &v, const host::flight::FlightSession &session, Vessel &out,
                std::string &error);

// One step of dt seconds, by the simulator's integrator.
void flyVessel(Vessel &v, double dt);

struct Place {
    double longitude, latitude, heading; // [rad]
};
Place placeOf(const Vessel &v);

} // namespace flat
