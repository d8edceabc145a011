// GroundContact.h: the ground under the three touchdown points as the simulator has it: springs,
// damping, friction and brakes while the vessel moves, and the pose of a vessel at rest on its points.
#ifndef HOST_FLIGHT_GROUNDCONTACT_H
#define HOST_FLIGHT_GROUNDCONTACT_H

#include "RigidBody.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

// Friction: the simulator takes mu times the spring's force of at most FRICTION_DEPTH of
// compression, and eases it below FRICTION_FULL_SPEED by sqrt(speed / FRICTION_FULL_SPEED).
constexpr double FRICTION_DEPTH = 0.1;       // [m]
constexpr double FRICTION_FULL_SPEED = 10.0; // [m/s]
// The ground's torque never turns the vessel by more than this in one step.
constexpr double MAX_IMPACT_TURN = 10.0 * 3.14159265358979323846 / 180; // [rad]
// No vessel meets the ground faster than this: a harder impact loses the rest of its speed at once.
constexpr double IMPACT_SPEED = 10.0; // [m/s] towards the ground

// What stays fixed for the ground through one host step.
struct GroundStep {
    double mass;     // [kg]
    VECTOR3 inertia; // principal moments [kg m^2]
    double brakes;   // 0 to 1, on the two main points
    double dt;       // the host step [s]
};

// Adds the ground's forces on the touchdown points at state s; loads.contacts counts the points
// that touch.
void addGroundLoads(const ::Vessel &v, const BodyState &s, const GroundStep &g, Loads &loads);

// A vessel standing on its touchdown points at the given place with its nose towards heading: each
// point sunk by its share of the weight over its spring, the centre of gravity cgHeight above ground.
struct RestingPose {
    VECTOR3 pos;
    MATRIX3 R;
    double cgHeight;
};
RestingPose restingPose(const ::Vessel &v, double longitude, double latitude, double heading);

// The share of its velocity a vessel keeps for a step that, flown from start as it was, ends at end:
// 1, unless a touchdown point ends in the ground and the vessel began it faster than IMPACT_SPEED
// towards the ground; then the share that leaves it that speed. The simulator flies such a step again
// from its start with the whole velocity cut by that share and its turn kept, so that a dive into the
// ground stops in a step instead of sinking the hull metres deep and springing it back out.
double impactShare(const ::Vessel &v, const BodyState &start, const BodyState &end);

// Whether the vessel is at rest on the ground or any of its touchdown points touches it now: true on
// the take-off run until the last wheel leaves the ground.
bool touchesGround(const ::Vessel &v);

// Puts a landed vessel on its touchdown points where it stands: position, attitude and the height
// of its centre of gravity (VesselState::altitude).
HOSTAPI void standOnGround(::Vessel &v);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_GROUNDCONTACT_H
