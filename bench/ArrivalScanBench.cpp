// The cost of a RUDERO's arrival scan, which walks every vessel of the simulation: one ship among
// 10, 100 and 1000 walkers standing outside its airlock, with steps long enough for a scan each
// step, and with short steps that scan only now and then.
// Run from the built simulator's folder (sim/), where the modules are.
#include <benchmark/benchmark.h>

#include "SimulatorFolder.h"

#include <string.h>

#include <string>
#include "host/FlyingState.h"
#include "host/flight/Earth.h"

#include "host/Simulation.h"

namespace
{

constexpr double SCAN_STEP = 0.3; // [s] just over the quarter second between two scans

// dt: SCAN_STEP for a scan every step, or a short step for the cost of a step without a scan.
void stepsAmongWalkers(benchmark::State &state, double dt)
{
    const int walkers = (int)state.range(0);
    if (!enterSimulatorFolder(state)) return;
    host::Simulation sim(".");
    sim.setCallLogging(false);
    host::Result error;
    if (!sim.createVessel("R1", "RUDERO", host::flyingStateLines(host::FlyingState(), sim.mjd()), &error)) {
        state.SkipWithError(("RUDERO not created: " + error.message).c_str());
        return;
    }
    for (int i = 0; i < walkers; i++) {
        // Beside the ship, well away from its airlock box: every scan looks at each and takes none.
        host::FlyingState st;
        st.longitude = (50 + i) / host::flight::EARTH_RADIUS * DEG;
        if (!sim.createVessel("UMmu_Walker" + std::to_string(i), "UMmu",
                              host::flyingStateLines(st, sim.mjd()), &error)) {
            state.SkipWithError(("walker not created: " + error.message).c_str());
            return;
        }
    }
    for (auto _ : state)
        sim.step(dt);
    state.counters["walkers"] = walkers;
}

void stepWithScan(benchmark::State &state)
{
    stepsAmongWalkers(state, SCAN_STEP);
}
// A twentieth of the scan interval: a scan comes every thirteenth step or so.
void stepMostlyWithoutScan(benchmark::State &state)
{
    stepsAmongWalkers(state, 0.02);
}

BENCHMARK(stepWithScan)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(stepMostlyWithoutScan)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
