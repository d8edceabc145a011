// RUDEROs with their crew, run by the host from the built modules: keys, the HUD line, the input
// boxes, walkers driven by their playback events, and docking.
#pragma once

#include "CrewTestSupport.h"
#include "HostFrame.h"

#include "AddCrewDialog.h"
#include "RUDERO.h"
#include "host/PlaybackEvent.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

namespace crewtest
{

// Recognisable text that no crew command writes: a key that shows nothing leaves it there.
const char UNTOUCHED[] = "(untouched)";

class RuderoCrewFixture : public CrewFixture
{
protected:
    void SetUp() override
    {
        CrewFixture::SetUp();
        // Exchange files left in the simulator folder by earlier runs are no part of a test.
        folder.remove("Config/UMmutmp.cfg");
        folder.remove("Config/UMmutmpT.cfg");
    }

    // A RUDERO standing x [m] east of the host's origin, with its default people.
    ::Vessel &rudero(const std::string &name, double x = 0.0)
    {
        VESSELSTATUS status = testsupport::flyingStatusAt(_V(x, 0, 0));
        status.status = 1;
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", status, &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }
    // A RUDERO from a scenario block.
    ::Vessel &rudero(const std::string &name, const std::vector<std::string> &lines)
    {
        host::Result error;
        ::Vessel *v = sim.createVessel(name, "RUDERO", lines, &error);
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }
    static RUDERO &object(::Vessel &v) { return *static_cast<RUDERO *>(v.iface); }
    static CrewRoster &roster(::Vessel &v) { return object(v).crewRoster; }
    static std::string hud(::Vessel &v) { return object(v).hudMessage.text; }
    static void clearHud(::Vessel &v) { strcpy(object(v).hudMessage.text, UNTOUCHED); }

    int press(::Vessel &v, DWORD key, int modifiers = host::HELD_NONE)
    {
        return sim.pressKey(v, key, modifiers);
    }

    // Enough steps for a scan of every ship's airlock.
    void letArrivalsIn() { sim.run(0.6, 0.1); }

    bool walk(::Vessel &walker, const std::string &ship)
    {
        return host::playbackEvent(sim, walker, "UMMU_WALK", ship);
    }
    bool place(::Vessel &walker, const std::string &ship, double x, double y, double z)
    {
        return host::playbackEvent(sim, walker, "UMMU_PLACE",
                                   ship + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                                       std::to_string(z));
    }

    // A docking port at the nose of a and at the tail of b, docked.
    void dock(::Vessel &a, ::Vessel &b)
    {
        if (a.docks.empty()) sim.addDockPort(a, _V(0, 0, 8), _V(0, 0, 1), _V(0, 1, 0));
        if (b.docks.empty()) sim.addDockPort(b, _V(0, 0, -8), _V(0, 0, -1), _V(0, 1, 0));
        ASSERT_TRUE(sim.dock(a, 0, b, 0));
    }

    // Answers the three boxes of the add-crew dialog that key M starts; false when a box was missing.
    bool addThroughDialog(::Vessel &v, const std::string &name, const std::string &age,
                          const std::string &function)
    {
        if (press(v, OAPI_KEY_M) != 0) return false;
        for (const std::string &answer : {name, age, function}) {
            sim.step(0.05);
            if (!sim.inputBox() || !sim.answerInput(answer)) return false;
        }
        sim.step(0.05);
        return true;
    }
};

} // namespace crewtest
