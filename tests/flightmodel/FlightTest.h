// FlightTest.h: a fixture that flies RUDERO vessels with the host's flight model in a fresh
// simulator folder, and the figures of the aircraft the physics checks predict from.
#ifndef TESTS_FLIGHTMODEL_FLIGHTTEST_H
#define TESTS_FLIGHTMODEL_FLIGHTTEST_H

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "SimTest.h"
#include "host/FlyingState.h"
#include "host/flight/Atmosphere.h"
#include "host/flight/Earth.h"
#include "host/flight/FlightSession.h"
#include "host/flight/PilotInputs.h"
#include "host/flight/Telemetry.h"

namespace flighttest
{

constexpr double STEP = 0.05; // [s], the headless program's default step

// The date a simulation starts at when no scenario gives one [MJD].
constexpr double START_MJD = 51544.5;

// Scenario lines of a RUDERO in flight above the origin of the host's frame (longitude 0, latitude
// 0): at altitude alt, flying north at speed against the ground, its nose pitchDeg above the horizon,
// wings level, not turning against the ground, in the simulator's frame at the date (the start's
// unless given: a vessel made later in a run needs the run's date).
inline std::vector<std::string> flyingLines(double alt, double speed, double pitchDeg, bool gearDown,
                                            double mjd = START_MJD)
{
    host::FlyingState st;
    st.altitude = alt;
    st.north = speed;
    st.pitch = pitchDeg;
    std::vector<std::string> lines = host::flyingStateLines(st, mjd);
    lines.push_back("PRPLEVEL 0:1");
    lines.push_back(gearDown ? "GEAR 1 1.0000" : "GEAR 0 0.0000");
    return lines;
}

inline std::vector<std::string> runwayLines()
{
    return {"STATUS Landed Earth", "POS -80.6758964 28.5227640", "HEADING 150.00", "PRPLEVEL 0:1",
            "GEAR 1 1.0000"};
}

class FlightTest : public testsupport::SimTest
{
protected:
    host::flight::FlightSession session{sim};

    ::Vessel &create(const std::vector<std::string> &lines, const std::string &name = "R1")
    {
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", lines, &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }

    static host::flight::FlightData data(const ::Vessel &v) { return host::flight::flightData(v); }

    void run(double seconds)
    {
        long n = (long)(seconds / STEP + 0.5);
        for (long i = 0; i < n; i++)
            sim.step(STEP);
    }

    // Height of a touchdown point above the ground.
    static double pointAltitude(const ::Vessel &v, int i)
    {
        return host::flight::altitudeOf(v.state.rpos + mul(v.state.rotation, v.touchdownPoints[i]));
    }

    // The wing's lift coefficient as the module's coefficient function gives it.
    static double wingLift(::Vessel &v, double aoa)
    {
        for (const host::Airfoil &af : v.airfoils)
            if (af.orientation == LIFT_VERTICAL) {
                double cl = 0, cm = 0, cd = 0;
                af.coeffFunc(v.iface, aoa, 0.3, 1e7, af.context, &cl, &cm, &cd);
                return cl;
            }
        throw std::runtime_error("no wing");
    }
    static const host::Airfoil &wing(const ::Vessel &v)
    {
        for (const host::Airfoil &af : v.airfoils)
            if (af.orientation == LIFT_VERTICAL) return af;
        throw std::runtime_error("no wing");
    }

    // The angle of attack in [0, 10] degrees at which the wing's lift carries weight at dynamic
    // pressure q, found in the module's own table by bisection.
    static double aoaForLift(::Vessel &v, double weight, double q)
    {
        double need = weight / (q * wing(v).S), lo = 0, hi = 10 * RAD;
        for (int i = 0; i < 60; i++) {
            double mid = 0.5 * (lo + hi);
            (wingLift(v, mid) < need ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }
};

} // namespace flighttest

#endif // TESTS_FLIGHTMODEL_FLIGHTTEST_H
