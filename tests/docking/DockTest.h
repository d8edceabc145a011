// DockTest.h: a simulation whose folder knows probe classes of one and of two docking ports, with the
// scenario text around their blocks and what the vessels and their modules tell of their ports.
#ifndef TESTS_DOCKING_DOCKTEST_H
#define TESTS_DOCKING_DOCKTEST_H

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "SimTest.h"
#include "VesselAPI.h"

// A block of the given class, orbiting 300 km up, with the given lines.
inline std::string ship(const std::string &name, const std::string &className,
                        const std::vector<std::string> &lines = {})
{
    std::string block =
        name + ":" + className +
        "\n  STATUS Orbiting Earth\n  RPOS 6671010.000 0.000 0.000\n  RVEL 0.0000 0.0000 7729.8861\n";
    for (const std::string &l : lines)
        if (!l.empty()) block += "  " + l + "\n";
    return block + "END\n";
}

inline std::string scenario(const std::vector<std::string> &ships)
{
    std::string text = "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5\nEND_ENVIRONMENT\nBEGIN_SHIPS\n";
    for (const std::string &s : ships)
        text += s;
    return text + "END_SHIPS\n";
}

class DockTest : public testsupport::SimTest
{
protected:
    void SetUp() override
    {
        addProbeClass("Port1", "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\nEND_DOCKLIST\n");
        addProbeClass("Port2", "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\n0 0 -5 0 0 -1 0 1 0\nEND_DOCKLIST\n");
    }

    // A class of the probe module with the given config lines after ClassName and Module.
    void addProbeClass(const std::string &name, const std::string &lines)
    {
        folder.write("Config/Vessels/" + name + ".cfg",
                     "ClassName = " + name + "\nModule = DockProbe\n" + lines);
    }

    // The vessel docked at the port, as a module asks.
    std::string dockedAt(const std::string &name, UINT port)
    {
        VESSEL *v = vessel(name).iface;
        OBJHANDLE mate = v->GetDockStatus(v->GetDockHandle(port));
        return mate ? oapiGetVesselInterface(mate)->GetName() : std::string("(none)");
    }

    // The vessel's DOCKINFO lines as it saves them.
    std::vector<std::string> dockLines(const std::string &name)
    {
        std::vector<std::string> found;
        for (const std::string &l : sim.vesselLines(vessel(name)))
            if (l.compare(0, 8, "DOCKINFO") == 0) found.push_back(l);
        return found;
    }

    bool said(const std::string &text)
    {
        for (const std::string &m : sim.messages())
            if (m.find(text) != std::string::npos) return true;
        return false;
    }

    // What the probe modules noted, in order: "<vessel> <call> ...". The probe writes a text file,
    // whose lines end in CR LF on Windows.
    std::vector<std::string> probeLog()
    {
        std::vector<std::string> lines;
        std::istringstream in(folder.read("DockProbe.log"));
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    }
};

#endif // TESTS_DOCKING_DOCKTEST_H
