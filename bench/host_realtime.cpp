// The host's real-time factor (simulated seconds per wall second) at the default step of 0.05 s, for
// one, a hundred and a thousand RUDERO vessels flying with the flight model, and for a hundred that the
// host only keeps books for. Run from the built simulator's folder (sim/), where the module is.
#include <benchmark/benchmark.h>

#include "Fleet.h"
#include "SimulatorFolder.h"

namespace
{

// vessels RUDEROs in level flight at 3000 m, 150 m/s, a kilometre apart, holding their attitude.
void realtimeFactor(benchmark::State &state, bool flying)
{
    const int vessels = (int)state.range(0);
    if (!enterSimulatorFolder(state)) return;
    host::Simulation sim(".");
    sim.setCallLogging(false); // as the headless program runs
    std::unique_ptr<host::flight::FlightSession> session;
    if (flying) session.reset(new host::flight::FlightSession(sim));
    std::string error;
    if (!fleet::addRuderos(sim, session.get(), vessels, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state)
        sim.step(fleet::STEP);
    state.counters["realtime_factor"] =
        benchmark::Counter((double)state.iterations() * fleet::STEP, benchmark::Counter::kIsRate);
    state.counters["vessels"] = vessels;
    state.counters["us_per_vessel_step"] =
        benchmark::Counter((double)state.iterations() * vessels * 1e-6,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void flyingVessels(benchmark::State &state)
{
    realtimeFactor(state, true);
}
void bookkeptVessels(benchmark::State &state)
{
    realtimeFactor(state, false);
}

BENCHMARK(flyingVessels)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(bookkeptVessels)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
