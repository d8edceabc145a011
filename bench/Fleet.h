// Fleet.h: the benchmarks' fleet: RUDEROs in level flight at 3000 m, 150 m/s, a kilometre apart,
// at 60 % throttle, in the built simulator's folder (sim/), where the module is.
#pragma once

#include <stdio.h>

#include <memory>
#include <string>
#include "host/FlyingState.h"
#include "host/flight/Earth.h"

#include "host/Simulation.h"
#include "host/flight/FlightSession.h"
#include "host/flight/PilotInputs.h"

namespace fleet
{

constexpr double STEP = 0.05; // [s], the headless program's default

// Adds n RUDEROs named R0, R1, ...; with a session they hold 4 degrees of pitch and wings level
// through their control surfaces.
// spacing [m] along x; 0 puts them all in the same spot, where each vessel-step does the same work.
// False, with the reason, when one cannot be made.
inline bool addRuderos(host::Simulation &sim, host::flight::FlightSession *session, int n, std::string &error,
                       int spacing = 1000)
{
    for (int i = 0; i < n; i++) {
        // 3000 m up, 150 m/s north, the nose 4 degrees up, the next one spacing metres east.
        host::FlyingState st;
        st.longitude = spacing * i / host::flight::EARTH_RADIUS * DEG;
        st.altitude = 3000;
        st.north = 150;
        st.pitch = 4;
        std::vector<std::string> lines = host::flyingStateLines(st, sim.mjd());
        lines.insert(lines.end(), {"PRPLEVEL 0:1", "GEAR 0 0.0000"});
        host::Result r;
        ::Vessel *v = sim.createVessel("R" + std::to_string(i), "RUDERO", lines, &r);
        if (!v) {
            error = "RUDERO not created: " + r.message;
            return false;
        }
        host::flight::setThrottle(*v, 0.6);
        if (session) {
            host::flight::AttitudeHold &hold = session->pilot(*v).hold;
            hold.pitchOn = hold.bankOn = true;
            hold.pitch = 4 * RAD;
            host::flight::setAeroControlMode(*v, 7); // the hold's inputs work all the surfaces
        }
    }
    return true;
}

// Walkers of the crew add-on beside the first ship, well away from its airlock: every scan looks
// at each and takes none.
inline bool addWalkers(host::Simulation &sim, int n, std::string &error)
{
    for (int i = 0; i < n; i++) {
        host::FlyingState st;
        st.longitude = (50 + i) / host::flight::EARTH_RADIUS * DEG;
        st.altitude = 3000;
        host::Result r;
        if (!sim.createVessel("UMmu_Walker" + std::to_string(i), "UMmu",
                              host::flyingStateLines(st, sim.mjd()), &r)) {
            error = "walker not created: " + r.message;
            return false;
        }
    }
    return true;
}

} // namespace fleet
