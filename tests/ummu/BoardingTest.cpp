// BoardingTest.cpp: walkers and a RUDERO's crew client together: boarding through the airlock, a
// full ship, a person on EVA who stays out until walking back, and a transfer carrier left in the box.
#include <algorithm>
#include <string>
#include <vector>

#include "SimTest.h"
#include "VesselAPI.h"
#include "host/PlaybackEvent.h"

namespace
{

const char SHIP_WITH_ONE[] = R"(BEGIN_ENVIRONMENT
  System Sol
  Date MJD 51982.5
END_ENVIRONMENT
BEGIN_FOCUS
  Ship UMmu_Sci-Mara_Vell
END_FOCUS
BEGIN_SHIPS
Rudero-1:RUDERO
  STATUS Landed Earth
  POS -80.6758964 28.5227640
  HEADING 150.00
  UMMUCREW Capt-Ilka_Dorn-35-70-60
END
UMmu_Sci-Mara_Vell:UMmu
  STATUS Orbiting Earth
  RPOS 114150.436 5017384.856 -3924614.637
  RVEL 408.1079 -3.3444 7.5946
  AROT -141.361 -30.545 178.808
  PERSON 29 72 58 100 0
  MESH ummu/ummuSCI
END
END_SHIPS
)";

class Boarding : public testsupport::SimTest
{
protected:
    void SetUp() override { folder.remove("Config/UMmutmp.cfg"); }

    std::vector<std::string> crewLines(const std::string &ship)
    {
        std::vector<std::string> crew;
        for (const std::string &line : sim.vesselLines(vessel(ship)))
            if (line.rfind("UMMUCREW", 0) == 0) crew.push_back(line);
        return crew;
    }
    bool walk(const std::string &walker, const std::string &ship)
    {
        return host::playbackEvent(sim, vessel(walker), "UMMU_WALK", ship);
    }
    // Longer than the crew client's quarter second between looks, whatever its timer's start.
    void letTheCrewLook() { sim.run(1.0, 0.05); }
};

TEST_F(Boarding, AWalkerInTheAirlockComesAboard)
{
    loadScenario(SHIP_WITH_ONE);
    ASSERT_TRUE(walk("UMmu_Sci-Mara_Vell", "Rudero-1"));
    letTheCrewLook();
    EXPECT_EQ(sim.findVessel("UMmu_Sci-Mara_Vell"), nullptr);
    EXPECT_EQ(crewLines("Rudero-1"), (std::vector<std::string>{"UMMUCREW Capt-Ilka_Dorn-35-70-60",
                                                               "UMMUCREW Sci-Mara_Vell-29-72-58"}));
    EXPECT_EQ(sim.focus(), &vessel("Rudero-1"));
}

TEST_F(Boarding, AWalkerBesideTheAirlockStaysOutside)
{
    loadScenario(SHIP_WITH_ONE);
    ASSERT_TRUE(host::playbackEvent(sim, vessel("UMmu_Sci-Mara_Vell"), "UMMU_PLACE", "Rudero-1 -0.5 -1 -5"));
    letTheCrewLook();
    EXPECT_NE(sim.findVessel("UMmu_Sci-Mara_Vell"), nullptr);
    EXPECT_EQ(crewLines("Rudero-1").size(), 1u);
}

// The RUDERO has two seats: with both taken the walker is not let in, and nobody is lost.
TEST_F(Boarding, AFullShipLeavesTheWalkerOutside)
{
    std::string full = SHIP_WITH_ONE;
    full.insert(full.find("END\nUMmu_"), "  UMMUCREW Eng-Oren_Talby-41-65-74\n");
    loadScenario(full);
    EXPECT_FALSE(walk("UMmu_Sci-Mara_Vell", "Rudero-1"));
    EXPECT_EQ(sim.debugString(), "UMmu_Sci-Mara_Vell stays outside: no free seat aboard Rudero-1");
    letTheCrewLook();
    EXPECT_NE(sim.findVessel("UMmu_Sci-Mara_Vell"), nullptr);
    EXPECT_EQ(crewLines("Rudero-1").size(), 2u);
}

TEST_F(Boarding, APersonOnEvaStaysOutUntilWalkingBack)
{
    loadScenario(SHIP_WITH_ONE);
    sim.setFocus(&vessel("Rudero-1"));
    ASSERT_EQ(sim.pressKey(vessel("Rudero-1"), OAPI_KEY_E), 1);
    ::Vessel *walker = sim.findVessel("UMmu_Capt-Ilka_Dorn");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(sim.focus(), walker);
    letTheCrewLook();
    letTheCrewLook();
    ASSERT_EQ(sim.findVessel("UMmu_Capt-Ilka_Dorn"), walker) << "taken back in where the ship set it down";
    EXPECT_TRUE(crewLines("Rudero-1").empty());

    ASSERT_TRUE(walk("UMmu_Capt-Ilka_Dorn", "Rudero-1"));
    letTheCrewLook();
    EXPECT_EQ(sim.findVessel("UMmu_Capt-Ilka_Dorn"), nullptr);
    EXPECT_EQ(crewLines("Rudero-1"), std::vector<std::string>{"UMMUCREW Capt-Ilka_Dorn-35-70-60"});
    EXPECT_EQ(sim.focus(), &vessel("Rudero-1"));
}

// The carrier is a vessel of the walker's class set down in the receiving ship's box: it must stay
// there for that ship to take the person in.
TEST_F(Boarding, ATransferCarrierStaysInTheReceivingAirlock)
{
    std::string two = SHIP_WITH_ONE;
    two.insert(two.find("UMmu_Sci-Mara_Vell:UMmu"),
               "Rudero-2:RUDERO\n  STATUS Landed Earth\n  POS -80.676 28.5229\n  HEADING 150.00\nEND\n");
    loadScenario(two);
    sim.addDockPort(vessel("Rudero-1"), _V(0, 0, 8), _V(0, 0, 1), _V(0, 1, 0));
    sim.addDockPort(vessel("Rudero-2"), _V(0, 0, -8), _V(0, 0, -1), _V(0, 1, 0));
    ASSERT_TRUE(sim.dock(vessel("Rudero-1"), 0, vessel("Rudero-2"), 0));
    ASSERT_EQ(sim.pressKey(vessel("Rudero-1"), OAPI_KEY_E), 1);
    ASSERT_NE(sim.findVessel("UMmuTRudero-2"), nullptr);
    letTheCrewLook();
    EXPECT_EQ(sim.findVessel("UMmuTRudero-2"), nullptr);
    EXPECT_TRUE(crewLines("Rudero-1").empty());
    EXPECT_EQ(crewLines("Rudero-2"), std::vector<std::string>{"UMMUCREW Capt-Ilka_Dorn-35-70-60"});
}

} // namespace
