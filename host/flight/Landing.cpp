// Landing.cpp: the simulator's landing rule (five still seconds on the ground) and its release.
#include "Landing.h"

#include <cmath>

namespace host
{
namespace flight
{

bool thrusting(const std::vector<ThrustForce> &thrust)
{
    for (const ThrustForce &t : thrust)
        if (dotp(t.force, t.force) > 0) return true;
    return false;
}

bool freedFromGround(const ::Vessel &v, const std::vector<ThrustForce> &thrust)
{
    return v.touchdownMoved || thrusting(thrust);
}

bool countsAsLanded(::Vessel &v, bool contact, bool pushed, const VECTOR3 &pos0, const MATRIX3 &R0, double dt)
{
    double &t = v.state.groundContactTime;
    if (!contact || pushed || !(dt > 0)) {
        t = 0;
        return false;
    }
    t += dt;
    if (!(t > LANDING_CONTACT_TIME)) return false;
    VECTOR3 moved = v.state.rpos - pos0;
    // The angle of the turn R0 -> R: trace(R0^T R) = 1 + 2 cos(angle).
    const MATRIX3 &R = v.state.rotation;
    double tr = 0;
    for (int i = 0; i < 9; i++)
        tr += R0.data[i] * R.data[i];
    double c = 0.5 * (tr - 1);
    double turned = acos(c > 1 ? 1 : (c < -1 ? -1 : c));
    return dotp(moved, moved) / dt < LANDING_STILLNESS && turned / dt < LANDING_STILLNESS;
}

} // namespace flight
} // namespace host
