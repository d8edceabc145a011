// Nobody is lost, duplicated or changed: random sequences of departures, walks, transfers,
// additions, saves and loads (an earlier save loaded again too), restarts, ship deletions, with
// faults (a full ship, a closed airlock, exchange files that cannot be written or are removed while
// a carrier waits, a host that makes no walker, the crew add-on missing), ship names from a set
// that look alike as carriers write them or are the same, ships standing together so that a walker
// is in both airlocks in one frame, two ships sending to one at the same moment, a stray
// carrier and a stale transfer record from an earlier session, walkers without a label and blocks
// of more than a hundred crew lines. Checked after every action by the identity census: each
// person, with their name, function, age, pulse and weight, is aboard exactly one ship (or in its
// kept crew lines), or outside as exactly one walker or carrier, counted from the start. A vessel
// the crew deleted stays in the list, found by name, to the end of its frame, as in the simulator.
#include "RuderoCrewFixture.h"

#include "CrewText.h"
#include "DepartureTestSupport.h"
#include "IdentityCensus.h"
#include "CaseName.h"
#include "host/FlyingState.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <tuple>

namespace
{

using crewtest::RuderoCrewFixture;

// Pairs of ship names, one pair a run: blanks, case, "_", long names cut in their carriers' names,
// names that begin with each other, one name twice (the simulator allows it).
const char *const SHIP_NAMES[][2] = {
    {"R1", "R2"},
    {"Base X", "Base_X"},
    {"rudero", "Rudero Two"},
    {"Big Base", "Big Base 2"},
    {"Orbital Station Number Forty Two A", "Orbital Station Number Forty Two B"},
    {"Twin", "Twin"},
    {"Base", "BASE"}};
const int SHIP_NAME_PAIRS = sizeof(SHIP_NAMES) / sizeof(SHIP_NAMES[0]);
const char *const FUNCTION_CODES[] = {"", "Capt", "Doc", "Pax", "Tech"};
const int ACTIONS_PER_RUN = 150;
const int LONG_BLOCK_LINES = 120;
// A carrier for a ship that is not there: left over from an earlier session, nobody's to take.
const char STRAY_CARRIER[] = "UMmuTGone";

using Person = crewtest::Identity;
using crewtest::Census;

std::string trimmedName(std::string name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

Person personOfLine(const std::string &value)
{
    return crewtest::identityOfCrewValue(value);
}

struct Run {
    unsigned seed;
    bool addonMissing;
    bool together; // both ships in one place: a walker set down in one airlock is in both
};

void PrintTo(const Run &r, std::ostream *os)
{
    *os << "seed " << r.seed << (r.addonMissing ? ", crew add-on missing" : "")
        << (r.together ? ", ships together" : "");
}

class CrewProperty : public RuderoCrewFixture, public testing::WithParamInterface<Run>
{
protected:
    void SetUp() override
    {
        RuderoCrewFixture::SetUp();
        sim.setCallLogging(false);
        for (int s = 0; s < 2; s++)
            names[s] = SHIP_NAMES[GetParam().seed % SHIP_NAME_PAIRS][s];
        if (GetParam().addonMissing) removeAddon();
        // From an earlier session: a carrier for a ship that is gone, and a transfer record nobody
        // will ever come for.
        folder.write(crewtest::TRANSFER_PATH, crewtest::recordOf("UMmu_Zed Old", 50, 70, 70));
        // One person aboard each ship, one more beside each: seats to fill and people to walk in.
        const char *const crews[] = {"UMMUCREW Capt-Ada_Bell-30-70-60", "UMMUCREW Doc-Cy_Dow-32-72-62"};
        for (int s = 0; s < 2; s++)
            makeShip(s, crews[s]);
        expect(Person{"Ada Bell", "Capt", 30, 70, 60});
        expect(Person{"Cy Dow", "Doc", 32, 72, 62});
        if (GetParam().addonMissing) return;
        const char *const outside[][2] = {{"UMmu_Bo_Carr", "PERSON 31 71 61 100 0"},
                                          {"UMmu_Tech-Di_Eck", "PERSON 33 73 63 100 0"},
                                          {"Eve", "PERSON 34 74 64 100 0"}, // no label
                                          {STRAY_CARRIER, "PERSON 41 60 60 100 0"}};
        for (const auto &person : outside) {
            host::Result error;
            host::FlyingState st;
            st.altitude = 50;
            std::vector<std::string> lines = host::flyingStateLines(st, sim.mjd());
            lines.push_back(person[1]);
            ASSERT_NE(nullptr, sim.createVessel(person[0], "UMmu", lines, &error)) << error.message;
        }
        expect(Person{"Zed Old", "", 50, 70, 70}); // carried by the stray carrier, for all anybody can tell
        expect(Person{"Bo Carr", "", 31, 71, 61});
        expect(Person{"Di Eck", "Tech", 33, 73, 63});
        expect(Person{"Eve", "", 34, 74, 64});
    }

    void expect(const Person &p) { everybody[p]++; }
    void forget(const Person &p)
    {
        if (--everybody[p] == 0) everybody.erase(p);
    }

    void makeShip(int s, const std::string &crewLine) { makeShip(s, names[s], crewLine); }
    void makeShip(int s, const std::string &name, const std::string &crewLine)
    {
        const int lon = GetParam().together ? 0 : s;
        rudero(name, {"STATUS Landed Earth", "POS " + std::to_string(lon) + " 0", "HEADING 0", crewLine});
        givePorts();
    }

    void givePorts()
    {
        for (int s = 0; s < 2; s++) {
            ::Vessel *v = shipOrNull(s);
            if (v && v->docks.empty())
                sim.addDockPort(*v, _V(0, 0, s == 0 ? 8 : -8), _V(0, 0, s == 0 ? 1 : -1), _V(0, 1, 0));
        }
    }

    // The ships by their place among the RUDEROs of the list: two may share a name. A ship made
    // again may change places with the other; each is still one of the two.
    ::Vessel *shipOrNull(int s)
    {
        for (::Vessel *v : sim.vessels())
            if (!v->deleted && v->className == "RUDERO" && s-- == 0) return v;
        return nullptr;
    }
    ::Vessel &ship(int s)
    {
        ::Vessel *v = shipOrNull(s);
        if (!v) throw std::runtime_error("no ship " + std::to_string(s));
        return *v;
    }
    bool docked() { return ship(0).docks.at(0).docked != nullptr; }

    std::vector<::Vessel *> walkers()
    {
        std::vector<::Vessel *> found;
        for (::Vessel *v : sim.vessels())
            if (!v->deleted && v->className == "UMmu" && v->name.compare(0, 5, "UMmuT") != 0)
                found.push_back(v);
        return found;
    }

    // The kept crew lines of a ship, as its saved block holds them: the lines beyond its people.
    std::vector<std::string> keptLines(int s)
    {
        std::vector<std::string> kept;
        int crewLines = 0;
        for (const std::string &line : sim.vesselLines(ship(s)))
            if (line.compare(0, 9, "UMMUCREW ") == 0 && ++crewLines > roster(ship(s)).memberCount())
                kept.push_back(line.substr(9));
        return kept;
    }

    // Where everybody is now, by the identity census, and whether each ship publishes its seats.
    Census whereEverybodyIs(std::string &problems)
    {
        for (int s = 0; s < 2; s++) {
            const CrewRoster &r = roster(ship(s));
            if (!r.isReady()) continue;
            if (r.count > r.maxSeats) problems += names[s] + " holds more than its seats; ";
            const std::vector<crewtest::PointValues> points = airlockPoints(ship(s));
            if (points.size() != 1 || points[0].rot.z != r.maxSeats - r.count)
                problems += names[s] + " publishes wrong free seats; ";
        }
        return crewtest::identityCensus(sim, folder, problems);
    }

    void expectEverybodyOnce(const std::string &trace)
    {
        std::string problems;
        const Census found = whereEverybodyIs(problems);
        std::ostringstream differ;
        for (const auto &entry : everybody)
            if (found.count(entry.first) == 0 || found.at(entry.first) != entry.second)
                differ << entry.first << " expected " << entry.second << " times; ";
        for (const auto &entry : found)
            if (everybody.count(entry.first) == 0)
                differ << entry.first << " found " << entry.second << " times; ";
        EXPECT_EQ("", differ.str()) << "after:\n" << trace;
        EXPECT_EQ("", problems) << "after:\n" << trace;
    }

    bool carrierWaiting()
    {
        for (::Vessel *v : sim.vessels())
            if (!v->deleted && v->name.compare(0, 5, "UMmuT") == 0) return true;
        return false;
    }

    // A save and a load, or a restart from the save; lines may be added to one ship's block in
    // between (a scenario author's). The save is kept with whom it holds, to be loaded again later.
    void saveAndLoad(int s = -1, const std::vector<std::string> &extraLines = {}, bool restart = false)
    {
        const bool wasDocked = docked();
        std::string saved = sim.scenarioText();
        if (s >= 0) {
            const std::string begin = names[s] + ":RUDERO\n";
            size_t at = saved.find(begin);
            ASSERT_NE(std::string::npos, at);
            at = saved.find("END\n", at);
            std::string lines;
            for (const std::string &line : extraLines)
                lines += "  " + line + "\n";
            saved.insert(at, lines);
        }
        earlierSave = saved;
        earlierEverybody = everybody;
        if (restart) sim.clear();
        loadScenario(saved);
        sim.setCallLogging(false);
        // The ports are the test's: given again if the scenario had none, and docked as before.
        givePorts();
        if (wasDocked && !docked()) sim.dock(ship(0), 0, ship(1), 0);
    }

    // The ship goes, with everybody aboard it; a new one of the name comes in its place.
    void replaceShip(int s, std::ostringstream &trace)
    {
        const CrewRoster &r = roster(ship(s));
        for (int i = 0; i < r.memberCount(); i++) {
            const CrewMember &m = r.members[i];
            forget(Person{trimmedName(m.name), m.functionCode, m.age, m.pulse, (int)m.weight});
        }
        for (const std::string &line : keptLines(s))
            forget(personOfLine(line));
        const std::string shipName = ship(s).name; // the two may have changed places
        ASSERT_TRUE(sim.deleteVessel(&ship(s)));
        const std::string name = "Re " + letters(replaced++);
        makeShip(s, shipName, "UMMUCREW Pax-" + name.substr(0, 2) + "_" + name.substr(3) + "-40-70-70");
        expect(Person{name, "Pax", 40, 70, 70});
        trace << shipName << " deleted and made again with " << name << "\n";
    }

    static std::string letters(int n)
    {
        std::string s;
        s += (char)('A' + n / 26 % 26);
        s += (char)('a' + n % 26);
        return s;
    }

    std::string names[2];
    Census everybody; // each person once
    std::string earlierSave;
    Census earlierEverybody;
    int added = 0, replaced = 0, blocks = 0;
};

INSTANTIATE_TEST_SUITE_P(Seeds, CrewProperty,
                         testing::Values(Run{1, false, false}, Run{2, false, false}, Run{3, false, false},
                                         Run{4, false, false}, Run{5, false, false}, Run{6, false, false},
                                         Run{7, false, false}, Run{8, false, false}, Run{9, true, false},
                                         Run{10, true, false}, Run{11, false, true}, Run{12, false, true},
                                         Run{13, false, true}, Run{14, false, true}),
                         [](const testing::TestParamInfo<Run> &info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.addonMissing ? "_addonMissing" : "") +
                                    (info.param.together ? "_together" : "");
                         });

TEST_P(CrewProperty, EverybodyIsAlwaysInExactlyOnePlaceAndUnchanged)
{
    std::mt19937 random(GetParam().seed);
    auto pick = [&random](int n) { return (int)(random() % (unsigned)n); };
    std::ostringstream trace;
    bool noWalkerClass = false, noExchangeFile = false, noTransferFile = false;
    ::Vessel *stuck = nullptr; // a walker the host will not delete
    expectEverybodyOnce("set-up");
    letArrivalsIn();
    expectEverybodyOnce("the first look for arrivals");

    for (int step = 0; step < ACTIONS_PER_RUN && !HasFailure(); step++) {
        const int s = pick(2);
        ::Vessel &here = ship(s);
        std::vector<::Vessel *> outside = walkers();
        switch (pick(17)) {
        case 0:
        case 1:
        case 4:
        case 12: // EVA, or a transfer while docked, of somebody chosen with 1 and 2
            for (int n = pick(3); n > 0; n--)
                press(here, pick(2) ? OAPI_KEY_1 : OAPI_KEY_2);
            press(here, OAPI_KEY_E);
            trace << ship(s).name << " E: " << hud(here) << "\n";
            break;
        case 2:
            press(here, OAPI_KEY_ESCAPE);
            trace << ship(s).name << " Esc: " << hud(here) << "\n";
            break;
        case 3: // a walker goes to an airlock, which lets it in if open with a seat free
            if (outside.empty()) break;
            {
                ::Vessel *w = outside[pick((int)outside.size())];
                trace << "walk " << w->name << " to " << names[s] << ": " << walk(*w, names[s]) << "\n";
            }
            break;
        case 5: // or is set down in the box whatever the seats
            if (outside.empty()) break;
            {
                ::Vessel *w = outside[pick((int)outside.size())];
                trace << "place " << w->name << " in " << names[s] << ": " << place(*w, names[s], -4, -1, -5)
                      << "\n";
            }
            break;
        case 6:
            if (docked()) {
                sim.undock(ship(0), 0);
                trace << "undock\n";
            } else {
                sim.dock(ship(0), 0, ship(1), 0);
                trace << "dock\n";
            }
            break;
        case 7:
            press(here, OAPI_KEY_D);
            trace << ship(s).name << " D: " << hud(here) << "\n";
            break;
        case 8: { // somebody new through the three boxes; a full ship refuses them
            const std::string name = "Nu " + letters(added++);
            const char *code = FUNCTION_CODES[pick(5)];
            const std::string function = code[0] ? code : "Crew";
            const int age = 20 + pick(50);
            ASSERT_TRUE(addThroughDialog(here, name, std::to_string(age), function)) << trace.str();
            if (hud(here).compare(0, 5, "Crew ") == 0) expect(Person{name, function, age, 70, 70});
            trace << ship(s).name << " M " << name << ": " << hud(here) << "\n";
            break;
        }
        case 9: // a save and a load, at times right after E with a carrier still under way; the
                // host must be able to make walkers again for the load
            if (pick(2)) {
                press(here, OAPI_KEY_E);
                trace << ship(s).name << " E: " << hud(here) << "\n";
            }
            if (noWalkerClass) {
                folder.write("Config/Vessels/UMmu.cfg", "ClassName = UMmu\nModule = UMmu\n");
                noWalkerClass = false;
            }
            {
                const bool restart = pick(3) == 0;
                saveAndLoad(-1, {}, restart);
                stuck = nullptr; // the load made every vessel anew
                trace << (restart ? "save and restart\n" : "save and load\n");
            }
            break;
        case 10: // faults: no walker can be made, the record cannot be written, or the host will
                 // not delete a walker; healed again soon
            if (stuck) {
                stuck->refusesDeletion = false;
                stuck = nullptr;
                trace << "walkers deleted again\n";
            } else if (noWalkerClass) {
                folder.write("Config/Vessels/UMmu.cfg", "ClassName = UMmu\nModule = UMmu\n");
                noWalkerClass = false;
                trace << "walker class back\n";
            } else if (noExchangeFile) {
                std::error_code ec;
                std::filesystem::remove_all(std::filesystem::path(folder.path()) / crewtest::EXCHANGE_PATH,
                                            ec);
                noExchangeFile = false;
                trace << "exchange file writable\n";
            } else if (!outside.empty() && pick(3) == 0) {
                stuck = outside[pick((int)outside.size())];
                stuck->refusesDeletion = true;
                trace << stuck->name << " cannot be deleted\n";
            } else if (pick(2)) {
                folder.remove("Config/Vessels/UMmu.cfg");
                noWalkerClass = true;
                trace << "walker class gone\n";
            } else {
                folder.remove(crewtest::EXCHANGE_PATH);
                folder.write(std::string(crewtest::EXCHANGE_PATH) + "/keep", "");
                noExchangeFile = true;
                trace << "exchange file unwritable\n";
            }
            break;
        case 11: // the transfer file removed while a carrier waits, or it cannot be written
            if (carrierWaiting() && !noTransferFile && pick(2)) {
                folder.remove(crewtest::TRANSFER_PATH);
                trace << "transfer file removed\n";
                break;
            }
            if (noTransferFile) {
                std::error_code ec;
                std::filesystem::remove_all(std::filesystem::path(folder.path()) / crewtest::TRANSFER_PATH,
                                            ec);
                noTransferFile = false;
            } else if (!carrierWaiting()) {
                folder.remove(crewtest::TRANSFER_PATH);
                folder.write(std::string(crewtest::TRANSFER_PATH) + "/keep", "");
                noTransferFile = true;
            }
            trace << "transfer file " << (noTransferFile ? "unwritable" : "writable") << "\n";
            break;
        case 13: // a ship deleted, at times while its carrier is on the way
            if (docked()) {
                press(ship(1 - s), OAPI_KEY_E);
                trace << names[1 - s] << " E: " << hud(ship(1 - s)) << "\n";
            }
            replaceShip(s, trace);
            break;
        case 15: // the save made last loaded again, with everybody as they were then
            if (earlierSave.empty()) break;
            if (noWalkerClass) {
                folder.write("Config/Vessels/UMmu.cfg", "ClassName = UMmu\nModule = UMmu\n");
                noWalkerClass = false;
            }
            everybody = earlierEverybody;
            loadScenario(earlierSave);
            sim.setCallLogging(false);
            givePorts();
            stuck = nullptr;
            trace << "the last save loaded again\n";
            break;
        case 16: // both ships send at the same moment
            press(ship(0), OAPI_KEY_E);
            press(ship(1), OAPI_KEY_E);
            trace << names[0] << " and " << names[1] << " E: " << hud(ship(0)) << " / " << hud(ship(1))
                  << "\n";
            break;
        case 14: { // a scenario author's block of more crew lines than any ship holds
            if (blocks >= 2) break;
            std::vector<std::string> lines;
            for (int i = 0; i < LONG_BLOCK_LINES; i++) {
                const std::string name = "Bk " + letters(blocks * LONG_BLOCK_LINES + i);
                lines.push_back("UMMUCREW Sci-" + name.substr(0, 2) + "_" + name.substr(3) + "-" +
                                std::to_string(20 + i % 50) + "-66-77");
                expect(Person{name, "Sci", 20 + i % 50, 66, 77});
            }
            blocks++;
            if (noWalkerClass) {
                folder.write("Config/Vessels/UMmu.cfg", "ClassName = UMmu\nModule = UMmu\n");
                noWalkerClass = false;
            }
            saveAndLoad(s, lines);
            stuck = nullptr;
            trace << "save, " << LONG_BLOCK_LINES << " crew lines more for " << names[s] << ", load\n";
            break;
        }
        }
        letArrivalsIn();
        expectEverybodyOnce(trace.str());
    }
}

} // namespace
