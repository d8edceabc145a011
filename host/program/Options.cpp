// Options.cpp: reading the command line and the help text.
#include "Options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Script.h"

namespace headless
{

// True only when the whole text is a finite number. strtod also reads "inf" and "nan"; the latter
// would slip through range tests such as out.step <= 0, where any comparison with it is false.
static bool number(const std::string &text, double &out)
{
    char *end = nullptr;
    out = strtod(text.c_str(), &end);
    return end != text.c_str() && !*end && std::isfinite(out);
}

// Reads the arguments from left to right and stops at the first mistake. Options not given keep
// the values out came in with, normally the defaults of the struct; after false, out may be partly
// filled and should not be used. When a single-value option is repeated, the last one wins.
bool parseOptions(int argc, char **argv, Options &out, std::string &error)
{
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Takes the next argument as the value of option a and moves i past it, so the loop does
        // not see it again. The value may itself begin with a dash: "--save --help" saves to a
        // file named "--help".
        auto value = [&](std::string &v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Reading goes on after this, so an unknown option later on the line still fails. Help
            // only lifts the need for a scenario.
            out.help = true;
        } else if (a == "--dir") {
            if (!value(out.dir)) return false;
        } else if (a == "--step") {
            if (!value(v)) return false;
            // number runs first because out.step is compared right after it. The limits let 10
            // through and refuse 0, with which simulated time would not advance.
            if (!number(v, out.step) || out.step <= 0 || out.step > 10) {
                error = "--step must be a number of seconds above 0 and at most 10, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--time") {
            if (!value(v)) return false;
            // Records that the default was replaced, even by an equal value: "--time 10" is an
            // explicit wish and differs from giving no time at all.
            out.timeGiven = true;
            if (!number(v, out.time) || out.time < 0 || out.time > 1e7) {
                error = "--time must be a number of seconds from 0 to 1e7, not \"" + v + "\"";
                return false;
            }
        } else if (a == "--script") {
            if (!value(out.script)) return false;
        } else if (a == "--save") {
            if (!value(out.save)) return false;
        } else if (a == "--no-save") {
            out.noSave = true;
        } else if (a == "--addon") {
            if (!value(v)) return false;
            out.addons.push_back(v);
        } else if (a == "--snapshot") {
            SnapshotWanted w;
            // Takes two arguments in order, the vessel first. If the second is missing the command
            // line fails, and w is not added to the list.
            if (!value(w.vessel) || !value(w.file)) return false;
            out.snapshots.push_back(w);
        } else if (a == "--snapshot-view") {
            if (!value(out.snapshotView)) return false;
        } else if (a == "--snapshot-size") {
            // The width and the height are two separate arguments too; both are kept as text.
            if (!value(out.snapshotWidth) || !value(out.snapshotHeight)) return false;
        } else if (!a.empty() && a[0] == '-') {
            // This test comes after all known options, so whatever still begins with a dash is
            // unknown. A scenario whose name starts with a dash must be written with a folder in
            // front, such as "./-a.scn".
            error = "unknown option " + a;
            return false;
        } else if (out.scenario.empty()) {
            out.scenario = a;
        } else {
            error = "only one scenario, please (\"" + out.scenario + "\" and \"" + a + "\")";
            return false;
        }
    }
    // Tested after the loop, since the scenario may stand anywhere among the options. An empty
    // argument counts as no scenario.
    if (!out.help && out.scenario.empty()) {
        error = "no scenario given";
        return false;
    }
    return true;
}

// The text is a printf format whose one placeholder is the program's name; a percent sign added to
// it has to be doubled.
void printHelp(const char *program)
{
    printf("usage: %s [options] <scenario>\n"
           "\n"
           "Runs a scenario headless at a fixed step and prints, stamped with the simulation time, every\n"
           "new HUD text of the focus vessel, every change of the debug line, input boxes, created and\n"
           "deleted vessels, focus changes, script results, and a summary of every vessel at the end.\n"
           "\n"
           "File names are simulator names, found in the simulator folder without regard to case\n"
           "(\"Scenarios\\\\Demo.scn\" or Scenarios/Demo.scn). A bare name such as Demo means\n"
           "Scenarios\\\\Demo.scn.\n"
           "\n"
           "options:\n"
           "  --dir <folder>     the simulator folder (default: the current folder)\n"
           "  --step <s>         the step length in simulated seconds (default 0.05)\n"
           "  --time <s>         how long to run, in simulated seconds (default: up to the\n"
           "                     script's last event, 10 without a script)\n"
           "  --script <file>    timed events to play, one per line: <time> <command> <arguments>\n"
           "  --save <file>      where to save the scenario at the end\n"
           "                     (default: the scenario's name with .out.scn, beside it)\n"
           "  --no-save          do not save at the end\n"
           "  --addon <name>     activate the add-on Modules\\<name>.dll (OrbiterSound, say): it is\n"
           "                     loaded before the scenario; may be given more than once\n"
           "  --snapshot <vessel> <file.png>\n"
           "                     when the run ends, draw the vessel (focus: the one in focus) as it\n"
           "                     stands into a PNG picture with POV-Ray; may be given more than once\n"
           "  --snapshot-view <outside|below|above|cockpit>   the view of those pictures (default outside)\n"
           "  --snapshot-size <width> <height>          their size in pixels (default 800 600)\n"
           "  --help             this text\n"
           "\n"
           "script commands ('#' starts a comment):\n",
           program);
    // The commands come from the registry, so a newly registered command shows up here with its
    // usage text and no change to this function.
    for (const Command *c : allCommands())
        printf("  %s %s\n", c->name, c->usage);
    printf("\nexit status: 0 when the run completed, 1 when a file or a script command failed,\n"
           "2 for a bad command line.\n");
}

} // namespace headless
