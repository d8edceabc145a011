// SnapshotCommand.cpp: the script command "snapshot": a picture of a vessel as it stands.
#include <cstdlib>

#include "../Report.h"
#include "../Script.h"
#include "Snapshot.h"
#include "SnapshotOptions.h"
#include "host/Simulation.h"

namespace headless
{

// Turns the words of the script command into a SnapshotRequest and one call to snapshot(), and
// registers that command. The handler settles the view and the size, then hands over to
// takeSnapshot, which finds the vessel, has it drawn and writes one line to the report. The two
// functions outside the unnamed namespace are those SnapshotOptions.h declares. Trouble is passed
// back as false, with the message in error.
bool parseSize(const std::string &w, const std::string &h, SnapshotRequest &request, std::string &error)
{
    char *end1 = nullptr, *end2 = nullptr;
    long width = strtol(w.c_str(), &end1, 10), height = strtol(h.c_str(), &end2, 10);
    // strtol stops at the first character it cannot use: an end pointer still at the start means
    // no digits, one short of the terminator means trailing text, so "800px" is refused. The range
    // test also catches overflow, which strtol returns as LONG_MIN or LONG_MAX.
    if (end1 == w.c_str() || *end1 || end2 == h.c_str() || *end2 || width < 16 || height < 16 ||
        width > 8000 || height > 8000) {
        error = "the size is two whole numbers of pixels from 16 to 8000, not \"" + w + " " + h + "\"";
        return false;
    }
    request.width = (int)width;
    request.height = (int)height;
    return true;
}

bool takeSnapshot(host::Simulation &sim, Report &report, const std::string &name, const std::string &png,
                  const SnapshotRequest &request, std::string &error)
{
    ::Vessel *v = name == "focus" ? sim.focus() : sim.findVessel(name);
    if (!v) {
        error = name == "focus" ? std::string("no vessel has the focus") : "no vessel named \"" + name + "\"";
        return false;
    }
    std::vector<std::string> missing;
    host::Result r = snapshot(*v, request, png, &missing);
    if (!r) {
        error = r.message;
        return false;
    }
    // The first entry opens the bracket and the report line closes it only if there was one: a and
    // b give " (without a texture: a; b)".
    std::string without;
    for (const std::string &m : missing)
        without += (without.empty() ? " (without a texture: " : "; ") + m;
    report.line("snapshot of " + v->name + " (" + request.view + ", " + std::to_string(request.width) + "x" +
                std::to_string(request.height) + "): " + png + (without.empty() ? "" : without + ")"));
    return true;
}

namespace
{

bool snapshotCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    SnapshotRequest request;
    if (args.size() >= 3) {
        request.view = args[2];
        if (!knownView(request.view)) {
            error = "unknown view \"" + request.view + "\" (" + snapshotViews() + ")";
            return false;
        }
    }
    if (args.size() == 4) {
        error = "give both the width and the height";
        return false;
    }
    if (args.size() == 5 && !parseSize(args[3], args[4], request, error)) return false;
    return takeSnapshot(ctx.sim, ctx.report, args[0], args[1], request, error);
}

const CommandRegistration snapshotRegistration(
    {"snapshot", "<vessel|focus> <file.png> [outside|below|above|cockpit|canopy [<width> <height>]]", 2, 5,
     false, snapshotCommand});

} // namespace

} // namespace headless
