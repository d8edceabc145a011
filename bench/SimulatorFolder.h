// SimulatorFolder.h: benchmarks that run the host work in the simulator folder they were built
// into (sim/), where the modules and the class configuration are.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

// The folder of this executable.
inline std::string simulatorFolder()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return ".";
    std::string p(path, (size_t)n);
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

// Makes it the working folder; a benchmark that cannot enter it is reported as failed.
inline bool enterSimulatorFolder(benchmark::State &state)
{
    static const std::string folder = simulatorFolder();
    if (chdir(folder.c_str()) != 0) {
        state.SkipWithError("cannot enter the simulator folder");
        return false;
    }
    return true;
}
