// main.cpp: orbiter-headless: runs a scenario at a fixed step, plays a script, reports and saves.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Options.h"
#include "Report.h"
#include "Script.h"
#include "SoundReport.h"
#include "VesselSummary.h"
#include "snapshot/SnapshotOptions.h"
#include "host/Addons.h"
#include "host/Simulation.h"

#ifdef _WIN32
#include <direct.h>
#include <fcntl.h>
#include <io.h>
#define changeDir _chdir
#else
#include <unistd.h>
#define changeDir chdir
#endif

using namespace headless;

// Takes one run from the command line to an exit code. The script is parsed before any add-on or
// scenario is loaded, so a mistake in it ends the run early; then the simulation advances in fixed
// steps with due script events played in between, and snapshots, vessel summaries and the saved
// scenario follow. Bad options give exit code 2; a setup or save error, a failed command or a
// failed snapshot gives 1. File names go through the simulation's resolve, as here, where ok is
// false just when the file cannot be opened, so an empty file is still a good one.
static std::string readFile(host::Simulation &sim, const std::string &name, bool &ok)
{
    std::string text;
    FILE *f = fopen(sim.resolve(name).c_str(), "rb");
    ok = f != nullptr;
    if (!f) return text;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        text.append(buf, n);
    fclose(f);
    return text;
}

// A file counts as existing if it can be opened for reading.
static bool exists(host::Simulation &sim, const std::string &name)
{
    FILE *f = fopen(sim.resolve(name).c_str(), "rb");
    if (f) fclose(f);
    return f != nullptr;
}

// "Demo" means Scenarios\Demo.scn; other names are taken as written.
static std::string scenarioName(host::Simulation &sim, const std::string &arg)
{
    if (exists(sim, arg)) return arg;
    // A dot or a separator marks a name as complete: "Demo" is expanded, "Demo.scn" is not.
    bool bare = arg.find_first_of("\\/") == std::string::npos && arg.find('.') == std::string::npos;
    return bare ? "Scenarios\\" + arg + ".scn" : arg;
}

static std::string defaultSaveName(const std::string &scenario)
{
    std::string base = scenario;
    size_t dot = base.rfind('.');
    size_t sep = base.find_last_of("\\/");
    // A dot counts as an extension only after the last separator: "Scenarios\Demo.scn" gives
    // "Scenarios\Demo.out.scn", while "run.1\Demo" keeps its folder and gives
    // "run.1\Demo.out.scn".
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) base = base.substr(0, dot);
    return base + ".out.scn";
}

int main(int argc, char **argv)
{
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // "\n" line ends, so that the output is the same everywhere
#endif
    Options opt;
    std::string error;
    if (!parseOptions(argc, argv, opt, error)) {
        fprintf(stderr, "orbiter-headless: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (opt.help) {
        printHelp("orbiter-headless");
        return 0;
    }
    // Must come before the simulation is made, since that is given "." as its folder.
    if (changeDir(opt.dir.c_str()) != 0) {
        fprintf(stderr, "orbiter-headless: cannot enter the simulator folder \"%s\"\n", opt.dir.c_str());
        return 1;
    }

    host::Simulation sim(".");
    sim.setCallLogging(false); // a long run would pile up every call
    std::vector<ScriptEvent> events;
    if (!opt.script.empty()) {
        bool ok;
        std::string text = readFile(sim, opt.script, ok);
        if (!ok) {
            fprintf(stderr, "orbiter-headless: %s: cannot read the script\n", opt.script.c_str());
            return 1;
        }
        host::Result r = parseScript(text, opt.script, events);
        if (!r) {
            fprintf(stderr, "orbiter-headless: %s\n", r.message.c_str());
            return 1;
        }
    }

    // Without a given time the run lasts until the last event; parseScript has sorted them, so
    // back() is the latest.
    if (!opt.timeGiven && !events.empty()) opt.time = events.back().time;

    // Activated add-ons are in the process before the first vessel is made, as in the simulator.
    host::ActiveAddons addons(sim);
    for (const std::string &name : opt.addons) {
        host::Result a = addons.activate(name);
        if (!a) {
            fprintf(stderr, "orbiter-headless: %s\n", a.message.c_str());
            return 1;
        }
    }
    // Declared before the report, whose watcher keeps a reference to it, so that it is destroyed
    // after the report.
    SoundReport sound(sim);

    std::string scenario = scenarioName(sim, opt.scenario);
    host::Result r = sim.loadScenario(scenario);
    if (!r) {
        fprintf(stderr, "orbiter-headless: %s\n", r.message.c_str());
        return 1;
    }
    Report report(sim, stdout);
    report.addWatcher([&sound](Report &r) { sound.look(r); });
    report.line("scenario " + scenario + ": " + std::to_string(sim.vessels().size()) + " vessel(s)");
    report.look(true);

    RunContext ctx{sim, report};
    size_t next = 0;
    int failures = 0;
    // Allows for rounding in the clock: with a step of 0.1 this is 1e-7, so an event at 1 still
    // plays when the clock shows 0.9999999999999999 instead of waiting for another step.
    const double eps = opt.step * 1e-6;
    // Plays the events that are due, in order. next moves on before the command runs, so a failed
    // command is not tried again; it is reported and counted, and the run goes on. The look after
    // each event leaves the HUD undrawn, because several events may fall within one step.
    auto playDue = [&]() {
        while (next < events.size() && events[next].time <= sim.simTime() + eps) {
            const ScriptEvent &e = events[next++];
            std::string err;
            if (!e.command->run(ctx, e.args, err)) {
                report.line("script " + opt.script + ":" + std::to_string(e.line) + ": " + e.command->name +
                            ": " + err);
                failures++;
            }
            report.look(false);
        }
    };
    // Events at time 0 play here, before the first step.
    playDue();
    // The small addition guards the floor: 0.3 / 0.1 comes out as 2.9999999999999996, which would
    // lose a step. A partial step at the end is dropped, so 1.05 s at 0.1 makes 10 steps.
    long steps = (long)std::floor(opt.time / opt.step + 1e-9);
    for (long i = 0; i < steps; i++) {
        sim.step(opt.step);
        playDue();
        report.look(true);
    }
    // Events beyond the last step are listed but do not count as failures.
    for (; next < events.size(); next++)
        report.line("script " + opt.script + ":" + std::to_string(events[next].line) + ": not reached (at " +
                    std::to_string(events[next].time) + " s)");

    for (const SnapshotWanted &w : opt.snapshots) {
        SnapshotRequest request;
        request.view = opt.snapshotView;
        std::string err;
        if (!knownView(request.view)) err = "unknown view \"" + request.view + "\" (" + snapshotViews() + ")";
        // The checks run in order and stop at the first problem, so err holds that one message and
        // takeSnapshot is called only with a known view and a parsed size.
        if (err.empty() && parseSize(opt.snapshotWidth, opt.snapshotHeight, request, err) &&
            takeSnapshot(sim, report, w.vessel, w.file, request, err))
            continue;
        report.line("snapshot " + w.file + ": " + err);
        failures++;
    }
    report.line("end: " + std::to_string(sim.vessels().size()) + " vessel(s)");
    // Loops over a copy of the list, so the loop does not depend on the simulation's own list
    // staying unchanged.
    for (::Vessel *v : std::vector<::Vessel *>(sim.vessels())) {
        std::vector<std::string> lines;
        describe(sim, *v, "summary", lines);
        for (const std::string &l : lines)
            report.line("  " + l);
    }
    if (!opt.noSave) {
        std::string out = opt.save.empty() ? defaultSaveName(scenario) : opt.save;
        host::Result s = sim.saveScenario(out);
        if (!s) {
            fprintf(stderr, "orbiter-headless: %s\n", s.message.c_str());
            return 1;
        }
        report.line("saved " + out);
    }
    return failures ? 1 : 0;
}
