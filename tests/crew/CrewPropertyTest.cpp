// Nobody is lost, duplicated or changed: random sequences of departures, walks, transfers,
// additions, saves and loads, ship deletions, with faults (a full ship, a closed airlock, exchange
// files that cannot be written, a host that makes no walker, the crew add-on missing), stray
// carriers and a stale transfer record from an earlier session, walkers without a label and blocks
// of more than a hundred crew lines. Checked after every action: each person, with their name,
// function, age, pulse and weight, is aboard exactly one ship (or in its kept crew lines), or
// outside as exactly one walker or carrier.
#include "RuderoCrewFixture.h"

#include "CrewText.h"
#include "DepartureTestSupport.h"
#include "CaseName.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <tuple>

namespace
{

using crewtest::RuderoCrewFixture;

const char *const SHIPS[] = {"R1", "R2"};
const char *const FUNCTION_CODES[] = {"", "Capt", "Doc", "Pax", "Tech"};
const int ACTIONS_PER_RUN = 150;
const int LONG_BLOCK_LINES = 120;
// A carrier for a ship that is not there: left over from an earlier session, nobody's to take.
const char STRAY_CARRIER[] = "UMmuTGone";

// Everything the crew client keeps of a person.
struct Person {
    std::string name, code;
    int age, pulse, weight;
    bool operator<(const Person &o) const
    {
        return std::tie(name, code, age, pulse, weight) < std::tie(o.name, o.code, o.age, o.pulse, o.weight);
    }
    bool operator==(const Person &o) const
    {
        return std::tie(name, code, age, pulse, weight) == std::tie(o.name, o.code, o.age, o.pulse, o.weight);
    }
};

std::ostream &operator<<(std::ostream &os, const Person &p)
{
    return os << "[" << p.code << "-" << p.name << " " << p.age << "/" << p.pulse << "/" << p.weight << "]";
}

using Census = std::map<Person, int>;

std::string trimmedName(std::string name)
{
    std::replace(name.begin(), name.end(), '_', ' ');
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// Code and name from a person vessel's name as a ship reads it: "UMmu", one character, then the
// label "code-name" or the name; a name with no label (or a label naming nobody) is the person's.
void codeAndName(const std::string &vesselName, std::string &code, std::string &name)
{
    code.clear();
    const std::string label = vesselName.size() > 5 ? vesselName.substr(5) : "";
    const size_t dash = label.find('-');
    name = dash == std::string::npos ? label : label.substr(dash + 1);
    if (dash != std::string::npos) code = label.substr(0, dash);
    const bool named = std::any_of(name.begin(), name.end(), [](char c) { return isAsciiAlnum(c); });
    if (vesselName.compare(0, 4, "UMmu") != 0 || !named) {
        code.clear();
        name = vesselName.substr(0, CREW_NAME_MAX);
    }
    name = trimmedName(name);
}

// A kept "code-name-age-pulse-weight" crew line as the person it stands for.
Person personOfLine(const std::string &value)
{
    std::vector<std::string> fields;
    std::stringstream in(value);
    for (std::string field; std::getline(in, field, '-');)
        fields.push_back(field);
    fields.resize(5);
    return Person{trimmedName(fields[1]), fields[0], atoi(fields[2].c_str()), atoi(fields[3].c_str()),
                  atoi(fields[4].c_str())};
}

struct Run {
    unsigned seed;
    bool addonMissing;
};

void PrintTo(const Run &r, std::ostream *os)
{
    *os << "seed " << r.seed << (r.addonMissing ? ", crew add-on missing" : "");
}

class CrewProperty : public RuderoCrewFixture, public testing::WithParamInterface<Run>
{
protected:
    void SetUp() override
    {
        RuderoCrewFixture::SetUp();
        sim.setCallLogging(false);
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
            ASSERT_NE(nullptr, sim.createVessel(
                                   person[0], "UMmu",
                                   {"STATUS Orbiting Earth", "RPOS 0 50 0", "RVEL 0 0 0", person[1]}, &error))
                << error.message;
        }
        expect(Person{"Bo Carr", "", 31, 71, 61});
        expect(Person{"Di Eck", "Tech", 33, 73, 63});
        expect(Person{"Eve", "", 34, 74, 64});
    }

    void expect(const Person &p) { everybody[p]++; }
    void forget(const Person &p)
    {
        if (--everybody[p] == 0) everybody.erase(p);
    }

    void makeShip(int s, const std::string &crewLine)
    {
        rudero(SHIPS[s], {"STATUS Landed Earth", "POS " + std::to_string(s) + " 0", "HEADING 0", crewLine});
        givePorts();
    }

    void givePorts()
    {
        for (int s = 0; s < 2; s++) {
            ::Vessel *v = sim.findVessel(SHIPS[s]);
            if (v && v->docks.empty())
                sim.addDockPort(*v, _V(0, 0, s == 0 ? 8 : -8), _V(0, 0, s == 0 ? 1 : -1), _V(0, 1, 0));
        }
    }

    ::Vessel &ship(int s) { return vessel(SHIPS[s]); }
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

    // Where everybody is now: aboard or kept, walking, or carried (the carrier's person is in the
    // transfer file).
    Census whereEverybodyIs(std::string &problems)
    {
        Census found;
        for (int s = 0; s < 2; s++) {
            const CrewRoster &r = roster(ship(s));
            if (r.isReady()) {
                if (r.count > r.maxSeats) problems += std::string(SHIPS[s]) + " holds more than its seats; ";
                const std::vector<crewtest::PointValues> points = airlockPoints(ship(s));
                if (points.size() != 1 || points[0].rot.z != r.maxSeats - r.count)
                    problems += std::string(SHIPS[s]) + " publishes wrong free seats; ";
            }
            for (int i = 0; i < r.memberCount(); i++) {
                const CrewMember &m = r.members[i];
                found[Person{trimmedName(m.name), m.functionCode, m.age, m.pulse, (int)m.weight}]++;
            }
            for (const std::string &line : keptLines(s))
                found[personOfLine(line)]++;
        }
        int carriers = 0;
        for (::Vessel *v : sim.vessels()) {
            if (v->deleted || v->className != "UMmu" || v->name == STRAY_CARRIER) continue;
            std::string code, name;
            if (v->name.compare(0, 5, "UMmuT") == 0) {
                carriers++;
                const std::string record = folder.read(crewtest::TRANSFER_PATH);
                if (record.size() != (size_t)EXCHANGE_RECORD_SIZE) {
                    problems += "carrier " + v->name + " without its record; ";
                    continue;
                }
                const std::vector<unsigned char> bytes(record.begin(), record.end());
                codeAndName(crewtest::textAt(bytes, EXCHANGE_NAME_OFFSET), code, name);
                found[Person{name, code, crewtest::int32At(bytes, EXCHANGE_AGE_OFFSET),
                             crewtest::int32At(bytes, EXCHANGE_PULSE_OFFSET),
                             crewtest::int32At(bytes, EXCHANGE_WEIGHT_OFFSET)}]++;
            } else {
                codeAndName(v->name, code, name);
                const host::Attachment *data = v->attachmentsOf(true).back();
                found[Person{name, code, (int)data->pos.x, (int)data->pos.y, (int)data->pos.z}]++;
            }
        }
        if (carriers > 1) problems += "more than one carrier under way; ";
        return found;
    }

    void expectEverybodyOnce(const std::string &trace)
    {
        std::string problems;
        const Census found = whereEverybodyIs(problems);
        EXPECT_EQ(everybody, found) << "after:\n" << trace;
        EXPECT_EQ("", problems) << "after:\n" << trace;
    }

    bool carrierWaiting()
    {
        for (::Vessel *v : sim.vessels())
            if (!v->deleted && v->name.compare(0, 5, "UMmuT") == 0 && v->name != STRAY_CARRIER) return true;
        return false;
    }

    // A save and a load; lines may be added to one ship's block in between (a scenario author's).
    void saveAndLoad(int s = -1, const std::vector<std::string> &extraLines = {})
    {
        const bool wasDocked = docked();
        std::string saved = sim.scenarioText();
        if (s >= 0) {
            const std::string begin = std::string(SHIPS[s]) + ":RUDERO\n";
            size_t at = saved.find(begin);
            ASSERT_NE(std::string::npos, at);
            at = saved.find("END\n", at);
            std::string lines;
            for (const std::string &line : extraLines)
                lines += "  " + line + "\n";
            saved.insert(at, lines);
        }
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
        ASSERT_TRUE(sim.deleteVessel(&ship(s)));
        const std::string name = "Re " + letters(replaced++);
        makeShip(s, "UMMUCREW Pax-" + name.substr(0, 2) + "_" + name.substr(3) + "-40-70-70");
        expect(Person{name, "Pax", 40, 70, 70});
        trace << SHIPS[s] << " deleted and made again with " << name << "\n";
    }

    static std::string letters(int n)
    {
        std::string s;
        s += (char)('A' + n / 26 % 26);
        s += (char)('a' + n % 26);
        return s;
    }

    Census everybody; // each person once
    int added = 0, replaced = 0, blocks = 0;
};

INSTANTIATE_TEST_SUITE_P(Seeds, CrewProperty,
                         testing::Values(Run{1, false}, Run{2, false}, Run{3, false}, Run{4, false},
                                         Run{5, false}, Run{6, false}, Run{7, false}, Run{8, false},
                                         Run{9, true}, Run{10, true}),
                         [](const testing::TestParamInfo<Run> &info) {
                             return "seed" + std::to_string(info.param.seed) +
                                    (info.param.addonMissing ? "_addonMissing" : "");
                         });

TEST_P(CrewProperty, EverybodyIsAlwaysInExactlyOnePlaceAndUnchanged)
{
    std::mt19937 random(GetParam().seed);
    auto pick = [&random](int n) { return (int)(random() % (unsigned)n); };
    std::ostringstream trace;
    bool noWalkerClass = false, noExchangeFile = false, noTransferFile = false;
    ::Vessel *stuck = nullptr; // a walker the host will not delete
    expectEverybodyOnce("set-up");

    for (int step = 0; step < ACTIONS_PER_RUN && !HasFailure(); step++) {
        const int s = pick(2);
        ::Vessel &here = ship(s);
        std::vector<::Vessel *> outside = walkers();
        switch (pick(15)) {
        case 0:
        case 1:
        case 4:
        case 12: // EVA, or a transfer while docked, of somebody chosen with 1 and 2
            for (int n = pick(3); n > 0; n--)
                press(here, pick(2) ? OAPI_KEY_1 : OAPI_KEY_2);
            press(here, OAPI_KEY_E);
            trace << SHIPS[s] << " E: " << hud(here) << "\n";
            break;
        case 2:
            press(here, OAPI_KEY_ESCAPE);
            trace << SHIPS[s] << " Esc: " << hud(here) << "\n";
            break;
        case 3: // a walker goes to an airlock, which lets it in if open with a seat free
            if (outside.empty()) break;
            {
                ::Vessel *w = outside[pick((int)outside.size())];
                trace << "walk " << w->name << " to " << SHIPS[s] << ": " << walk(*w, SHIPS[s]) << "\n";
            }
            break;
        case 5: // or is set down in the box whatever the seats
            if (outside.empty()) break;
            {
                ::Vessel *w = outside[pick((int)outside.size())];
                trace << "place " << w->name << " in " << SHIPS[s] << ": " << place(*w, SHIPS[s], -4, -1, -5)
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
            trace << SHIPS[s] << " D: " << hud(here) << "\n";
            break;
        case 8: { // somebody new through the three boxes; a full ship refuses them
            const std::string name = "Nu " + letters(added++);
            const char *code = FUNCTION_CODES[pick(5)];
            const std::string function = code[0] ? code : "Crew";
            const int age = 20 + pick(50);
            ASSERT_TRUE(addThroughDialog(here, name, std::to_string(age), function)) << trace.str();
            if (hud(here).compare(0, 5, "Crew ") == 0) expect(Person{name, function, age, 70, 70});
            trace << SHIPS[s] << " M " << name << ": " << hud(here) << "\n";
            break;
        }
        case 9: // a save and a load, at times right after E with a carrier still under way; the
                // host must be able to make walkers again for the load
            if (pick(2)) {
                press(here, OAPI_KEY_E);
                trace << SHIPS[s] << " E: " << hud(here) << "\n";
            }
            if (noWalkerClass) {
                folder.write("Config/Vessels/UMmu.cfg", "ClassName = UMmu\nModule = UMmu\n");
                noWalkerClass = false;
            }
            saveAndLoad();
            stuck = nullptr; // the load made every vessel anew
            trace << "save and load\n";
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
        case 11: // the transfer file cannot be written (never while a carrier waits for it)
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
                trace << SHIPS[1 - s] << " E: " << hud(ship(1 - s)) << "\n";
            }
            replaceShip(s, trace);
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
            trace << "save, " << LONG_BLOCK_LINES << " crew lines more for " << SHIPS[s] << ", load\n";
            break;
        }
        }
        letArrivalsIn();
        expectEverybodyOnce(trace.str());
    }
}

} // namespace
