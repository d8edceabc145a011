// RigidBody.h: the state the flight model integrates and the loads that act on it.
#ifndef HOST_FLIGHT_RIGIDBODY_H
#define HOST_FLIGHT_RIGIDBODY_H

#include "OrbiterAPI.h"
#include <cmath>

namespace host
{
namespace flight
{

// Position and velocity in the global frame; R turns vessel-frame vectors into global ones;
// omega is the angular velocity in the vessel frame [rad/s] as the cross product on these axes
// turns it (R' = R [omega]x): the negative of the simulator's (+x nose up, +y nose left, +z bank
// right), which a vessel's state keeps. simulatorSign turns one into the other.
struct BodyState {
    VECTOR3 pos, vel;
    MATRIX3 R;
    VECTOR3 omega;
};

// An angular velocity or torque from the integrator's sign to the simulator's, or back.
inline VECTOR3 simulatorSign(const VECTOR3 &w)
{
    return -w;
}

// Loads in the vessel frame, as the simulator holds the air's and the thrusters' over a step: force,
// and torque about the centre of gravity in the integrator's sign.
struct BodyLoads {
    VECTOR3 force = {{0, 0, 0}};
    VECTOR3 torque = {{0, 0, 0}};
    void add(const VECTOR3 &f, const VECTOR3 &at)
    {
        force += f;
        torque += crossp(at, f);
    }
};

// Sums of the loads of one evaluation: force in the global frame, torque about the centre of
// gravity in the vessel frame.
struct Loads {
    VECTOR3 force = {{0, 0, 0}};
    VECTOR3 torque = {{0, 0, 0}};
    int contacts = 0; // touchdown points that touch the ground

    // A force given in the vessel frame, acting at a point of the vessel frame.
    void addBodyForce(const BodyState &s, const VECTOR3 &forceBody, const VECTOR3 &at)
    {
        force += mul(s.R, forceBody);
        torque += crossp(at, forceBody);
    }
};

// The rotation by angle |w| about w: I + sin(a) K + (1 - cos(a)) K^2 with K the unit cross matrix.
inline MATRIX3 rotationAbout(const VECTOR3 &w)
{
    double a = length(w);
    if (a < 1e-15) return _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
    VECTOR3 k = w / a;
    const double s = std::sin(a), c = 1 - std::cos(a);
    return _M(1 + c * (k.x * k.x - 1), -s * k.z + c * k.x * k.y, s * k.y + c * k.x * k.z, //
              s * k.z + c * k.x * k.y, 1 + c * (k.y * k.y - 1), -s * k.x + c * k.y * k.z, //
              -s * k.y + c * k.x * k.z, s * k.x + c * k.y * k.z, 1 + c * (k.z * k.z - 1));
}

// Gram-Schmidt on the columns, so that rounding cannot shear the vessel over a long flight.
inline MATRIX3 orthonormalised(const MATRIX3 &R)
{
    VECTOR3 x = unit(_V(R.m11, R.m21, R.m31));
    VECTOR3 y = _V(R.m12, R.m22, R.m32);
    y = unit(y - x * dotp(x, y));
    VECTOR3 z = crossp(x, y);
    return _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_RIGIDBODY_H
