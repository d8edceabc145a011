// WalkerCommands.cpp: the script commands for people outside ships and for docking: a walker steps
// into a ship's airlock or stands beside a ship (playback events the walker answers), ships get
// docking ports and dock, and a vessel is deleted as another module would delete it (whatever it
// held goes with it; a crew under way finds its ship gone).
#include <cstdio>
#include <cstdlib>

#include "Report.h"
#include "Script.h"
#include "host/PlaybackEvent.h"
#include "host/Simulation.h"

namespace headless
{

namespace
{

::Vessel *vesselNamed(RunContext &ctx, const std::string &name, std::string &error)
{
    ::Vessel *v = name == "focus" ? ctx.sim.focus() : ctx.sim.findVessel(name);
    // "focus" is a reserved word here, so it is not looked up as a vessel's name. On failure the
    // error is already set, and callers just return false.
    if (!v)
        error = name == "focus" ? std::string("no vessel has the focus") : "no vessel named \"" + name + "\"";
    return v;
}

// The whole word must be a number: "1.5x" fails at the "x". Empty text needs its own test, because
// strtod then stops at the terminating zero just as it does after a good number.
bool readNumber(const std::string &text, double &out, std::string &error)
{
    char *end = nullptr;
    out = strtod(text.c_str(), &end);
    if (text.empty() || *end) {
        error = "\"" + text + "\" is no number";
        return false;
    }
    return true;
}

// Reads args[first] to args[first + n - 1] without checking the size; the argument counts in the
// registrations below guarantee that they exist. "port" takes 10 words, so first = 1 and n = 9 end
// exactly at args[9].
bool readNumbers(const std::vector<std::string> &args, size_t first, double *out, int n, std::string &error)
{
    for (int i = 0; i < n; i++)
        if (!readNumber(args[first + i], out[i], error)) return false;
    return true;
}

// A negative number is refused before the cast, since -1 would turn into a huge unsigned port.
// Whether the ship has such a port is left to the caller.
bool readPort(const std::string &text, UINT &port, std::string &error)
{
    char *end = nullptr;
    long n = strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || n < 0) {
        error = "\"" + text + "\" is no port number";
        return false;
    }
    port = (UINT)n;
    return true;
}

// The walker's own answer stands on the debug line; it is repeated here, since the same answer
// twice in a row would not show there as a change.
void reportEvent(RunContext &ctx, const std::string &what, bool acted)
{
    std::string said = ctx.sim.debugString();
    ctx.report.line(what + ": " + (acted ? "done" : "refused") +
                    (said.empty() ? std::string() : " (" + said + ")"));
}

// A refusal by the walker is reported but still returns true, so it does not count as a failed
// command; an unknown walker does. The ship's name is passed on unchecked as the event's text.
bool walkCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *walker = vesselNamed(ctx, args[0], error);
    if (!walker) return false;
    // Copied before the event runs, so the report line does not depend on the walker still being
    // there afterwards.
    std::string name = walker->name;
    bool acted = host::playbackEvent(ctx.sim, *walker, "UMMU_WALK", args[1]);
    reportEvent(ctx, "walk " + name + " to " + args[1], acted);
    return true;
}

bool placeCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *walker = vesselNamed(ctx, args[0], error);
    if (!walker) return false;
    double offset[3];
    // The numbers are parsed just to refuse bad input early. The event below gets the original
    // words, so no digits are lost in formatting them again.
    if (!readNumbers(args, 2, offset, 3, error)) return false;
    std::string name = walker->name;
    bool acted = host::playbackEvent(ctx.sim, *walker, "UMMU_PLACE",
                                     args[1] + " " + args[2] + " " + args[3] + " " + args[4]);
    reportEvent(ctx, "place " + name + " beside " + args[1], acted);
    return true;
}

bool portCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *ship = vesselNamed(ctx, args[0], error);
    if (!ship) return false;
    double v[9];
    if (!readNumbers(args, 1, v, 9, error)) return false;
    // The nine numbers go in threes, in the order of the usage text: position, direction,
    // rotation.
    ctx.sim.addDockPort(*ship, _V(v[0], v[1], v[2]), _V(v[3], v[4], v[5]), _V(v[6], v[7], v[8]));
    // Read after the port is added, so the count less one is the last index: a ship that had two
    // ports now reports port 2.
    ctx.report.line("port " + std::to_string(ship->docks.size() - 1) + " on " + ship->name);
    return true;
}

bool dockCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *a = vesselNamed(ctx, args[0], error);
    if (!a) return false;
    ::Vessel *b = vesselNamed(ctx, args[2], error);
    if (!b) return false;
    UINT portA, portB;
    // Either port stays uninitialized if its word is bad, so this return must come before they are
    // used.
    if (!readPort(args[1], portA, error) || !readPort(args[3], portB, error)) return false;
    // Comparing pointers also catches one ship given in two ways, as "focus" and by its name.
    if (a == b) {
        error = "a vessel cannot dock with itself";
        return false;
    }
    // Ports count from 0, so a ship with two ports accepts 0 and 1. Checking the range first lets
    // a refusal by dock be reported as a taken port.
    if (portA >= a->docks.size() || portB >= b->docks.size()) {
        error = "no such port: " + a->name + " has " + std::to_string(a->docks.size()) + ", " + b->name +
                " has " + std::to_string(b->docks.size());
        return false;
    }
    if (!ctx.sim.dock(*a, portA, *b, portB)) {
        error = "a port is taken already";
        return false;
    }
    ctx.report.line("docked " + a->name + " port " + args[1] + " with " + b->name + " port " + args[3]);
    return true;
}

bool undockCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *ship = vesselNamed(ctx, args[0], error);
    if (!ship) return false;
    UINT port;
    if (!readPort(args[1], port, error)) return false;
    // No range check comes before this call; a false result is reported as nothing being docked
    // there.
    if (!ctx.sim.undock(*ship, port)) {
        error = "nothing is docked at port " + args[1] + " of " + ship->name;
        return false;
    }
    ctx.report.line("undocked " + ship->name + " port " + args[1]);
    return true;
}

bool deleteCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = vesselNamed(ctx, args[0], error);
    if (!v) return false;
    // A real copy, not a reference: both messages below need the name after deleteVessel has run,
    // when v must no longer be used.
    const std::string name = v->name;
    if (!ctx.sim.deleteVessel(v)) {
        error = "cannot delete " + name;
        return false;
    }
    ctx.report.line("delete " + name + ": done");
    return true;
}

// Constructing this array adds the commands to the table during static initialization, before main
// reads a script. The two numbers are the least and most arguments; parseScript enforces them, so
// the functions above index args without checking its size. Lowering a minimum means adding such
// checks.
const CommandRegistration registrations[] = {
    CommandRegistration({"walk", "<walker|focus> <ship>", 2, 2, false, walkCommand}),
    CommandRegistration({"place", "<walker|focus> <ship> <x> <y> <z>", 5, 5, false, placeCommand}),
    CommandRegistration({"port", "<ship> <x> <y> <z> <dir x> <dir y> <dir z> <rot x> <rot y> <rot z>", 10, 10,
                         false, portCommand}),
    CommandRegistration({"dock", "<ship A> <port A> <ship B> <port B>", 4, 4, false, dockCommand}),
    CommandRegistration({"undock", "<ship> <port>", 2, 2, false, undockCommand}),
    CommandRegistration({"delete", "<vessel|focus>", 1, 1, false, deleteCommand}),
};

} // namespace

} // namespace headless
