// FlightModelCommands.cpp: the script commands of the flight model: switching it on, the pilot's
// inputs (attitude, trim, brakes, attitude holds) and the record of a flight (printed lines, CSV).
//
// The flight model is off until a script says "flightmodel on": runs without it only keep books,
// and vessels stay where they are.
#include <cstdlib>
#include <memory>
#include <vector>

#include "Report.h"
#include "Script.h"
#include "host/Simulation.h"
#include "host/flight/FlightRecorder.h"
#include "host/flight/FlightSession.h"
#include "host/flight/PilotInputs.h"

namespace headless
{

namespace
{

using host::flight::FlightRecorder;
using host::flight::FlightSession;

// The run's session and recorders; recorders go first at the end, while the session still exists.
std::unique_ptr<FlightSession> session;
// Statics of one file are destroyed in reverse order of declaration, so this line must stay below
// session for the recorders to go first when the program ends.
std::vector<std::unique_ptr<FlightRecorder>> recorders;

::Vessel *findTarget(RunContext &ctx, const std::string &name, std::string &error)
{
    ::Vessel *v = name == "focus" ? ctx.sim.focus() : ctx.sim.findVessel(name);
    // A null return comes with error already filled in, so callers just return false.
    if (!v)
        error = name == "focus" ? std::string("no vessel has the focus") : "no vessel named \"" + name + "\"";
    return v;
}

// The whole word must be a number within lo..hi, both ends included. out is written even when the
// check fails, so callers use it only after a true return.
bool number(const std::string &text, double lo, double hi, double &out, std::string &error)
{
    char *end = nullptr;
    out = strtod(text.c_str(), &end);
    // Rejects a word with no number at its start, one with something after it ("0.5x") and one out
    // of range. The range test is a negated "inside" test because every comparison with NaN is
    // false: "nan" is refused here, while "out < lo || out > hi" would let it through.
    if (end == text.c_str() || *end || !(out >= lo && out <= hi)) {
        char buf[96];
        snprintf(buf, sizeof(buf), "a number from %g to %g, not \"", lo, hi);
        error = buf + text + "\"";
        return false;
    }
    return true;
}

// The pointer is borrowed: "flightmodel off" destroys the session, so commands ask for it afresh
// and keep no copy.
FlightSession *needSession(std::string &error)
{
    if (!session) error = "the flight model is off (\"flightmodel on\" first)";
    return session.get();
}

bool flightModelCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    if (args[0] == "on") {
        // A second "on" keeps the running session, and with it the recorders built on it.
        if (!session) session.reset(new FlightSession(ctx.sim));
        ctx.report.line("flight model on");
        return true;
    }
    if (args[0] == "off") {
        // Each recorder was constructed with a reference to the session, so they must be gone
        // before it is reset.
        recorders.clear();
        session.reset();
        ctx.report.line("flight model off");
        return true;
    }
    error = "on or off, not \"" + args[0] + "\"";
    return false;
}

// A new row makes attitude accept another word, but the error text and the usage string spell the
// words out separately and must be changed with it.
const struct {
    const char *name;
    host::flight::AttitudeAxis axis;
} AXES[] = {
    {"pitch", host::flight::AXIS_PITCH}, {"bank", host::flight::AXIS_BANK}, {"yaw", host::flight::AXIS_YAW}};

// Asks for no session, so the input is also accepted while the flight model is off.
bool attitudeCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    double level;
    if (!v || !number(args[2], -1, 1, level, error)) return false;
    for (const auto &a : AXES)
        if (args[1] == a.name) {
            if (!host::flight::setAttitude(*v, a.axis, level)) {
                error = v->name + " has no " + a.name + " thruster groups";
                return false;
            }
            ctx.report.line(v->name + ": " + a.name + " input " + args[2]);
            return true;
        }
    error = "pitch, bank or yaw, not \"" + args[1] + "\"";
    return false;
}

bool trimCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    double level;
    if (!v || !number(args[1], -1, 1, level, error)) return false;
    if (!host::flight::setTrim(*v, level)) {
        error = v->name + " has no elevator trim";
        return false;
    }
    ctx.report.line(v->name + ": trim " + args[1]);
    return true;
}

// The aerodynamic control mode, as an AFCMODE line sets it: which surfaces the attitude inputs move.
bool afcModeCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    double mode;
    if (!v || !number(args[1], 0, 7, mode, error)) return false;
    // The range check above keeps the cast within int. 2.5 becomes 2, differs and is refused;
    // "3.0" passes. The values add up as bits: 5 is elevator (1) plus ailerons (4).
    if (mode != (int)mode) {
        error = "a whole number from 0 to 7, not \"" + args[1] + "\"";
        return false;
    }
    host::flight::setAeroControlMode(*v, (int)mode);
    ctx.report.line(v->name + ": aerodynamic control mode " + args[1]);
    return true;
}

bool brakesCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    double level;
    // The session is looked up only for a vessel that was found, so the message about a missing
    // vessel is not overwritten.
    FlightSession *s = v ? needSession(error) : nullptr;
    if (!s || !number(args[1], 0, 1, level, error)) return false;
    host::flight::setBrakes(*s, *v, level);
    ctx.report.line(v->name + ": brakes " + args[1]);
    return true;
}

// hold <vessel> pitch|bank <degrees> | hold <vessel> off
bool holdCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    FlightSession *s = v ? needSession(error) : nullptr;
    if (!s) return false;
    // A reference into the session's own pilot state: the assignments below take effect without
    // being stored back.
    host::flight::AttitudeHold &hold = s->pilot(*v).hold;
    if (args[1] == "off" && args.size() == 2) {
        // Drops pitch and bank together. The inputs are then zeroed so that the last deflection
        // does not stay applied; yaw is left as it is.
        hold = host::flight::AttitudeHold();
        host::flight::setAttitude(*v, host::flight::AXIS_PITCH, 0);
        host::flight::setAttitude(*v, host::flight::AXIS_BANK, 0);
        ctx.report.line(v->name + ": attitude hold off");
        return true;
    }
    double deg;
    // The registration lets two or three words through, so "pitch" without degrees and "off" with
    // an extra word both end up here. This check must come before args[2] is read.
    if (args.size() != 3 || (args[1] != "pitch" && args[1] != "bank")) {
        error = "hold <vessel> pitch|bank <degrees>, or hold <vessel> off";
        return false;
    }
    // Checked before hold is touched, so a bad angle leaves the earlier hold in force.
    if (!number(args[2], -90, 90, deg, error)) return false;
    if (args[1] == "pitch") {
        hold.pitchOn = true;
        // Scripts give degrees, the hold keeps radians: 90 is stored as about 1.5708. A bank hold
        // already set stays on beside this one.
        hold.pitch = deg * RAD;
    } else {
        hold.bankOn = true;
        hold.bank = deg * RAD;
    }
    ctx.report.line(v->name + ": hold " + args[1] + " " + args[2]);
    return true;
}

// record <vessel> <print interval s> [<csv file>]
bool recordCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    FlightSession *s = v ? needSession(error) : nullptr;
    double interval;
    if (!s || !number(args[1], 0, 1e6, interval, error)) return false;
    Report &report = ctx.report;
    // The callback captures the Report itself, not ctx, because it is called after this command
    // has returned. The Report must therefore outlive the recorder.
    std::unique_ptr<FlightRecorder> r(new FlightRecorder(
        *s, v->name, interval, [&report](const std::string &l) { report.line(l); },
        args.size() > 2 ? args[2] : std::string()));
    // On failure r goes out of scope and takes the recorder with it; only working ones reach the
    // list.
    if (!r->ok()) {
        error = r->error();
        return false;
    }
    // Recording the same vessel again adds a second recorder beside the first. They stay until
    // "flightmodel off" or the end of the program.
    recorders.push_back(std::move(r));
    ctx.report.line(v->name + ": recording" + (args.size() > 2 ? " to " + args[2] : std::string()));
    return true;
}

// The two counts are the fewest and most words. The functions index args relying on the minimum:
// trim reads args[1], so it needs 2.
const CommandRegistration registrations[] = {
    CommandRegistration({"flightmodel", "on|off", 1, 1, false, flightModelCommand}),
    CommandRegistration(
        {"attitude", "<vessel|focus> pitch|bank|yaw <level -1..1>", 3, 3, false, attitudeCommand}),
    CommandRegistration({"trim", "<vessel|focus> <level -1..1>", 2, 2, false, trimCommand}),
    CommandRegistration(
        {"afcmode", "<vessel|focus> <0..7: 1 elevator, 2 rudder, 4 ailerons>", 2, 2, false, afcModeCommand}),
    CommandRegistration({"brakes", "<vessel|focus> <level 0..1>", 2, 2, false, brakesCommand}),
    CommandRegistration({"hold", "<vessel|focus> pitch|bank <degrees> | off", 2, 3, false, holdCommand}),
    CommandRegistration(
        {"record", "<vessel|focus> <print interval s> [<csv file>]", 2, 3, false, recordCommand}),
};

} // namespace

} // namespace headless
