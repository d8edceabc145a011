// Commands.cpp: the script commands every run has: keys, input boxes, focus, pilot inputs, printing
// and saving.
#include <cstdlib>

#include "KeyNames.h"
#include "Report.h"
#include "Script.h"
#include "VesselSummary.h"
#include "host/Simulation.h"

namespace headless
{

namespace
{

// "focus" names the vessel in focus, anything else a vessel by name.
::Vessel *findTarget(RunContext &ctx, const std::string &name, std::string &error)
{
    ::Vessel *v = name == "focus" ? ctx.sim.focus() : ctx.sim.findVessel(name);
    // The message set here is what the script user sees: callers return false on null without
    // touching error again. The word "focus" is always taken as the vessel in focus, so a vessel
    // that is really named "focus" can only be reached while it has the focus.
    if (!v)
        error = name == "focus" ? std::string("no vessel has the focus") : "no vessel named \"" + name + "\"";
    return v;
}

// Presses a key on a vessel, or with "release" only lets it go. All words are checked before the
// simulation is touched, so a command with a bad key name or modifier has no effect. For example
// "key focus G shift ctrl" presses G with both modifiers held and reports "key shift+ctrl+G on",
// the vessel's name and the result.
bool keyCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    if (!v) return false;
    // Key names are matched without regard to case, but the words after them must be in lower case
    // as in the table below.
    int code = keyCode(args[1]);
    if (code < 0) {
        error = "unknown key \"" + args[1] + "\"";
        return false;
    }
    struct ModifierWord {
        const char *word;
        int held;
    };
    static const ModifierWord MODIFIERS[] = {
        {"shift", host::HELD_SHIFT},        {"ctrl", host::HELD_CTRL},        {"alt", host::HELD_ALT},
        {"rshift", host::HELD_RIGHT_SHIFT}, {"rctrl", host::HELD_RIGHT_CTRL},
    };
    // The flags are or-ed together, so the order of the words does not matter. The string held
    // collects the same words, each followed by "+", only for the report line.
    int modifiers = host::HELD_NONE;
    bool releaseOnly = false;
    std::string held;
    for (size_t i = 2; i < args.size(); i++) {
        // "release" may stand anywhere among the modifiers; it is no modifier itself and does not
        // appear in held.
        if (args[i] == "release") {
            releaseOnly = true;
            continue;
        }
        const ModifierWord *found = nullptr;
        for (const ModifierWord &m : MODIFIERS)
            if (args[i] == m.word) found = &m;
        if (!found) {
            error = "unknown word \"" + args[i] + "\" (shift, ctrl, alt, rshift, rctrl or release)";
            return false;
        }
        modifiers |= found->held;
        held += args[i] + "+";
    }
    std::string name = v->name; // the key may delete the vessel
    if (releaseOnly) {
        int result = ctx.sim.releaseKey(*v, (DWORD)code, modifiers);
        ctx.report.line("key " + held + args[1] + " released on " + name + ": " + std::to_string(result));
        return true;
    }
    int result = ctx.sim.pressKey(*v, (DWORD)code, modifiers);
    ctx.report.line("key " + held + args[1] + " on " + name + ": " + std::to_string(result));
    // A press is followed by its release, but only if the name still leads to the same object.
    // After a key that deleted the vessel, v dangles: it may be compared here but not
    // dereferenced.
    if (ctx.sim.findVessel(name) == v) ctx.sim.releaseKey(*v, (DWORD)code, modifiers);
    return true;
}

// Answers the open input box. Without an argument the answer is an empty text. A refused answer is
// a normal outcome, reported as "refused", and the command still succeeds; only a missing box
// makes it fail.
bool inputCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    if (!ctx.sim.inputBox()) {
        error = "no input box is open";
        return false;
    }
    std::string text = args.empty() ? std::string() : args[0];
    bool accepted = ctx.sim.answerInput(text);
    ctx.report.line("input \"" + text + "\": " + (accepted ? "accepted" : "refused"));
    return true;
}

// Relies on cancelInput returning false when there was nothing to cancel, so no separate check for
// an open box is needed.
bool cancelInputCommand(RunContext &ctx, const std::vector<std::string> &, std::string &error)
{
    if (!ctx.sim.cancelInput()) {
        error = "no input box is open";
        return false;
    }
    ctx.report.line("input cancelled");
    return true;
}

// Prints no line of its own: focus changes reach the output through the events that Report::look
// goes through.
bool focusCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    if (!v) return false;
    ctx.sim.setFocus(v);
    return true;
}

// The result of saveScenario tests as false on failure and then carries the message, which is
// handed on unchanged.
bool saveCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    host::Result r = ctx.sim.saveScenario(args[0]);
    if (!r) {
        error = r.message;
        return false;
    }
    ctx.report.line("saved " + args[0]);
    return true;
}

// Prints one part of a vessel's description. describe fills lines and returns false for a part it
// does not know; the error then lists the choices from describeParts. Each line gets the vessel's
// name in front, so output for several vessels can be told apart.
bool printCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = findTarget(ctx, args[0], error);
    if (!v) return false;
    std::vector<std::string> lines;
    if (!describe(ctx.sim, *v, args[1], lines)) {
        error = "cannot print \"" + args[1] + "\" (" + describeParts() + ")";
        return false;
    }
    for (const std::string &l : lines)
        ctx.report.line(v->name + ": " + l);
    return true;
}

struct GroupName {
    const char *name;
    THGROUP_TYPE type;
};

// Group names as scripts write them. They are compared exactly, so "main" is an unknown group.
constexpr GroupName GROUPS[] = {
    {"MAIN", THGROUP_MAIN},
    {"RETRO", THGROUP_RETRO},
    {"HOVER", THGROUP_HOVER},
    {"PITCHUP", THGROUP_ATT_PITCHUP},
    {"PITCHDOWN", THGROUP_ATT_PITCHDOWN},
    {"YAWLEFT", THGROUP_ATT_YAWLEFT},
    {"YAWRIGHT", THGROUP_ATT_YAWRIGHT},
    {"BANKLEFT", THGROUP_ATT_BANKLEFT},
    {"BANKRIGHT", THGROUP_ATT_BANKRIGHT},
    {"RIGHT", THGROUP_ATT_RIGHT},
    {"LEFT", THGROUP_ATT_LEFT},
    {"UP", THGROUP_ATT_UP},
    {"DOWN", THGROUP_ATT_DOWN},
    {"FORWARD", THGROUP_ATT_FORWARD},
    {"BACK", THGROUP_ATT_BACK},
};

// Shared by "group" and "throttle". The checks run in the order vessel, group name, level, and the
// first that fails gives the message; the level is set only after all of them pass.
bool setGroup(RunContext &ctx, const std::string &target, const std::string &group,
              const std::string &levelText, std::string &error)
{
    ::Vessel *v = findTarget(ctx, target, error);
    if (!v) return false;
    const GroupName *g = nullptr;
    for (const GroupName &n : GROUPS)
        if (group == n.name) g = &n;
    if (!g) {
        error = "unknown thruster group \"" + group + "\"";
        return false;
    }
    char *end = nullptr;
    double level = strtod(levelText.c_str(), &end);
    // The whole text must be a number: end at the start means nothing was read, and *end means
    // something was left over, as in "0.5x". The range test is written as a negation so that
    // "nan", for which every comparison is false, is refused too.
    if (end == levelText.c_str() || *end || !(level >= 0 && level <= 1)) {
        error = "a level is a number from 0 to 1, not \"" + levelText + "\"";
        return false;
    }
    // A known group name is not enough: the vessel itself may lack the group, and setGroupLevel
    // says so by returning false.
    if (!v->setGroupLevel(g->type, level)) {
        error = v->name + " has no " + group + " thruster group";
        return false;
    }
    ctx.report.line(v->name + ": " + group + " level " + levelText);
    return true;
}

bool groupCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    return setGroup(ctx, args[0], args[1], args[2], error);
}

bool throttleCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    return setGroup(ctx, args[0], "MAIN", args[1], error);
}

// The two numbers are the least and the most arguments a command takes. The handlers read args up
// to the least number without checking, so lowering one means adding a check in its handler. For
// "key" the 8 is vessel, key name and the six optional words.
const CommandRegistration registrations[] = {
    CommandRegistration({"key", "<vessel|focus> <KEY> [shift] [ctrl] [alt] [rshift] [rctrl] [release]", 2, 8,
                         false, keyCommand}),
    CommandRegistration({"input", "<text>", 0, 1, true, inputCommand}),
    CommandRegistration({"cancel-input", "", 0, 0, false, cancelInputCommand}),
    CommandRegistration({"focus", "<vessel>", 1, 1, false, focusCommand}),
    CommandRegistration({"save", "<scenario file>", 1, 1, false, saveCommand}),
    CommandRegistration({"print", "<vessel|focus> <summary|status|lines|animations|thrusters|camera>", 2, 2,
                         false, printCommand}),
    CommandRegistration(
        {"group", "<vessel|focus> <MAIN|HOVER|PITCHUP|...> <level 0..1>", 3, 3, false, groupCommand}),
    CommandRegistration({"throttle", "<vessel|focus> <level 0..1>", 2, 2, false, throttleCommand}),
};

} // namespace

} // namespace headless
