// PostStepInstructions.cpp: a RUDERO's clbkPostStep counted in instructions (callgrind) against the
// minimal vessel's (bench/minimal/), which makes the same host calls with the same arguments and
// nothing else; their ratio is what the module's own work adds to the host's (at most 1.25x).
//
// The steady state: the RUDEROs of Fleet.h in level flight, and bookkept, gear and canopies still,
// throttle below the second engine pair's threshold, nobody about to come aboard. Counted once
// every ship scans for arrivals at its steady period, over whole periods, so that the steps with a
// scan count at their true rate.
//
// Before anything is counted, both fleets run with the host's call log on and every clbkPostStep's
// calls are kept apart: in every step, each minimal vessel's post-step must make the calls (names,
// arguments, texts, in order on each vessel's record) its RUDERO's made, or the benchmark fails.
// Run from anywhere: build/release/sim/poststep_instructions (it runs itself under valgrind).
#include "Fleet.h"
#include "InstructionCount.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <vector>
#include "host/FlyingState.h"
#include "host/flight/Earth.h"

namespace
{

const int MIN_WARM_UP_STEPS = 3;
const int MEASURED_PERIODS = 4;
const int RECORDED_STEPS = 40; // enough for the warm-up and the measured periods
const double THROTTLE = 0.6;   // as the fleet flies

struct Case {
    const char *name;
    int vessels;
    bool flying;
};
// Ten ships, and a hundred, where the scan's share of the calls is greater.
const Case CASES[] = {{"flying", 10, true}, {"bookkept", 10, false}, {"flying", 100, true}};
const int CASE_COUNT = (int)(sizeof CASES / sizeof CASES[0]);

// "flying, 10 vessels"
std::string label(const Case &c)
{
    return std::string(c.name) + ", " + std::to_string(c.vessels) + " vessels";
}

typedef std::vector<host::CallRecord> CallList;

// What one clbkPostStep called: the calls logged on each vessel's record while it ran, by vessel in
// creation order (the order between records is not logged; within each it is).
typedef std::vector<CallList> PostStepCalls;
typedef std::vector<PostStepCalls> StepCalls; // every vessel's post-step of one step

// What a vessel's record holds as its interface and callback object.
struct HostObjects {
    VESSEL *iface;
    VESSEL2 *callbacks;
};

// Stands in a vessel's place as the host's callback object and hands every step callback on to
// the vessel's own, keeping what its clbkPostStep called. Only the step callbacks: the benchmark
// calls nothing else.
class PostStepTap final : public VESSEL2
{
public:
    // Built with the record's objects as they were before this one's construction took their place.
    PostStepTap(host::Simulation &sim, ::Vessel &v, HostObjects own)
        : VESSEL2(&v, v.flightModel), sim_(sim), record_(v), own_(own)
    {
        v.iface = own_.iface; // the host's functions still see the vessel's own interface
        v.callbacks = this;
    }
    ~PostStepTap() { record_.callbacks = own_.callbacks; }

    void clbkPreStep(double simt, double simdt, double mjd) override
    {
        own_.callbacks->clbkPreStep(simt, simdt, mjd);
    }
    void clbkPostStep(double simt, double simdt, double mjd) override
    {
        const std::vector<::Vessel *> &all = sim_.vessels();
        std::vector<size_t> before;
        for (::Vessel *v : all)
            before.push_back(v->calls.size());
        own_.callbacks->clbkPostStep(simt, simdt, mjd);
        PostStepCalls calls(all.size());
        for (size_t k = 0; k < all.size() && k < before.size(); k++)
            calls[k].assign(all[k]->calls.begin() + (long)before[k], all[k]->calls.end());
        last.push_back(calls);
    }

    std::vector<PostStepCalls> last; // one per step

private:
    host::Simulation &sim_;
    ::Vessel &record_;
    HostObjects own_;
};

// Steps the simulation with the call log on; what each vessel's clbkPostStep called, step by step.
std::vector<StepCalls> recordSteps(host::Simulation &sim, int steps)
{
    std::vector<std::unique_ptr<PostStepTap>> taps;
    for (::Vessel *v : sim.vessels())
        taps.emplace_back(new PostStepTap(sim, *v, HostObjects{v->iface, v->callbacks}));
    for (int s = 0; s < steps; s++) {
        sim.step(fleet::STEP);
        for (::Vessel *v : sim.vessels())
            v->calls.clear(); // what else the step logged is not compared
    }
    std::vector<StepCalls> recorded((size_t)steps);
    for (int s = 0; s < steps; s++)
        for (const std::unique_ptr<PostStepTap> &tap : taps)
            recorded[s].push_back(s < (int)tap->last.size() ? tap->last[s] : PostStepCalls());
    return recorded;
}

bool makeRuderos(host::Simulation &sim, std::unique_ptr<host::flight::FlightSession> &session, const Case &c)
{
    if (c.flying) session.reset(new host::flight::FlightSession(sim));
    std::string error;
    if (!fleet::addRuderos(sim, session.get(), c.vessels, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

typedef std::vector<std::string> Table; // a minimal vessel's lines

// The minimal vessels, named and placed as the RUDEROs, each given its RUDERO's table; bookkept,
// since their host calls cost the same flying or not.
bool makeMinimalVessels(host::Simulation &sim, const Case &c, const std::vector<Table> &tables)
{
    if ((int)tables.size() != c.vessels) return false;
    for (int i = 0; i < c.vessels; i++) {
        const Table &table = tables[(size_t)i];
        host::FlyingState st; // 3000 m up, 150 m/s north, the nose 4 degrees up, 1 km apart
        st.longitude = 1000.0 * i / host::flight::EARTH_RADIUS * DEG;
        st.altitude = 3000;
        st.north = 150;
        st.pitch = 4;
        std::vector<std::string> lines = host::flyingStateLines(st, sim.mjd());
        lines.insert(lines.end(), table.begin(), table.end());
        host::Result r;
        ::Vessel *v = sim.createVessel("R" + std::to_string(i), "MinimalVessel", lines, &r);
        if (!v) {
            fprintf(stderr, "minimal vessel not created: %s\n", r.message.c_str());
            return false;
        }
        host::flight::setThrottle(*v, THROTTLE);
    }
    return true;
}

// Reads a RUDERO's post-step calls of one step in the order the minimal vessel makes them.
class PostStepReader
{
public:
    PostStepReader(const CallList &calls, std::string &error) : calls_(calls), error_(error) {}

    const host::CallRecord *next(const char *name, size_t args)
    {
        if (!error_.empty()) return nullptr;
        if (at_ >= calls_.size() || calls_[at_].name != name || calls_[at_].args.size() != args) {
            error_ = "call " + std::to_string(at_) + ": expected " + name + ", found " +
                     (at_ < calls_.size() ? calls_[at_].name : std::string("nothing")) +
                     " (not the steady state the minimal vessel makes)";
            return nullptr;
        }
        return &calls_[at_++];
    }
    bool nextIs(const char *name) const { return at_ < calls_.size() && calls_[at_].name == name; }
    void skipTo(const char *name)
    {
        while (at_ < calls_.size() && calls_[at_].name != name)
            at_++;
    }
    bool ok() const { return error_.empty(); }

private:
    const CallList &calls_;
    std::string &error_;
    size_t at_ = 0;
};

std::string numbers(const std::vector<double> &values, size_t from, size_t count)
{
    std::string s;
    char buf[40];
    for (size_t k = from; k < from + count && k < values.size(); k++) {
        snprintf(buf, sizeof buf, " %.17g", values[k]);
        s += buf;
    }
    return s;
}

// A minimal vessel's table from RUDERO number v: its layout from its set-up calls, then one STEP line
// per recorded step. scanSteps: the steps with an arrival scan (each ship starts its scans at a
// random time).
bool tableFrom(const CallList &setUp, const std::vector<StepCalls> &steps, size_t v, Table &table,
               std::vector<int> &scanSteps, std::string &error)
{
    int thrusters = 0, animations = 0;
    std::vector<std::string> groups;
    for (const host::CallRecord &c : setUp) {
        if (c.name == "CreateThruster") thrusters++;
        if (c.name == "CreateAnimation") animations++;
        if (c.name == "CreateThrusterGroup" && c.args.size() >= 2)
            groups.push_back("GROUP" + numbers(c.args, 1, c.args.size() - 1));
    }
    table.push_back("THRUSTERS " + std::to_string(thrusters));
    table.insert(table.end(), groups.begin(), groups.end());
    table.push_back("ANIMATIONS " + std::to_string(animations));

    for (size_t s = 0; s < steps.size(); s++) {
        PostStepReader r(steps[s][v][v], error); // its calls on its own record
        r.next("oapiGetSimStep", 0);
        const bool scans = r.nextIs("GetName");
        if (scans) {
            scanSteps.push_back((int)s);
            r.skipTo("oapiDebugString");
        }
        r.next("oapiDebugString", 0);
        // The touchdown points go only when the legs move: never in level flight.
        const host::CallRecord *main = r.next("GetThrusterLevel", 1);
        const host::CallRecord *throttle = r.next("SetAnimation", 2);
        const host::CallRecord *gearLever = r.next("SetAnimation", 2);
        r.next("GetThrusterLevel", 1);
        r.next("GetThrusterLevel", 1);
        const host::CallRecord *afterburner0 = r.next("SetThrusterLevel", 2);
        const host::CallRecord *afterburner1 = r.next("SetThrusterLevel", 2);
        r.next("GetThrusterGroupLevel", 1);
        r.next("GetThrusterGroupLevel", 1);
        const host::CallRecord *stickPitch = r.next("SetAnimation", 2);
        r.next("GetThrusterGroupLevel", 1);
        r.next("GetThrusterGroupLevel", 1);
        const host::CallRecord *stickRoll = r.next("SetAnimation", 2);
        const host::CallRecord *airbrake = r.next("SetAnimation", 2);
        r.next("GetThrusterGroupLevel", 1);
        r.next("GetThrusterGroupLevel", 1);
        const host::CallRecord *pedalA = r.next("SetAnimation", 2);
        const host::CallRecord *pedalB = r.next("SetAnimation", 2);
        if (!r.ok()) {
            error = "vessel " + std::to_string(v) + ", step " + std::to_string(s) + ", " + error;
            return false;
        }
        if (s == 0) {
            table.push_back("MAIN_THRUSTER" + numbers(main->args, 0, 1));
            table.push_back("AFTERBURNERS" + numbers(afterburner0->args, 0, 1) +
                            numbers(afterburner1->args, 0, 2));
            table.push_back("ANIMATION_IDS" + numbers(throttle->args, 0, 1) + numbers(gearLever->args, 0, 1) +
                            numbers(stickPitch->args, 0, 1) + numbers(stickRoll->args, 0, 1) +
                            numbers(airbrake->args, 0, 1) + numbers(pedalA->args, 0, 1) +
                            numbers(pedalB->args, 0, 1));
            table.push_back("LEVERS" + numbers(gearLever->args, 1, 1) + numbers(airbrake->args, 1, 1));
        }
        table.push_back(std::string("STEP ") + (scans ? "1" : "0") + numbers(stickPitch->args, 1, 1) +
                        numbers(stickRoll->args, 1, 1) + numbers(pedalA->args, 1, 1));
    }
    return true;
}

std::string describe(const host::CallRecord &c)
{
    return c.name + "(" + numbers(c.args, 0, c.args.size()) + (c.text.empty() ? "" : " \"" + c.text + "\"") +
           " )";
}

// The first difference between the two fleets' post-step calls, step by step, vessel by vessel and
// record by record; empty when there is none.
std::string firstDifference(const std::vector<StepCalls> &a, const std::vector<StepCalls> &b)
{
    if (a.size() != b.size()) return "not as many steps";
    for (size_t s = 0; s < a.size(); s++) {
        if (a[s].size() != b[s].size()) return "step " + std::to_string(s) + ": not as many vessels";
        for (size_t v = 0; v < a[s].size(); v++) {
            if (a[s][v].size() != b[s][v].size())
                return "step " + std::to_string(s) + ": not as many records";
            for (size_t r = 0; r < a[s][v].size(); r++) {
                const CallList &x = a[s][v][r], &y = b[s][v][r];
                for (size_t k = 0; k < x.size() || k < y.size(); k++) {
                    if (k < x.size() && k < y.size() && x[k].name == y[k].name && x[k].args == y[k].args &&
                        x[k].text == y[k].text)
                        continue;
                    return "step " + std::to_string(s) + ", post-step of vessel " + std::to_string(v) +
                           ", call " + std::to_string(k) + " on vessel " + std::to_string(r) + ": RUDERO " +
                           (k < x.size() ? describe(x[k]) : "nothing") + ", minimal vessel " +
                           (k < y.size() ? describe(y[k]) : "nothing");
                }
            }
        }
    }
    return std::string();
}

std::string tablePath(const Case &c)
{
    return "/tmp/poststep-" + std::to_string(getpid()) + "-" + c.name + "-" + std::to_string(c.vessels) +
           ".txt";
}

// In the parent: records the RUDEROs, makes the minimal vessels' tables and checks that the minimal
// vessels make the same calls. Gives the warm-up after which every ship scans at a steady period,
// and the period.
bool prepare(const Case &c, int &warmUp, int &period)
{
    std::vector<Table> tables((size_t)c.vessels);
    std::vector<StepCalls> ruderoCalls;
    std::string error;
    warmUp = MIN_WARM_UP_STEPS;
    period = 0;
    {
        host::Simulation sim(".");
        sim.setCallLogging(true);
        std::unique_ptr<host::flight::FlightSession> session;
        if (!makeRuderos(sim, session, c)) return false;
        std::vector<CallList> setUp;
        for (::Vessel *v : sim.vessels())
            setUp.push_back(v->calls);
        ruderoCalls = recordSteps(sim, RECORDED_STEPS);
        for (size_t v = 0; v < tables.size(); v++) {
            std::vector<int> scans;
            if (!tableFrom(setUp[v], ruderoCalls, v, tables[v], scans, error)) {
                printf("  %s: a RUDERO's post-step is not the one measured: %s\n", label(c).c_str(),
                       error.c_str());
                return false;
            }
            // From its first scan on, a ship scans every period steps.
            bool steady = scans.size() >= 2;
            for (size_t k = 1; steady && k < scans.size(); k++) {
                if (period == 0) period = scans[k] - scans[k - 1];
                steady = scans[k] - scans[k - 1] == period;
            }
            if (!steady) {
                printf("  %s: vessel %zu scans at no steady period in %d steps\n", label(c).c_str(), v,
                       RECORDED_STEPS);
                return false;
            }
            if (scans[0] > warmUp) warmUp = scans[0];
        }
    }
    if (warmUp + MEASURED_PERIODS * period > RECORDED_STEPS) {
        printf("  %s: %d steps recorded are too few\n", label(c).c_str(), RECORDED_STEPS);
        return false;
    }

    std::vector<StepCalls> minimalCalls;
    {
        host::Simulation sim(".");
        sim.setCallLogging(true);
        if (!makeMinimalVessels(sim, c, tables)) return false;
        minimalCalls = recordSteps(sim, RECORDED_STEPS);
    }
    const std::string difference = firstDifference(ruderoCalls, minimalCalls);
    if (!difference.empty()) {
        printf("  %s: the minimal vessel's calls differ: %s\n", label(c).c_str(), difference.c_str());
        return false;
    }
    size_t calls = 0;
    for (const StepCalls &step : ruderoCalls)
        for (const PostStepCalls &p : step)
            for (const CallList &v : p)
                calls += v.size();
    printf("  %s: the same host calls in %d steps (%zu calls): yes; each ship scans every %d steps\n",
           label(c).c_str(), RECORDED_STEPS, calls, period);

    std::ofstream out(tablePath(c));
    for (const Table &table : tables) {
        out << "VESSEL\n";
        for (const std::string &line : table)
            out << line << "\n";
    }
    return (bool)out;
}

// Job "count <rudero|minimal> <case index> <warm-up> <measured> [table]": the post-steps of the measured
// steps, counted inside the class's clbkPostStep.
int countJob(const std::string &kind, const Case &c, int warmUp, int measured, const std::string &tableFile)
{
    host::Simulation sim(".");
    sim.setCallLogging(false);
    std::unique_ptr<host::flight::FlightSession> session;
    if (kind == "rudero") {
        if (!makeRuderos(sim, session, c)) return 1;
    } else {
        std::vector<Table> tables;
        std::ifstream in(tableFile);
        for (std::string line; std::getline(in, line);)
            if (line == "VESSEL")
                tables.emplace_back();
            else if (!tables.empty())
                tables.back().push_back(line);
        if (!makeMinimalVessels(sim, c, tables)) return 1;
    }
    for (int i = 0; i < warmUp; i++)
        sim.step(fleet::STEP);
    {
        counted::CountedStretch stretch("poststeps");
        for (int i = 0; i < measured; i++)
            sim.step(fleet::STEP);
    }
    counted::report("calls", (double)c.vessels * measured);
    return 0;
}

int runJob(int argc, char **argv)
{
    if (!counted::enterProgramFolder()) return 1;
    const int index = argc >= 7 ? atoi(argv[4]) : -1;
    const Case *c = index >= 0 && index < CASE_COUNT ? &CASES[index] : nullptr;
    if (argc >= 7 && std::string(argv[2]) == "count" && c)
        return countJob(argv[3], *c, atoi(argv[5]), atoi(argv[6]), argc > 7 ? argv[7] : "");
    fprintf(stderr, "unknown job\n");
    return 2;
}

bool failed = false;

double perCall(const std::string &kind, int index, int warmUp, int measured, const char *inside)
{
    const Case &c = CASES[index];
    counted::JobResult r = counted::runJob(counted::programPath(),
                                           {"count", kind, std::to_string(index), std::to_string(warmUp),
                                            std::to_string(measured), tablePath(c)},
                                           inside);
    if (!r.ok || !(r.instructions["poststeps"] > 0) || !(r.values["calls"] > 0)) {
        printf("  %s: nothing counted inside %s\n", label(c).c_str(), inside);
        failed = true;
        return NAN;
    }
    return r.instructions["poststeps"] / r.values["calls"];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], "--job") == 0) return runJob(argc, argv);
    if (!counted::enterProgramFolder()) return 1;

    printf(
        "Instructions (callgrind) per clbkPostStep at %.2f s steps, against a minimal vessel making the same "
        "host calls\n",
        fleet::STEP);
    for (int index = 0; index < CASE_COUNT; index++) {
        const Case &c = CASES[index];
        int warmUp = 0, period = 0;
        if (!prepare(c, warmUp, period)) {
            failed = true;
            continue;
        }
        const int measured = MEASURED_PERIODS * period;
        const double rudero = perCall("rudero", index, warmUp, measured, "RUDERO::clbkPostStep*");
        const double minimal = perCall("minimal", index, warmUp, measured, "MinimalVessel::clbkPostStep*");
        unlink(tablePath(c).c_str());
        printf("  %s: RUDERO %.1f per call, minimal vessel %.1f, the module's own work %.1f (%d steps from "
               "step %d)\n",
               label(c).c_str(), rudero, minimal, rudero - minimal, measured, warmUp);
        const std::string what = "RUDERO against the minimal vessel, " + label(c);
        counted::verdict(what.c_str(), rudero / minimal, 1.25, "x");
    }
    return failed || !counted::allMet() ? 1 : 0;
}
