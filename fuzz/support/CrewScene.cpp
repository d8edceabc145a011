// CrewScene.cpp: the docked pair of RUDEROs and the save-and-load checks of the crew targets.
#include "CrewScene.h"

#include "host/FlyingState.h"
#include "host/PlaybackEvent.h"

namespace fuzz
{

const char *const CREW_SHIPS[2] = {"R1", "R2"};

namespace
{

// The crew lines read function code, name, then numbers, parted by dashes; census takes what
// stands between the first two dashes, so these two people count as "Ada Bell" and "Cy Dow". Each
// DOCKINFO names the other ship, and the two must stay a matching pair.
const char DOCKED_SCENE[] = "BEGIN_SHIPS\n"
                            "R1:RUDERO\n"
                            "  STATUS Landed Earth\n"
                            "  POS 0 0\n"
                            "  DOCKINFO 0:0,R2\n"
                            "  UMMUCREW Capt-Ada_Bell-30-70-60\n"
                            "END\n"
                            "R2:RUDERO\n"
                            "  STATUS Landed Earth\n"
                            "  POS 0.0002 0\n"
                            "  DOCKINFO 0:0,R1\n"
                            "  UMMUCREW Doc-Cy_Dow-32-72-62\n"
                            "END\n"
                            "END_SHIPS\n";

// The same people and ships without the DOCKINFO lines, and with R2 at 0.001 instead of 0.0002, so
// that nothing joins the ships.
const char APART_SCENE[] = "BEGIN_SHIPS\n"
                           "R1:RUDERO\n"
                           "  STATUS Landed Earth\n"
                           "  POS 0 0\n"
                           "  UMMUCREW Capt-Ada_Bell-30-70-60\n"
                           "END\n"
                           "R2:RUDERO\n"
                           "  STATUS Landed Earth\n"
                           "  POS 0.001 0\n"
                           "  UMMUCREW Doc-Cy_Dow-32-72-62\n"
                           "END\n"
                           "END_SHIPS\n";

const char TRANSFER_RECORD[] = "Config/UMmutmpT.cfg";

} // namespace

void loadCrewScene(host::Simulation &sim, bool docked)
{
    folder().remove("Config/UMmutmp.cfg");
    folder().remove(TRANSFER_RECORD);
    host::Result r = sim.loadScenarioText(docked ? DOCKED_SCENE : APART_SCENE, "Scenarios\\Crew.scn");
    check(r.ok, "the crew scene does not load", r.message);
    // One step, so that the loaded ships have run before a target presses a key or counts people.
    sim.step(0.05);
}

::Vessel &ship(host::Simulation &sim, const char *name)
{
    ::Vessel *v = sim.findVessel(name);
    // fail aborts the program, so the dereference below is reached only with a ship found.
    if (!v) fail(std::string("ship ") + name + " is gone");
    return *v;
}

// The key goes down and up with no simulation step between, so it is not still held in the next
// one. The result is that of the press alone.
int pressKey(host::Simulation &sim, ::Vessel &vessel, DWORD key)
{
    const int consumed = sim.pressKey(vessel, key);
    sim.releaseKey(vessel, key);
    return consumed;
}

::Vessel *makeWalker(host::Simulation &sim, const std::string &name, const std::string &personLine)
{
    // The reason for a refusal is dropped here; the null result tells the caller, who may skip the
    // name (arrival_names) or treat it as a failure (exchange_records).
    host::Result error;
    host::FlyingState st;
    st.altitude = 50;
    std::vector<std::string> lines = host::flyingStateLines(st, sim.mjd());
    if (!personLine.empty()) lines.push_back(personLine);
    return sim.createVessel(name, "UMmu", lines, &error);
}

void letArrivalsIn(host::Simulation &sim)
{
    sim.run(0.6, 0.1);
}

Census censusNow(host::Simulation &sim, std::string &problems)
{
    return census(sim.scenarioText(), readFile(TRANSFER_RECORD), problems);
}

// Adds up the counts, not the entries, because people of the same name share one entry: "Ada Bell"
// x2 and "Cy Dow" x1 make 3.
int headCount(const Census &c)
{
    int n = 0;
    for (const auto &entry : c)
        n += entry.second;
    return n;
}

// Ships come out in the simulation's own order, so comparing two results also compares that order.
// A vessel marked deleted may still be in the list and is passed over.
std::string seatsOfShips(host::Simulation &sim)
{
    std::string seats;
    for (::Vessel *v : sim.vessels()) {
        if (v->deleted || v->className != "RUDERO") continue;
        seats += v->name + ":";
        for (host::Attachment *a : v->attachmentsOf(false))
            if (a->id == "UMmu") seats += " " + std::to_string((int)a->rot.z);
        seats += "\n";
    }
    return seats;
}

Census expectSaveLoadFixedPoint(host::Simulation &sim)
{
    std::string problems;
    // Seats and text must both be taken before the load below, which replaces the vessels they are
    // read from.
    const std::string seatsBefore = seatsOfShips(sim);
    const std::string first = sim.scenarioText();
    const Census before = census(first, readFile(TRANSFER_RECORD), problems);
    host::Result again = sim.loadScenarioText(first, "Scenarios\\Crew.scn");
    check(again.ok, "the saved scenario does not load again", again.message + "\n" + first);
    const std::string second = sim.scenarioText();
    const Census after = census(second, readFile(TRANSFER_RECORD), problems);
    // Compared byte for byte, with none of the rounding sameSave allows, so a scene with moving
    // vessels must print exactly the same numbers again.
    check(first == second, "saving is not a fixed point",
          "first save:\n" + first + "second save:\n" + second);
    check(before == after, "people changed through a save and a load",
          "before:\n" + describe(before) + "after:\n" + describe(after));
    // The free seats a ship publishes count the people it holds, whatever its saved lines say.
    const std::string seatsAfter = seatsOfShips(sim);
    check(seatsBefore == seatsAfter, "a ship holds other people after a save and a load",
          "free seats before:\n" + seatsBefore + "after:\n" + seatsAfter + "saved:\n" + first);
    return after;
}

} // namespace fuzz
