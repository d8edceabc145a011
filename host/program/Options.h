// Options.h: the command line of orbiter-headless.
#ifndef HEADLESS_OPTIONS_H
#define HEADLESS_OPTIONS_H

#include <string>
#include <vector>

namespace headless
{

// A picture asked for on the command line, drawn when the run ends.
struct SnapshotWanted {
    std::string vessel, file;
};

struct Options {
    std::string dir = ".";
    double step = 0.05;
    double time = 10.0;
    bool timeGiven = false; // without --time a script runs to its last event
    std::string script;
    std::string save; // empty: <scenario>.out.scn beside the scenario
    bool noSave = false;
    std::vector<std::string> addons; // activated add-ons, Modules\<name>.dll each
    std::string scenario;
    std::vector<SnapshotWanted> snapshots;
    std::string snapshotView = "outside";
    std::string snapshotWidth = "800", snapshotHeight = "600";
    bool help = false;
};

// False with a message for a command line that cannot be run.
bool parseOptions(int argc, char **argv, Options &out, std::string &error);
void printHelp(const char *program);

} // namespace headless

#endif // HEADLESS_OPTIONS_H
