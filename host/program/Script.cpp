// Script.cpp: the command table and the reading of script files.
#include "Script.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace headless
{

// Collects the script commands in one table and turns script text into timed events that use it.
// CommandRegistration objects fill the table, findCommand looks a name up in it, and parseScript
// calls that for the lines that carry an event. Events and command lists hold pointers into this
// vector, so a registration added after a script is read could move the entries and leave those
// pointers dangling.
static std::vector<Command> &table()
{
    // Built on first use, so registrations in other files can add to it during static
    // initialization whichever file comes first.
    static std::vector<Command> commands;
    return commands;
}

CommandRegistration::CommandRegistration(const Command &command)
{
    // The entry is copied, but its name and usage stay plain pointers, so those strings must live
    // as long as the table.
    table().push_back(command);
}

const Command *findCommand(const std::string &name)
{
    for (const Command &c : table())
        if (name == c.name) return &c;
    return nullptr;
}

std::vector<const Command *> allCommands()
{
    std::vector<const Command *> list;
    for (const Command &c : table())
        list.push_back(&c);
    // Names are compared as strings, since "<" on two char pointers would compare addresses.
    // Sorting also hides the registration order, which can vary with linking.
    std::sort(list.begin(), list.end(),
              [](const Command *a, const Command *b) { return std::string(a->name) < std::string(b->name); });
    return list;
}

// A '#' at the start or after a blank begins a comment.
static std::string withoutComment(const std::string &line)
{
    // "walk A #1" is cut before "#1", while "walk A#1" keeps its name whole.
    for (size_t i = 0; i < line.size(); i++)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

static std::string trimmed(const std::string &s)
{
    // '\r' counts as blank here because a script read in binary keeps the "\r" of "\r\n" line
    // ends.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Stops at the first bad line and returns its message; events then holds the lines read so far,
// not yet sorted, so use it only on success. A text with nothing but blanks and comments succeeds
// with no events.
host::Result parseScript(const std::string &text, const std::string &file, std::vector<ScriptEvent> &events)
{
    events.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        lineNo++;
        std::string line = trimmed(withoutComment(raw));
        if (line.empty()) continue;
        std::string where = file + ":" + std::to_string(lineNo) + ": ";
        std::istringstream words(line);
        std::string timeText, name;
        words >> timeText >> name;
        char *end = nullptr;
        double t = strtod(timeText.c_str(), &end);
        // "12s" fails because text remains after the number. strtod also accepts "inf" and "nan",
        // hence isfinite: a NaN time would break the ordering the sort relies on.
        if (end == timeText.c_str() || *end || !std::isfinite(t) || t < 0)
            return host::Result::failure(where + "expected a time in seconds, found \"" + timeText + "\"");
        if (name.empty()) return host::Result::failure(where + "a command is missing after the time");
        const Command *c = findCommand(name);
        if (!c) return host::Result::failure(where + "unknown command \"" + name + "\"");
        ScriptEvent e{t, lineNo, c, {}};
        // The stream stands just after the name, so getline takes the rest with its inner blanks
        // as one argument, or none if it is blank.
        if (c->restIsText) {
            std::string rest;
            std::getline(words, rest);
            rest = trimmed(rest);
            if (!rest.empty()) e.args.push_back(rest);
        } else {
            std::string w;
            while (words >> w)
                e.args.push_back(w);
        }
        int n = (int)e.args.size();
        if (n < c->minArgs || (c->maxArgs >= 0 && n > c->maxArgs))
            return host::Result::failure(where + "usage: <time> " + c->name + " " + c->usage);
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent &a, const ScriptEvent &b) { return a.time < b.time; });
    return host::Result::success();
}

} // namespace headless
