// SimulatorTrace.h: a flight of the RUDERO recorded in the real simulator (a CSV row every 0.5 s)
// and the scenario it started from, read from the folder of reference traces.
#ifndef TESTS_FLIGHTMODEL_SIMULATORTRACE_H
#define TESTS_FLIGHTMODEL_SIMULATORTRACE_H

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace flighttest
{

// RUDERO_SIMULATOR_TRACES names the folder; without it the shared one.
inline std::string traceFolder()
{
    const char *dir = std::getenv("RUDERO_SIMULATOR_TRACES");
    return dir && *dir ? dir : "/work/shared/simulator-traces";
}

struct SimulatorTrace {
    std::string scenario;                            // the .scn file's text
    std::vector<std::map<std::string, double>> rows; // by column name

    double at(std::size_t row, const std::string &column) const { return rows[row].at(column); }
};

// False when the trace's files are not there.
inline bool readTrace(const std::string &name, SimulatorTrace &trace)
{
    std::ifstream scn(traceFolder() + "/" + name + ".scn"), csv(traceFolder() + "/" + name + ".csv");
    if (!scn || !csv) return false;
    std::stringstream text;
    text << scn.rdbuf();
    trace.scenario = text.str();
    std::string line, cell;
    std::vector<std::string> columns;
    std::getline(csv, line);
    std::stringstream head(line);
    while (std::getline(head, cell, ','))
        columns.push_back(cell);
    while (std::getline(csv, line)) {
        if (line.empty()) continue;
        std::stringstream in(line);
        std::map<std::string, double> row;
        for (std::size_t i = 0; i < columns.size() && std::getline(in, cell, ','); i++)
            row[columns[i]] = std::atof(cell.c_str());
        trace.rows.push_back(row);
    }
    return !trace.rows.empty();
}

} // namespace flighttest

#endif // TESTS_FLIGHTMODEL_SIMULATORTRACE_H
