// The RUDERO's crew, run by the host from the built module: the set-up's two people, their
// UMMUCREW lines saved and read back, the add-on missing, and a hundred crew vessels alive.
#include "CrewTestSupport.h"

#include "RUDERO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using crewtest::CrewFixture;

// Creates RUDERO vessels in a test host and judges the crew roster by what it leaves behind: its
// own fields, the vessel's empty mass, the airlock attachment points, the saved scenario lines and
// the debug string. Vessels come from create(), started either from a status or from scenario
// lines, and roster() then reaches the module's object behind the host's vessel. Lines saved by
// one vessel are fed to the next to prove the round trip. Tests that need another state of the
// add-on set it before their first create().
const double RUDERO_EMPTY_MASS = 22245.0; // [kg] without crew
const char WELCOME[] = "Welcome aboard ! E=EVA 1,2=select UMmu D=Open/Close airlock S=info M=add crew";
const char INIT_ERROR[] = "RUDERO ERROR UMMU 2.0 not properly initialised in your code.";

class VesselCrewTest : public CrewFixture
{
protected:
    ::Vessel &create(const std::string &name, const std::vector<std::string> *lines = 0)
    {
        host::Result error;
        ::Vessel *v = 0;
        // A null pointer takes the status path and gets the default crew. A non-null pointer takes
        // the scenario path, even when the list is empty.
        if (lines) {
            v = sim.createVessel(name, "RUDERO", *lines, &error);
        } else {
            VESSELSTATUS status;
            // Fields not set below must be zero rather than stack contents; status 1 means landed
            // in Orbiter's VESSELSTATUS.
            memset(&status, 0, sizeof(status));
            status.status = 1;
            v = sim.createVessel(name, "RUDERO", status, &error);
        }
        // Fatal gtest assertions need a void function, and this one returns a reference, so it
        // throws to end the test.
        if (!v) throw std::runtime_error("RUDERO not created: " + error.message);
        return *v;
    }
    // The downcast holds because create() names the RUDERO class for each vessel; passing a vessel
    // of another class would be undefined behaviour.
    static const CrewRoster &roster(::Vessel &v) { return static_cast<RUDERO *>(v.iface)->crewRoster; }
    static std::vector<std::string> crewLines(const std::vector<std::string> &lines)
    {
        std::vector<std::string> crew;
        // Nine characters take in the blank after the keyword, so a longer keyword with the same
        // start is not counted.
        for (const std::string &l : lines)
            if (l.compare(0, 9, "UMMUCREW ") == 0) crew.push_back(l);
        return crew;
    }
};

TEST_F(VesselCrewTest, StartsWithTwoPeopleAboard)
{
    ::Vessel &v = create("R1");
    const CrewRoster &r = roster(v);
    ASSERT_TRUE(r.isReady());
    ASSERT_EQ(2, r.count);
    EXPECT_STREQ("Oren Talby", r.members[0].name);
    EXPECT_EQ(41, r.members[0].age);
    EXPECT_STREQ("99M", r.members[0].functionCode);
    EXPECT_STREQ("Milo Venner", r.members[1].name);
    EXPECT_EQ(27, r.members[1].age);
    EXPECT_STREQ("99", r.members[1].functionCode);
    EXPECT_EQ(2, r.maxSeats);
    // The crew's masses are added to the empty mass: 22245 + 74 + 55 = 22374 kg.
    EXPECT_EQ(RUDERO_EMPTY_MASS + 74 + 55, v.emptyMass);

    std::vector<crewtest::PointValues> points = airlockPoints(v);
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ(-7.0, points[0].pos.x);
    EXPECT_EQ(-1.0, points[0].pos.y);
    EXPECT_EQ(-5.0, points[0].pos.z);
    EXPECT_EQ(3.0, points[0].dir.x);
    EXPECT_EQ(-10.0, points[0].dir.y);
    EXPECT_EQ(0.0, points[0].dir.z);
    EXPECT_EQ(1.0, points[0].rot.x);
    EXPECT_EQ(0.0, points[0].rot.y);
    // The rotation's z carries the number of free seats: 2 seats less 2 people gives 0, while a
    // vessel with nobody aboard shows 2.
    EXPECT_EQ(0.0, points[0].rot.z); // both seats taken

    const RUDERO &rudero = *static_cast<RUDERO *>(v.iface);
    EXPECT_EQ(-3.5, r.evaPosition.x);
    EXPECT_EQ(0.124, r.evaPosition.y);
    EXPECT_EQ(-2.76, r.evaPosition.z);
    EXPECT_EQ(-1.5, r.evaRotation.y);
    EXPECT_STREQ(WELCOME, rudero.hudMessage.text);
    EXPECT_EQ(15.0, rudero.hudMessage.timeLeft);
    EXPECT_EQ(0, rudero.selectedCrewSlot);
}

TEST_F(VesselCrewTest, SavesThePeopleAfterTheVesselLinesAndReadsThemBack)
{
    ::Vessel &v = create("R1");
    const std::vector<std::string> saved = sim.vesselLines(v);
    const auto canopy2 = std::find_if(saved.begin(), saved.end(),
                                      [](const std::string &l) { return l.compare(0, 8, "CANOPY2 ") == 0; });
    // Must be fatal: canopy2 + 1 below is undefined if the line was not found.
    ASSERT_NE(saved.end(), canopy2);
    // CANOPY2 is the vessel's last own line, so what follows must be exactly the crew. Fields are
    // split by dashes, blanks in a name become underscores, and the last number is the person's
    // mass.
    EXPECT_EQ(
        (std::vector<std::string>{"UMMUCREW 99M-Oren_Talby-41-65-74", "UMMUCREW 99-Milo_Venner-27-67-55"}),
        std::vector<std::string>(canopy2 + 1, saved.end()));

    // Another crew in the block replaces the default people.
    std::vector<std::string> block(saved.begin(), canopy2 + 1);
    block.push_back("UMMUCREW Capt-Ilka_Dorn-35-70-60");
    // An empty function code leaves the dash in front; the name must still be read from the second
    // field.
    block.push_back("UMMUCREW -Aya_Lenz-29-64-58");
    ::Vessel &copy = create("R2", &block);
    ASSERT_EQ(2, roster(copy).count);
    EXPECT_STREQ("Ilka Dorn", roster(copy).members[0].name);
    EXPECT_STREQ("Aya Lenz", roster(copy).members[1].name);
    EXPECT_EQ(RUDERO_EMPTY_MASS + 60 + 58, copy.emptyMass);
    // The host never sees the lines the roster took.
    for (const std::string &l : copy.ignoredLines)
        EXPECT_NE(0, l.compare(0, 8, "UMMUCREW")) << l;

    // And the saved crew of one vessel comes back the same in another.
    ::Vessel &again = create("R3", &saved);
    // Compared as text and in order, so a swapped pair or one changed field fails.
    EXPECT_EQ(crewLines(saved), crewLines(sim.vesselLines(again)));
    EXPECT_EQ(v.emptyMass, again.emptyMass);
}

TEST_F(VesselCrewTest, AnyStateBlockLineReplacesTheDefaultPeople)
{
    // A single line that has nothing to do with the crew is enough to drop the default two.
    const std::vector<std::string> gearOnly{"GEAR 1 1.0000"};
    ::Vessel &v = create("R1", &gearOnly);
    EXPECT_EQ(0, roster(v).count);
    EXPECT_EQ(RUDERO_EMPTY_MASS, v.emptyMass);
    EXPECT_TRUE(crewLines(sim.vesselLines(v)).empty());
    EXPECT_EQ(2.0, airlockPoints(v).at(0).rot.z);

    // With no line to read, the scenario path keeps the default people, just as the status path
    // does.
    const std::vector<std::string> empty;
    ::Vessel &w = create("R2", &empty);
    EXPECT_EQ(2, roster(w).count);
}

TEST_F(VesselCrewTest, WithoutTheAddonNobodyIsAboardButTheCrewLinesStay)
{
    removeAddon();
    const std::vector<std::string> block{"GEAR 1 1.0000", "UMMUCREW Capt-Ilka_Dorn-35-70-60",
                                         "UMMUCREW -Aya_Lenz-29-64-58"};
    ::Vessel &v = create("R1", &block);
    EXPECT_FALSE(roster(v).isReady());
    EXPECT_EQ(0, roster(v).memberCount());
    EXPECT_EQ(RUDERO_EMPTY_MASS, v.emptyMass);
    EXPECT_TRUE(airlockPoints(v).empty());
    EXPECT_STREQ(WELCOME, static_cast<RUDERO *>(v.iface)->hudMessage.text);

    // The roster holds nobody, yet both lines are saved again unchanged, so a scenario saved
    // without the add-on does not lose its crew.
    EXPECT_EQ((std::vector<std::string>{"UMMUCREW Capt-Ilka_Dorn-35-70-60", "UMMUCREW -Aya_Lenz-29-64-58"}),
              crewLines(sim.vesselLines(v)));

    sim.step(0.05);
    // A result of 0 means the debug string starts with this text; whatever follows it is left
    // open.
    EXPECT_EQ(0u, sim.debugString().find("RUDERO require \"Universal MMU\" ver 2.0 or higher. Download at "));
    // Runs past the time of the warning, after which the initialisation error takes its place.
    sim.run(21.0, 0.5);
    EXPECT_EQ(INIT_ERROR, sim.debugString());
}

TEST_F(VesselCrewTest, AnOutdatedAddonWarnsForTwentySeconds)
{
    installAddon("1.8");
    ::Vessel &v = create("R1");
    // Unlike a missing add-on, an old one still gives a working roster with both people aboard.
    EXPECT_EQ(2, roster(v).count);
    sim.step(0.05);
    EXPECT_EQ(0u, sim.debugString().find("RUDERO require \"Universal MMU\" ver 2.0 or higher. Download at "));
    sim.run(22.0, 0.05);
    // The roster is ready here, so the string ends up empty instead of showing the initialisation
    // error.
    EXPECT_EQ("", sim.debugString());
}

TEST_F(VesselCrewTest, AHundredCrewVesselsThenTheNextOneWaitsForAFreeEntry)
{
    sim.setCallLogging(false);
    std::vector<::Vessel *> fleet;
    // Fills each link entry with a living vessel; the check inside stops at the first one that got
    // no crew.
    for (int i = 0; i < CREW_LINK_ENTRIES; i++) {
        fleet.push_back(&create("R" + std::to_string(i)));
        ASSERT_EQ(2, roster(*fleet.back()).count) << i;
    }

    ::Vessel &late = create("Late");
    // Creation itself succeeds with all entries taken; only the roster stays unready, without
    // people or airlock point.
    EXPECT_FALSE(roster(late).isReady());
    EXPECT_EQ(0, roster(late).memberCount());
    EXPECT_TRUE(airlockPoints(late).empty());
    sim.step(0.05);
    EXPECT_EQ(INIT_ERROR, sim.debugString());
    // Nobody else's airlock changed.
    EXPECT_EQ(1u, airlockPoints(*fleet.back()).size());
    EXPECT_EQ(0.0, airlockPoints(*fleet.back()).at(0).rot.z);

    // Entries were handed out in order of creation, so this frees entry 7. The pointer in fleet[7]
    // must not be used afterwards.
    ASSERT_TRUE(sim.deleteVessel(fleet[7]));
    sim.step(0.05);
    ::Vessel &next = create("Next");
    EXPECT_TRUE(roster(next).isReady());
    EXPECT_EQ(2, roster(next).count);
    // Only one entry was free, so finding it here also shows that Late, still alive, had not taken
    // it.
    EXPECT_EQ(7, roster(next).linkIndex);
}

} // namespace
