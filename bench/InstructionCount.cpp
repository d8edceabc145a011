// InstructionCount.cpp: callgrind as the counter: a job zeroes the counts where a stretch begins
// and dumps them, labelled, where it ends; the parent runs the job and reads the dumps.
#include "InstructionCount.h"

#include <valgrind/callgrind.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <fstream>

namespace counted
{

// Only the pointer is kept, so the label's text must outlive the stretch.
CountedStretch::CountedStretch(const char *label) : label_(label)
{
    // Drops everything counted so far, such as a job's set-up, so that the dump at the end holds
    // this stretch alone.
    CALLGRIND_ZERO_STATS;
}

CountedStretch::~CountedStretch()
{
    // The label ends up in the dump's trigger line, which is where readDump finds it.
    CALLGRIND_DUMP_STATS_AT(label_);
}

// The name must hold no white space, since runJob reads the line back as one word and one number.
void report(const char *name, double value)
{
    // 17 significant digits bring a double back unchanged.
    printf("%s %.17g\n", name, value);
    fflush(stdout);
}

bool underValgrind()
{
    return RUNNING_ON_VALGRIND != 0;
}

namespace
{
bool everyFigureMet = true;
}

void verdict(const char *what, double value, double goal, const char *unit)
{
    // A NaN compares false, so a figure that could not be measured counts as not met.
    const bool met = value <= goal;
    everyFigureMet = everyFigureMet && met;
    printf("  %-58s %10.2f %-14s goal <= %g  %s\n", what, value, unit, goal, met ? "met" : "NOT MET");
}

bool allMet()
{
    return everyFigureMet;
}

std::string programPath()
{
    char path[4096];
    // readlink writes no terminator, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return n > 0 ? std::string(path, (size_t)n) : std::string();
}

bool enterProgramFolder()
{
    std::string p = programPath();
    size_t slash = p.rfind('/');
    // An empty path has no slash and gives false before chdir is tried.
    return slash != std::string::npos && chdir(p.substr(0, slash).c_str()) == 0;
}

namespace
{

std::string quoted(const std::string &s)
{
    std::string q = "'";
    // Inside single quotes the shell takes all but the quote itself literally, so it's becomes
    // 'it'\''s'.
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// One dump: "desc: Trigger: Client Request: <label>" and "summary: <instructions>" (the part's own
// count; its "totals" line may hold more).
bool readDump(const std::string &path, std::string &label, double &instructions)
{
    std::ifstream in(path);
    if (!in) return false;
    const std::string trigger = "desc: Trigger: Client Request: ";
    std::string line;
    bool haveLabel = false, haveTotal = false;
    while (std::getline(in, line)) {
        if (line.compare(0, trigger.size(), trigger) == 0) {
            label = line.substr(trigger.size());
            haveLabel = true;
        } else if (line.compare(0, 9, "summary: ") == 0) {
            instructions = atof(line.c_str() + 9);
            haveTotal = true;
        }
    }
    // A dump without a client request's label is refused, even if it has a summary.
    return haveLabel && haveTotal;
}

} // namespace

JobResult runJob(const std::string &program, const std::vector<std::string> &args, const std::string &inside)
{
    JobResult result;
    char folder[] = "/tmp/counted-XXXXXX";
    if (!mkdtemp(folder)) return result;
    const std::string out = std::string(folder) + "/cg";
    std::string command = "valgrind -q --tool=callgrind --callgrind-out-file=" + out;
    // With a function named, collection starts off and is switched on entering and leaving it.
    command += inside.empty() ? " --collect-atstart=yes"
                              : " --collect-atstart=no --toggle-collect=" + quoted(inside);
    command += " " + quoted(program) + " --job";
    for (const std::string &a : args)
        command += " " + quoted(a);
    FILE *job = popen(command.c_str(), "r");
    if (!job) return result;
    char line[512];
    while (fgets(line, sizeof line, job)) {
        char name[256];
        double value;
        // Lines of another form are skipped; a name printed twice keeps its last value.
        if (sscanf(line, "%255s %lf", name, &value) == 2) result.values[name] = value;
    }
    const int status = pclose(job);
    // Dumps are numbered from 1, and the first missing or refused one ends the loop.
    for (int part = 1;; part++) {
        const std::string path = out + "." + std::to_string(part);
        std::string label;
        double instructions = 0;
        if (!readDump(path, label, instructions)) break;
        result.instructions[label] = instructions;
        unlink(path.c_str());
    }
    unlink(out.c_str());
    rmdir(folder);
    result.ok = status == 0 && !result.instructions.empty();
    return result;
}

} // namespace counted
