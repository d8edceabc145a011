// RuderoTest.h: a simulation with the RUDERO module, and access to a vessel's RUDERO object.
#ifndef TESTS_VESSEL_RUDEROTEST_H
#define TESTS_VESSEL_RUDEROTEST_H

#include <cstring>
#include <string>
#include <vector>

#include "RUDERO.h"
#include "SimTest.h"
#include "host/Vessel.h"

class RuderoTest : public testsupport::SimTest
{
protected:
    // A vessel created as oapiCreateVessel would: no scenario block.
    ::Vessel &createWithoutState(const std::string &name = "R1")
    {
        VESSELSTATUS status;
        std::memset(&status, 0, sizeof(status));
        status.status = 1;
        status.fuel = 1.0;
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", status, &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }
    // A vessel created from a scenario block with these lines.
    ::Vessel &createWithLines(const std::vector<std::string> &lines, const std::string &name = "R1")
    {
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", lines, &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }
    static RUDERO &rudero(::Vessel &v) { return *static_cast<RUDERO *>(v.iface); }

    // The calls of one name the module made on the vessel, in order.
    static std::vector<host::CallRecord> callsNamed(const ::Vessel &v, const std::string &name)
    {
        std::vector<host::CallRecord> found;
        for (const host::CallRecord &c : v.calls)
            if (c.name == name) found.push_back(c);
        return found;
    }
};

#endif // TESTS_VESSEL_RUDEROTEST_H
