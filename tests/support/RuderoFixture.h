// RuderoFixture.h: a simulation in a fresh simulator folder with the built RUDERO module, and
// access to the module's own object behind a host vessel. Test targets that include it add the
// vessel/ folder to their include path.
#ifndef TESTS_SUPPORT_RUDEROFIXTURE_H
#define TESTS_SUPPORT_RUDEROFIXTURE_H

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "RUDERO.h"
#include "SimTest.h"
#include "host/Vessel.h"

namespace testsupport
{

class RuderoFixture : public SimTest
{
protected:
    // A vessel created from a scenario block holding these lines (none: an empty block).
    ::Vessel &create(const std::vector<std::string> &lines = {}, const std::string &name = "R1")
    {
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", lines, &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }

    // A vessel created as oapiCreateVessel would, landed and fuelled: no scenario block at all.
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

    // The module's own object behind the host's record: its members are read where the module keeps them.
    static RUDERO &rudero(::Vessel &v) { return *static_cast<RUDERO *>(v.iface); }

    // The calls of one name the module made on the vessel, in order.
    static std::vector<host::CallRecord> callsNamed(const ::Vessel &v, const std::string &name)
    {
        std::vector<host::CallRecord> found;
        for (const host::CallRecord &c : v.calls)
            if (c.name == name) found.push_back(c);
        return found;
    }

    static double animationState(::Vessel &v, UINT anim) { return v.animations.at(anim).state; }
};

} // namespace testsupport

#endif // TESTS_SUPPORT_RUDEROFIXTURE_H
