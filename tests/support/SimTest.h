// SimTest.h: a test fixture with a fresh simulator folder (the working folder during the test) and a
// simulation running in it.
#ifndef TESTS_SUPPORT_SIMTEST_H
#define TESTS_SUPPORT_SIMTEST_H

#include <gtest/gtest.h>

#include <stdexcept>

#include "SimFolder.h"
#include "host/Simulation.h"

namespace testsupport
{

class SimTest : public ::testing::Test
{
protected:
    SimFolder folder; // first: the simulation starts inside it and ends before it goes
    host::Simulation sim{"."};

    // Loads scenario text, failing the test with the host's message when it does not load.
    void loadScenario(const std::string &text)
    {
        host::Result r = sim.loadScenarioText(text, "Scenarios\\Test.scn");
        ASSERT_TRUE(r.ok) << r.message;
    }
    ::Vessel &vessel(const std::string &name)
    {
        ::Vessel *v = sim.findVessel(name);
        if (!v) throw std::runtime_error("no vessel " + name);
        return *v;
    }
};

} // namespace testsupport

#endif // TESTS_SUPPORT_SIMTEST_H
