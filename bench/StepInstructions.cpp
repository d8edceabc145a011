// StepInstructions.cpp: the host's step counted in instructions (callgrind), each figure printed
// with its yardstick and its goal:
//   - cost per vessel-step flying with 1, 100 and 1000 RUDEROs (100 against 1: at most 1.1x);
//   - the arrival scan's cost per vessel it looks at (at most 100 instructions);
//   - wingCoefficients and sideCoefficients inside a vessel callback against the grid yardstick
//     (at most 1.5x), after a check that both give the same bits over a dense sweep.
// Run from anywhere: build/release/sim/step_instructions (it runs itself under valgrind).
#include "Fleet.h"
#include "GridCoefficients.h"
#include "InstructionCount.h"
#include "SimulationImpl.h"
#include "flight/Aerodynamics.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

namespace
{

const int MEASURED_STEPS = 4;
// Flying, each RUDERO's crew scans for arrivals every sixth 0.05 s step (once its timer passes a
// quarter second): the steps counted span whole scan periods, so that the scan weighs what it
// weighs in a long flight, whatever step it falls on.
const int MEASURED_FLYING_STEPS = 60;
const int WARM_UP_STEPS = 3;
const double SCAN_STEP = 0.3; // [s] just over the quarter second between two scans: one each step

// Job "steps <vessels> <flying 0|1>": instructions of MEASURED_FLYING_STEPS steps in steady state.
int stepsJob(int vessels, bool flying)
{
    host::Simulation sim(".");
    sim.setCallLogging(false);
    std::unique_ptr<host::flight::FlightSession> session;
    if (flying) session.reset(new host::flight::FlightSession(sim));
    std::string error;
    // All in one spot: the figure then shows what the number of vessels adds, not how their
    // flights differ.
    if (!fleet::addRuderos(sim, session.get(), vessels, error, 0)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < WARM_UP_STEPS; i++)
        sim.step(fleet::STEP);
    {
        counted::CountedStretch stretch("steps");
        for (int i = 0; i < MEASURED_FLYING_STEPS; i++)
            sim.step(fleet::STEP);
    }
    counted::report("vessel_steps", (double)vessels * MEASURED_FLYING_STEPS);
    return 0;
}

// Job "scan <vessels>": bookkept RUDEROs at steps long enough for every one to scan every step;
// counted inside the scan only.
int scanJob(int vessels)
{
    host::Simulation sim(".");
    sim.setCallLogging(false);
    std::string error;
    if (!fleet::addRuderos(sim, nullptr, vessels, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    for (int i = 0; i < WARM_UP_STEPS; i++)
        sim.step(SCAN_STEP);
    {
        counted::CountedStretch stretch("scan");
        for (int i = 0; i < MEASURED_STEPS; i++)
            sim.step(SCAN_STEP);
    }
    counted::report("scans", (double)vessels * MEASURED_STEPS);
    return 0;
}

// The angles of a dense sweep over the whole circle, the rows themselves and their neighbours.
std::vector<double> sweep()
{
    std::vector<double> a;
    const int n = 200000;
    for (int i = 0; i <= n; i++)
        a.push_back(-PI + 2 * PI * i / n);
    for (double deg : aero::WING_AOA)
        for (double d : {deg * RAD, deg * RAD + 1.0 * RAD}) {
            a.push_back(d);
            a.push_back(std::nextafter(d, -10.0));
            a.push_back(std::nextafter(d, 10.0));
        }
    for (double deg : aero::SIDE_BETA) {
        a.push_back(deg * RAD);
        a.push_back(std::nextafter(deg * RAD, -10.0));
        a.push_back(std::nextafter(deg * RAD, 10.0));
    }
    return a;
}

typedef void (*Coefficients)(VESSEL *, double, double, double, void *, double *, double *, double *);

bool sameBits(Coefficients a, Coefficients b, const std::vector<double> &angles, const char *name)
{
    for (double x : angles)
        for (double M : {0.3, 0.8, 1.05, 2.0}) {
            double r[2][3];
            a(nullptr, x, M, 1e7, nullptr, &r[0][0], &r[0][1], &r[0][2]);
            b(nullptr, x, M, 1e7, nullptr, &r[1][0], &r[1][1], &r[1][2]);
            if (std::memcmp(r[0], r[1], sizeof r[0]) != 0) {
                fprintf(stderr, "%s: yardstick differs at %.17g rad, Mach %g\n", name, x, M);
                return false;
            }
        }
    return true;
}

const int CALLS = 2000;

void countCalls(const char *label, Coefficients f, const std::vector<double> &angles)
{
    double cl = 0, cm = 0, cd = 0, sum = 0;
    counted::CountedStretch stretch(label);
    for (int i = 0; i < CALLS; i++) {
        f(nullptr, angles[(size_t)i * 97 % angles.size()], 0.45, 1e7, nullptr, &cl, &cm, &cd);
        sum += cl + cm + cd;
    }
    if (sum == 12345.678) puts(""); // keeps the results alive
}

// Job "coefficients": the yardstick gives the same bits, then calls of each inside a callback.
int coefficientsJob()
{
    const std::vector<double> angles = sweep();
    if (!sameBits(wingCoefficients, grid::wing, angles, "wingCoefficients") ||
        !sameBits(sideCoefficients, grid::side, angles, "sideCoefficients"))
        return 1;
    host::Simulation sim(".");
    sim.setCallLogging(false);
    std::string error;
    if (!fleet::addRuderos(sim, nullptr, 1, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // As the host calls them: while the vessel's callback runs, so that the drag helpers' calls
    // are the vessel's.
    host::CallbackScope scope(sim.impl(), sim.vessels()[0]);
    std::vector<double> level; // angles of flight, as the host asks most
    for (int i = 0; i < 64; i++)
        level.push_back((-10 + 30.0 * i / 64) * RAD);
    countCalls("wing", wingCoefficients, level);
    countCalls("wingGrid", grid::wing, level);
    countCalls("side", sideCoefficients, level);
    countCalls("sideGrid", grid::side, level);
    counted::report("calls", CALLS);
    return 0;
}

int runJob(int argc, char **argv)
{
    if (!counted::enterProgramFolder()) return 1;
    std::string job = argc > 2 ? argv[2] : "";
    if (job == "steps" && argc == 5) return stepsJob(atoi(argv[3]), atoi(argv[4]) != 0);
    if (job == "scan" && argc == 4) return scanJob(atoi(argv[3]));
    if (job == "coefficients") return coefficientsJob();
    fprintf(stderr, "unknown job\n");
    return 2;
}

bool failed = false;

double perVesselStep(int vessels)
{
    counted::JobResult r = counted::runJob(counted::programPath(), {"steps", std::to_string(vessels), "1"});
    if (!r.ok) {
        failed = true;
        return NAN;
    }
    return r.instructions["steps"] / r.values["vessel_steps"];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && strcmp(argv[1], "--job") == 0) return runJob(argc, argv);

    printf("Instructions (callgrind), RUDEROs in level flight at %.2f s steps\n", fleet::STEP);
    const double one = perVesselStep(1), hundred = perVesselStep(100), thousand = perVesselStep(1000);
    printf("  per vessel-step flying:   1 vessel %.0f, 100 vessels %.0f, 1000 vessels %.0f\n", one, hundred,
           thousand);
    counted::verdict("per vessel-step, 100 vessels against 1 (yardstick: 1 vessel)", hundred / one, 1.1, "x");

    {
        // Counted inside the roster's arrival handling, which runs the scan whatever its parts are named.
        counted::JobResult a =
            counted::runJob(counted::programPath(), {"scan", "2"}, "CrewRoster::receiveArrivals*");
        counted::JobResult b =
            counted::runJob(counted::programPath(), {"scan", "101"}, "CrewRoster::receiveArrivals*");
        if (!a.ok || !b.ok || !(a.instructions["scan"] > 0) || !(b.instructions["scan"] > 0)) {
            printf("  arrival scan: nothing counted (is CrewRoster::receiveArrivals still the scan's "
                   "caller?)\n");
            failed = true;
        } else {
            // A scan among n vessels looks at n - 1; the difference leaves the scan's fixed part out.
            const double perScan2 = a.instructions["scan"] / a.values["scans"];
            const double perScan101 = b.instructions["scan"] / b.values["scans"];
            printf("  arrival scan: %.0f instructions among 2 vessels, %.0f among 101\n", perScan2,
                   perScan101);
            counted::verdict("arrival scan, per vessel looked at", (perScan101 - perScan2) / 99, 100,
                             "instructions");
        }
    }

    {
        counted::JobResult c = counted::runJob(counted::programPath(), {"coefficients"});
        if (!c.ok) {
            failed = true;
            printf("  coefficients: the job failed (a yardstick that differs is named above)\n");
        } else {
            const double calls = c.values["calls"];
            const double wing = c.instructions["wing"] / calls, wingGrid = c.instructions["wingGrid"] / calls;
            const double side = c.instructions["side"] / calls, sideGrid = c.instructions["sideGrid"] / calls;
            printf("  same bits as the grid yardstick over the whole circle: yes\n");
            printf("  wingCoefficients %.0f per call, grid yardstick %.0f\n", wing, wingGrid);
            counted::verdict("wingCoefficients against the grid yardstick", wing / wingGrid, 1.5, "x");
            printf("  sideCoefficients %.0f per call, grid yardstick %.0f\n", side, sideGrid);
            counted::verdict("sideCoefficients against the grid yardstick", side / sideGrid, 1.5, "x");
        }
    }
    return failed || !counted::allMet() ? 1 : 0;
}
