// The host's real-time factor (simulated seconds per wall second) at the default step of 0.05 s, for
// one and for a hundred RUDERO vessels flying with the flight model, and for a hundred that the
// host only keeps books for. Run from the built simulator's folder (sim/), where the module is.
#include <benchmark/benchmark.h>

#include "SimulatorFolder.h"

#include <cstdio>
#include <memory>
#include <string>

#include "host/Simulation.h"
#include "host/flight/FlightSession.h"
#include "host/flight/PilotInputs.h"

namespace
{

constexpr double STEP = 0.05; // [s], the headless program's default

// vessels RUDEROs in level flight at 3000 m, 150 m/s, a kilometre apart, holding their attitude.
void realtimeFactor(benchmark::State &state, bool flying)
{
    const int vessels = (int)state.range(0);
    if (!enterSimulatorFolder(state)) return;
    host::Simulation sim(".");
    sim.setCallLogging(false); // as the headless program runs
    std::unique_ptr<host::flight::FlightSession> session;
    if (flying) session.reset(new host::flight::FlightSession(sim));
    for (int i = 0; i < vessels; i++) {
        char rpos[64];
        snprintf(rpos, sizeof(rpos), "RPOS %d 3000 0", 1000 * i);
        host::Result error;
        ::Vessel *v = sim.createVessel(
            "R" + std::to_string(i), "RUDERO",
            {"STATUS Orbiting Earth", rpos, "RVEL 0 0 150", "AROT -4 0 0", "PRPLEVEL 0:1", "GEAR 0 0.0000"},
            &error);
        if (!v) {
            state.SkipWithError(("RUDERO not created: " + error.message).c_str());
            return;
        }
        host::flight::setThrottle(*v, 0.6);
        if (session) {
            host::flight::AttitudeHold &hold = session->pilot(*v).hold;
            hold.pitchOn = hold.bankOn = true;
            hold.pitch = 4 * RAD;
        }
    }
    for (auto _ : state)
        sim.step(STEP);
    state.counters["realtime_factor"] =
        benchmark::Counter((double)state.iterations() * STEP, benchmark::Counter::kIsRate);
    state.counters["vessels"] = vessels;
}

void flyingVessels(benchmark::State &state)
{
    realtimeFactor(state, true);
}
void bookkeptVessels(benchmark::State &state)
{
    realtimeFactor(state, false);
}

BENCHMARK(flyingVessels)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(bookkeptVessels)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
