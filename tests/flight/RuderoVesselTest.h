// A fixture with one RUDERO vessel, made by the host from the built module in a fresh simulator folder.
#pragma once

#include "SimTest.h"
#include "RUDERO.h"

#include <string>
#include <vector>

namespace ruderotest
{

class RuderoVesselTest : public testsupport::SimTest
{
protected:
    // The vessel, created with the given scenario lines (none: the vessel's defaults).
    ::Vessel &create(const std::vector<std::string> &lines = {}, const std::string &name = "R1")
    {
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", lines, &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }

    // The module's own object behind the host's record: its members are read where the module keeps them.
    static RUDERO &rudero(::Vessel &v) { return *static_cast<RUDERO *>(v.iface); }

    // The calls named name, in order, since the log was last cleared.
    static std::vector<host::CallRecord> callsNamed(const ::Vessel &v, const std::string &name)
    {
        std::vector<host::CallRecord> found;
        for (const host::CallRecord &c : v.calls)
            if (c.name == name) found.push_back(c);
        return found;
    }

    static double animationState(::Vessel &v, UINT anim) { return v.animations.at(anim).state; }
};

} // namespace ruderotest
