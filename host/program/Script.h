// Script.h: timed events of a headless run ("<time> <command> <arguments>") and the table of
// commands they may use. Other files add commands with a CommandRegistration.
#ifndef HEADLESS_SCRIPT_H
#define HEADLESS_SCRIPT_H

#include <string>
#include <vector>

#include "host/Result.h"

namespace host
{
class Simulation;
}

namespace headless
{

class Report;

struct RunContext {
    host::Simulation &sim;
    Report &report;
};

// A command: its arguments as words (the rest of the line for a command taking text); returns
// false with a message when it cannot act.
typedef bool (*CommandFunction)(RunContext &ctx, const std::vector<std::string> &args, std::string &error);

struct Command {
    const char *name;
    const char *usage; // arguments, for messages and --help
    int minArgs;
    int maxArgs;     // -1: any number
    bool restIsText; // the arguments are one text, the rest of the line
    CommandFunction run;
};

// Adds a command to the table; a static object of this type in a command file registers it.
struct CommandRegistration {
    explicit CommandRegistration(const Command &command);
};

const Command *findCommand(const std::string &name);
std::vector<const Command *> allCommands();

struct ScriptEvent {
    double time;
    int line;
    const Command *command;
    std::vector<std::string> args;
};

// Reads a script; errors name the file and the line. Events are kept in time order, events of
// one time in the order of the file.
host::Result parseScript(const std::string &text, const std::string &file, std::vector<ScriptEvent> &events);

} // namespace headless

#endif // HEADLESS_SCRIPT_H
