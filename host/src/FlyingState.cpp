// FlyingState.cpp: a flying state's scenario lines from its place, motion and attitude.
#include "host/FlyingState.h"

#include "SimulatorFrame.h"
#include "TextUtil.h"
#include "flight/Earth.h"

namespace host
{

std::vector<std::string> flyingStateLines(const FlyingState &st, double mjd)
{
    const double lon = st.longitude * RAD, lat = st.latitude * RAD;
    const flight::Horizon h = flight::horizonAt(lon, lat);
    const VECTOR3 pos = flight::geographicToGlobal(lon, lat, st.altitude);
    const VECTOR3 vel = h.north * st.north + h.east * st.east + h.up * st.up;
    // Level along the heading, the nose raised by the pitch, then turned about it by the bank.
    const double ch = cos(st.heading * RAD), sh = sin(st.heading * RAD);
    const double cp = cos(st.pitch * RAD), sp = sin(st.pitch * RAD);
    const double cb = cos(st.bank * RAD), sb = sin(st.bank * RAD);
    const VECTOR3 along = h.east * sh + h.north * ch, right = h.east * ch - h.north * sh;
    const VECTOR3 f = along * cp + h.up * sp, u0 = h.up * cp - along * sp;
    const VECTOR3 r = right * cb + u0 * sb, u = u0 * cb - right * sb;
    const MATRIX3 R = _M(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);

    const SimulatorFrame frame(mjd);
    const VECTOR3 p = frame.position(pos), v = frame.velocity(pos, vel);
    const VECTOR3 a = simulatorAngles(frame.rotation(R)) * DEG;
    const VECTOR3 w = frame.angularVelocity(R, st.rates * RAD) * DEG;
    return {"STATUS Orbiting Earth", format("RPOS %.9f %.9f %.9f", p.x, p.y, p.z),
            format("RVEL %.9f %.9f %.9f", v.x, v.y, v.z), format("AROT %.12f %.12f %.12f", a.x, a.y, a.z),
            format("VROT %.12f %.12f %.12f", w.x, w.y, w.z)};
}

} // namespace host
