// GroundContact.h: the ground under the three touchdown points: springs, damping, rolling and
// braking friction while the vessel moves, and the pose of a vessel at rest on its points.
#ifndef HOST_FLIGHT_GROUNDCONTACT_H
#define HOST_FLIGHT_GROUNDCONTACT_H

#include "RigidBody.h"
#include "host/Vessel.h"

namespace host
{
namespace flight
{

// How the ground holds the touchdown points. The springs are made for the vessel's weight: at rest
// on three points each carries about a third of it and sinks by about STATIC_SINK.
constexpr double STATIC_SINK = 0.05;        // [m]
constexpr double CONTACT_DAMPING = 0.8;     // share of the critical damping of one point's load
constexpr double ROLLING_FRICTION = 0.02;   // along the vessel's heading, free wheels
constexpr double BRAKING_FRICTION = 0.8;    // added along the heading by full brakes
constexpr double LATERAL_FRICTION = 0.6;    // across the heading: tyres do not slide sideways
constexpr double FRICTION_SLIP_SPEED = 0.2; // [m/s] below which friction grows with the speed

// Adds the ground's forces on the touchdown points at state s for a vessel of the given mass. A vessel
// whose module set no touchdown points has all three at its centre of gravity: it rests on that.
// brakes: 0 to 1.
void addGroundLoads(const ::Vessel &v, const BodyState &s, double mass, double brakes, Loads &loads);

// A vessel standing on its touchdown points at the given place with its nose towards heading:
// the points lie on the ground, the centre of gravity is cgHeight above it.
struct RestingPose {
    VECTOR3 pos;
    MATRIX3 R;
    double cgHeight;
};
RestingPose restingPose(const ::Vessel &v, double longitude, double latitude, double heading);

// Whether the vessel is at rest on the ground or any of its touchdown points touches it now: true on
// the take-off run until the last wheel leaves the ground.
bool touchesGround(const ::Vessel &v);

// Whether the ground holds a vessel at rest against the other forces on it (global frame): they
// must press it down, and their part along the ground must stay within what friction can hold.
bool groundHolds(const RestingPose &pose, const VECTOR3 &force, double brakes);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_GROUNDCONTACT_H
