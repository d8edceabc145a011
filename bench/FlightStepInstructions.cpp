// FlightStepInstructions.cpp: the host's flying step counted in instructions (callgrind) against
// the flat yardstick (FlatFlight), 100 RUDEROs in level flight at 0.05 s steps. Counted are the
// instructions inside host::flight::flyVessel (the hold, the control surfaces, the thrusters, the
// integration with the module's coefficient functions, the state kept) and inside flat::flyVessel,
// per vessel-step. Before anything is counted, both fly the same vessels from the same state and
// must give the same bits.
// Run from anywhere: build/release/sim/flight_step_instructions (it runs itself under valgrind).
#include "FlatFlight.h"
#include "Fleet.h"
#include "InstructionCount.h"
#include "FlightStep.h"
#include "host/Vessel.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace
{

const int VESSELS = 100;
const int WARM_UP_STEPS = 3;
const int CHECKED_STEPS = 5;
const int MEASURED_STEPS = 4;

// Compares bits, so that a difference in the last place or in the sign of a zero shows.
bool same(const char *vessel, const char *what, const double *host, const double *yardstick, size_t n)
{
    if (std::memcmp(host, yardstick, n * sizeof(double)) == 0) return true;
    for (size_t i = 0; i < n; i++)
        fprintf(stderr, "%s %s[%zu]: host %.17g, yardstick %.17g\n", vessel, what, i, host[i], yardstick[i]);
    return false;
}

// Everything the host's step changes in the vessel record.
bool sameResults(const ::Vessel &v, const flat::Vessel &f)
{
    const char *n = v.name.c_str();
    const host::VesselState &s = v.state;
    bool ok = !s.landed && !f.cameToRest;
    ok = same(n, "position", s.rpos.data, f.pos.data, 3) && ok;
    ok = same(n, "velocity", s.rvel.data, f.vel.data, 3) && ok;
    ok = same(n, "attitude", s.rotation.data, f.R.data, 9) && ok;
    const VECTOR3 flatVrot = -f.omega; // the state keeps the simulator's sign
    ok = same(n, "angular velocity", s.vrot.data, flatVrot.data, 3) && ok;
    const host::Place hp = s.place();
    const flat::Place fp = flat::placeOf(f);
    const double place[3] = {hp.longitude, hp.latitude, hp.heading};
    const double flatPlace[3] = {fp.longitude, fp.latitude, fp.heading};
    ok = same(n, "longitude, latitude, heading", place, flatPlace, 3) && ok;
    for (size_t i = 0; i < v.propellants.size(); i++)
        ok = same(n, "tank", &v.propellants[i].mass, &f.tankMass[i], 1) && ok;
    for (size_t i = 0; i < v.thrusters.size(); i++)
        ok = same(n, "thruster level", &v.thrusters[i].level, &f.thrusters[i].level, 1) && ok;
    for (int t = 0; t < host::SURFACE_TYPES; t++)
        ok = same(n, "control surface level", &v.surfaceLevels[t].level, &f.levels[t].level, 1) && ok;
    for (size_t i = 0; i < v.animations.size(); i++)
        ok = same(n, "animation", &v.animations[i].state, &f.animState[i], 1) && ok;
    return ok;
}

// Job "flight host|flat": the fleet after a few host steps is copied into the yardstick; both fly
// it on from there and must agree to the bit; then one side's steps are counted.
int flightJob(const std::string &side)
{
    host::Simulation sim(".");
    sim.setCallLogging(false);
    host::flight::FlightSession session(sim);
    std::string error;
    if (!fleet::addRuderos(sim, &session, VESSELS, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < WARM_UP_STEPS; i++)
        sim.step(fleet::STEP);

    const std::vector<::Vessel *> &vessels = sim.vessels();
    std::vector<flat::Vessel> yardstick(vessels.size());
    for (size_t i = 0; i < vessels.size(); i++)
        if (!flat::copyVessel(*vessels[i], session, yardstick[i], error)) {
            fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    bool ok = true;
    for (int k = 0; k < CHECKED_STEPS; k++)
        for (size_t i = 0; i < vessels.size(); i++) {
            host::flight::flyVessel(session, *vessels[i], fleet::STEP);
            flat::flyVessel(yardstick[i], fleet::STEP);
            ok = sameResults(*vessels[i], yardstick[i]) && ok;
        }
    counted::report("same", ok ? 1 : 0);
    if (!ok) return 1;

    if (side == "host") {
        {
            counted::CountedStretch stretch("flight");
            for (int i = 0; i < MEASURED_STEPS; i++)
                sim.step(fleet::STEP);
        }
    } else {
        counted::CountedStretch stretch("flight");
        for (int i = 0; i < MEASURED_STEPS; i++)
            for (flat::Vessel &f : yardstick)
                flat::flyVessel(f, fleet::STEP);
    }
    counted::report("vessel_steps", (double)vessels.size() * MEASURED_STEPS);
    return 0;
}

int runJob(int argc, char **argv)
{
    if (!counted::enterProgramFolder()) return 1;
    if (argc == 4 && strcmp(argv[2], "flight") == 0) return flightJob(argv[3]);
    fprintf(stderr, "unknown job\n");
    return 2;
}

bool failed = false;

// Instructions per vessel-step inside the given function, or NaN when the job failed.
double perVesselStep(const char *side, const char *inside, bool &same)
{
    counted::JobResult r = counted::runJob(counted::programPath(), {"flight", side}, inside);
    same = r.values.count("same") && r.values["same"] == 1;
    if (!r.ok || !(r.instructions["flight"] > 0)) return NAN;
    return r.instructions["flight"] / r.values["vessel_steps"];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], "--job") == 0) return runJob(argc, argv);

    printf("Instructions (callgrind), %d RUDEROs in level flight at %.2f s steps\n", VESSELS, fleet::STEP);
    bool sameHost = false, sameFlat = false;
    const double hostSteps = perVesselStep("host", "host::flight::flyVessel*", sameHost);
    const double flatSteps = perVesselStep("flat", "flat::flyVessel*", sameFlat);
    printf("  same bits as the host from the same state, %d steps of each vessel (position, velocity, "
           "attitude,\n  angular velocity, place, tanks, thruster levels, control surfaces): %s\n",
           CHECKED_STEPS, sameHost && sameFlat ? "yes" : "NO (the differences are named above)");
    if (!sameHost || !sameFlat || std::isnan(hostSteps) || std::isnan(flatSteps)) {
        printf("  flying step: not counted\n");
        return 1;
    }
    printf("  per vessel-step: host flyVessel %.0f, flat yardstick %.0f\n", hostSteps, flatSteps);
    counted::verdict("host flying step against the flat yardstick", hostSteps / flatSteps, 1.5, "x");
    return failed || !counted::allMet() ? 1 : 0;
}
