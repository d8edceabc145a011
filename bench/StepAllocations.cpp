// StepAllocations.cpp: heap allocations per step in steady state (goal: none), flying and with
// walkers about, and the heap a RUDERO's own code takes (goal: at most 16 KB), all counted by taking
// over the process's malloc. Run: build/release/sim/step_allocations
#include "AllocationCount.h"
#include "Fleet.h"
#include "host/FlyingState.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <cmath>

namespace
{

const int WARM_UP_STEPS = 40; // two seconds: every ship has scanned for arrivals several times
const int MEASURED_STEPS = 200;
const double MEMORY_GOAL = 16 * 1024; // [bytes] per RUDERO

bool failed = false;

bool enterSimulatorFolder()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return false;
    path[n] = 0;
    char *slash = strrchr(path, '/');
    if (!slash) return false;
    *slash = 0;
    return chdir(path) == 0;
}

// Allocations per step over MEASURED_STEPS steps of `ships` RUDEROs and `walkers` walkers.
double allocationsPerStep(int ships, int walkers, bool flying, double dt)
{
    host::Simulation sim(".");
    sim.setCallLogging(false);
    std::unique_ptr<host::flight::FlightSession> session;
    if (flying) session.reset(new host::flight::FlightSession(sim));
    std::string error;
    if (!fleet::addRuderos(sim, session.get(), ships, error) || !fleet::addWalkers(sim, walkers, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        failed = true;
        return NAN;
    }
    for (int i = 0; i < WARM_UP_STEPS; i++)
        sim.step(dt);
    const allocations::Totals before = allocations::now();
    for (int i = 0; i < MEASURED_STEPS; i++)
        sim.step(dt);
    return double(allocations::now().calls - before.calls) / MEASURED_STEPS;
}

void verdict(const char *what, double value, double goal, const char *unit)
{
    const bool met = value <= goal;
    failed = failed || !met;
    printf("  %-62s %10.2f %-12s goal <= %g  %s\n", what, value, unit, goal, met ? "met" : "NOT MET");
}

struct Heap {
    double module, host; // [bytes] per RUDERO
};

// Heap bytes of one more RUDERO, the module's own (its object and what its code allocates) apart
// from the host's (its record and the elements the module registers), averaged over a hundred made
// after a first one (the module loaded, its tables filled).
Heap bytesPerRudero()
{
    const Heap unknown{NAN, NAN};
    host::Simulation sim(".");
    sim.setCallLogging(false);
    std::string error;
    if (!fleet::addRuderos(sim, nullptr, 1, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        failed = true;
        return unknown;
    }
    if (!allocations::attributeTo("RUDERO.dll")) {
        fprintf(stderr, "the module's library is not among the loaded ones\n");
        failed = true;
        return unknown;
    }
    const int more = 100;
    const allocations::Totals before = allocations::now();
    for (int i = 0; i < more; i++) {
        host::Result r;
        host::FlyingState st;
        st.altitude = 3000;
        if (!sim.createVessel("M" + std::to_string(i), "RUDERO", host::flyingStateLines(st, sim.mjd()), &r)) {
            fprintf(stderr, "RUDERO not created: %s\n", r.message.c_str());
            failed = true;
            return unknown;
        }
    }
    const allocations::Totals after = allocations::now();
    if (allocations::attributionFailed()) {
        fprintf(stderr, "too many of the module's blocks to keep track of\n");
        failed = true;
        return unknown;
    }
    const double module = double(after.moduleBytesInUse - before.moduleBytesInUse) / more;
    return Heap{module, double(after.bytesInUse - before.bytesInUse) / more - module};
}

} // namespace

int main()
{
    if (!enterSimulatorFolder()) {
        fprintf(stderr, "cannot enter the simulator folder\n");
        return 1;
    }
    printf("Heap allocations per step in steady state (after %d steps, over %d)\n", WARM_UP_STEPS,
           MEASURED_STEPS);
    verdict("100 RUDEROs flying, 0.05 s steps", allocationsPerStep(100, 0, true, fleet::STEP), 0, "per step");
    verdict("1 RUDERO among 100 walkers, flying, 0.05 s steps", allocationsPerStep(1, 100, true, fleet::STEP),
            0, "per step");
    verdict("1 RUDERO among 100 walkers, bookkept, 0.3 s steps (a scan each)",
            allocationsPerStep(1, 100, false, 0.3), 0, "per step");
    printf("Heap of a RUDERO (crew lines kept), by the code that asked for each block\n");
    const Heap heap = bytesPerRudero();
    verdict("heap bytes per RUDERO of the module's own", heap.module, MEMORY_GOAL, "bytes");
    printf("  %-62s %10.2f %-12s a figure, no goal\n", "the host's, for its record of the vessel", heap.host,
           "bytes");
    return failed ? 1 : 0;
}
