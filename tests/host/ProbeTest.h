// ProbeTest.h: a simulation in a fresh folder that knows the probe module's class "HostProbe".
#ifndef TESTS_HOST_PROBETEST_H
#define TESTS_HOST_PROBETEST_H

#include <string>

#include "SimTest.h"

// A scenario around the given ships block ("P1:HostProbe\n ... END\n"), focus on P1.
inline std::string probeScenario(const std::string &ships, const std::string &focus = "P1")
{
    return "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5\nEND_ENVIRONMENT\n\n"
           "BEGIN_FOCUS\n  Ship " +
           focus + "\nEND_FOCUS\n\nBEGIN_SHIPS\n" + ships + "END_SHIPS\n";
}

class ProbeTest : public testsupport::SimTest
{
protected:
    void SetUp() override { folder.addClass("HostProbe", "HostProbe"); }

    // The value the probe keeps, as it saves it.
    int probeValue(::Vessel &v)
    {
        for (const std::string &l : sim.vesselLines(v))
            if (l.compare(0, 12, "PROBE_VALUE ") == 0) return std::stoi(l.substr(12));
        return -1;
    }
};

#endif // TESTS_HOST_PROBETEST_H
