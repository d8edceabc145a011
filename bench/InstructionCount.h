// InstructionCount.h: instruction counts of measured stretches of a benchmark, taken by callgrind,
// since timings on a shared machine wobble and this machine gives no hardware counters.
//
// A counted benchmark runs each job in a child of its own program under callgrind. The job marks
// every stretch it measures with a CountedStretch; the parent reads the counts back by label.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace counted
{

// In the job: the instructions from construction to destruction are counted under the label.
// With a function name given to runJob, only the instructions inside that function (and what it
// calls) are counted.
class CountedStretch
{
public:
    explicit CountedStretch(const char *label);
    ~CountedStretch();
    CountedStretch(const CountedStretch &) = delete;
    CountedStretch &operator=(const CountedStretch &) = delete;

private:
    const char *label_;
};

// What a job reported: each stretch's instructions by label, and the "name value" lines it printed.
struct JobResult {
    bool ok = false;
    std::map<std::string, double> instructions;
    std::map<std::string, double> values;
};

// Runs `program --job <args...>` under callgrind and gathers its counts. inside: a function name
// (callgrind's pattern, '*' allowed), or empty to count everything in each stretch.
JobResult runJob(const std::string &program, const std::vector<std::string> &args,
                 const std::string &inside = std::string());

// For a job: prints a value for the parent ("name value").
void report(const char *name, double value);

// Whether this process runs under valgrind (a job) or not (the parent).
bool underValgrind();

// In the parent: prints a figure beside its goal (at most goal) and whether it is met.
void verdict(const char *what, double value, double goal, const char *unit);

// Whether every figure given to verdict met its goal.
bool allMet();

// This program's path, to run its own jobs.
std::string programPath();

// Makes the folder this program was built into (sim/, where the modules and the class files are)
// the working folder of a job.
bool enterProgramFolder();

} // namespace counted
