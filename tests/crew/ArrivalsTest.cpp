// Walkers coming aboard: the box with strict bounds, one walker per scan in vessel order, the
// quarter-second scan, the walker's name and data, the focus, a closed airlock and a full ship.
#include "DepartureTestSupport.h"

#include "CrewLink.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace
{

using crewtest::DepartureFixture;
using crewtest::Person;
using crewtest::RosterShip;

using crewtest::BOB;

// A test here sets up a ship with readyShip, puts walkers at a place in its frame with walkerAt,
// and reads the code that a scan returns. Roster, vessel list, empty mass and docking data are
// then compared, because one arrival has to change them together. The place (-4, -1, -5) used
// throughout is the middle of the airlock box.
class Arrivals : public DepartureFixture
{
};

// The airlock box is x -7..-1, y -5..3, z -10..0 in the ship's frame. A place goes through the
// simulator's frame, which holds it to about 1e-9 m some 6.4e6 m from the Earth's centre: a point
// on a face lies a tenth of a micrometre (HAIR) outside it.
constexpr double HAIR = 1e-7;
// One place in the ship's frame, and whether a walker standing there must be taken.
struct BoxCase {
    VECTOR3 pos;
    bool inside;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BoxCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BoxCase &c, std::ostream *os)
{
    *os << "(" << c.pos.x << ", " << c.pos.y << ", " << c.pos.z << ")";
}

// The fixture already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class AirlockBox : public DepartureFixture, public testing::WithParamInterface<BoxCase>
{
};

// The second and third cases are opposite corners, a millimetre inside three faces each. The six
// HAIR cases then step out through one face at a time with the other two coordinates in the
// middle, so a failure points to a single bound. The last two mirror x and z, which catches a
// bound with the wrong sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirlockBox,
    testing::Values(BoxCase{_V(-4, -1, -5), true}, BoxCase{_V(-6.999, -4.999, -9.999), true},
                    BoxCase{_V(-1.001, 2.999, -0.001), true}, BoxCase{_V(-7 - HAIR, -1, -5), false},
                    BoxCase{_V(-1 + HAIR, -1, -5), false}, BoxCase{_V(-4, -5 - HAIR, -5), false},
                    BoxCase{_V(-4, 3 + HAIR, -5), false}, BoxCase{_V(-4, -1, -10 - HAIR), false},
                    BoxCase{_V(-4, -1, 0 + HAIR), false}, BoxCase{_V(4, -1, -5), false},
                    BoxCase{_V(-4, -1, 5), false}),
    [](const testing::TestParamInfo<BoxCase> &info) {
        using testsupport::numberName;
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite, so signs and decimal points need numberName.
        const VECTOR3 &p = info.param.pos;
        return "at_" + numberName(p.x) + "_" + numberName(p.y) + "_" + numberName(p.z);
    });

TEST_P(AirlockBox, AWalkerOnAFaceIsOutsideAndOneAMillimetreInIsTaken)
{
    const BoxCase &c = GetParam();
    RosterShip &ship = readyShip("A", 4);
    // The ship turned and moved: the box goes with it.
    ship.host().state.landed = false;
    // With this rotation the ship's (x, y, z) points along (z, y, -x) outside: the middle of the
    // box, (-4, -1, -5), lies at (-5, -1, 4) from the ship. A check that forgot to turn the offset
    // back, or to subtract the ship's position, would give wrong answers here.
    ship.host().state.rpos = _V(300, -20, 4);
    ship.host().setRotation(_M(0, 0, 1, 0, 1, 0, -1, 0, 0));
    walkerAt("UMmu_Bob", ship, c.pos);
    EXPECT_EQ(c.inside ? ARRIVAL_WALKER : ARRIVAL_NOBODY, arrivalsAfterScanTime(ship));
    EXPECT_EQ(c.inside ? 1 : 0, ship.roster.count);
    // A walker that is taken loses its vessel and one that is refused keeps it, so the vessel is
    // gone exactly when the case is inside.
    EXPECT_EQ(c.inside, find("UMmu_Bob") == nullptr);
}

struct NameCase {
    const char *vesselName;
    const char *name;
    const char *functionCode;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.vesselName;
}

class WalkerNames : public DepartureFixture, public testing::WithParamInterface<NameCase>
{
};

// The text after "UMmu_" splits at its first dash into function and name; later dashes and
// underscores turn into blanks. So "Doc-Aya_Lenz-Marr" gives "Doc" and "Aya Lenz Marr", and
// without a dash the function is empty. A digit at the end stays part of the name.
INSTANTIATE_TEST_SUITE_P(Cases, WalkerNames,
                         testing::Values(NameCase{"UMmu_Capt-Ilka_Dorn", "Ilka Dorn", "Capt"},
                                         NameCase{"UMmu_Bob", "Bob", ""},
                                         NameCase{"UMmu_Capt-Ilka_Dorn1", "Ilka Dorn1", "Capt"},
                                         NameCase{"UMmu_Doc-Aya_Lenz-Marr", "Aya Lenz Marr", "Doc"}),
                         [](const testing::TestParamInfo<NameCase> &info) {
                             return testsupport::caseName(info.param.vesselName);
                         });

TEST_P(WalkerNames, TheLabelInTheVesselNameGivesNameAndFunction)
{
    const NameCase &c = GetParam();
    RosterShip &ship = readyShip("A", 4);
    walkerAt(c.vesselName, ship, _V(-4, -1, -5));
    // These two are assertions because the member slot read below means nothing unless somebody
    // came aboard.
    ASSERT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    ASSERT_EQ(1, ship.roster.count);
    EXPECT_STREQ(c.name, ship.roster.members[0].name);
    EXPECT_STREQ(c.functionCode, ship.roster.members[0].functionCode);
    EXPECT_STREQ(c.name, ship.roster.lastArrivedName);
}

TEST_F(Arrivals, TheDataPointGivesAgePulseAndWeightCutTowardsZero)
{
    RosterShip &ship = readyShip("A", 4);
    ::Vessel &walker = walkerAt("UMmu_Bob", ship, _V(-4, -1, -5));
    // Each number has a fraction that rounding to nearest or cutting would treat differently in at
    // least one case: 41.9 must give 41 and 74.8 must give 74.
    setPersonData(walker, _V(41.9, 70.2, 74.8));
    ASSERT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    EXPECT_EQ(41, ship.roster.members[0].age);
    EXPECT_EQ(70, ship.roster.members[0].pulse);
    EXPECT_EQ(74.0, ship.roster.members[0].weight);
    // The hull weighs 900 and gains the weight as stored, 74 and not 74.8, so mass and roster
    // agree.
    EXPECT_EQ(900.0 + 74, ship.host().emptyMass);
    // The z of the first airlock point's rot carries the free seats: 4 seats less 1 person.
    EXPECT_EQ(3.0, airlockPoints(ship.host()).at(0).rot.z);
}

TEST_F(Arrivals, AWalkerArrivingTakesTheFocusBackToTheShip)
{
    RosterShip &ship = readyShip("A", 4);
    ::Vessel &walker = walkerAt("UMmu_Bob", ship, _V(-4, -1, -5));
    // The focus is on the very vessel that the arrival deletes, so it has to move somewhere.
    sim.setFocus(&walker);
    ASSERT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    EXPECT_EQ(&ship.host(), sim.focus());
}

TEST_F(Arrivals, TwoWalkersComeAboardOneScanAfterTheOtherInVesselOrder)
{
    RosterShip &ship = readyShip("A", 4);
    // Both stand in the box from the start, so the order of creation decides who is first, not the
    // time of entering.
    walkerAt("UMmu_First", ship, _V(-4, -1, -5));
    walkerAt("UMmu_Second", ship, _V(-3, -1, -5));
    ASSERT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    EXPECT_STREQ("First", ship.roster.lastArrivedName);
    // Less than a quarter second later nothing is scanned.
    sim.step(0.2);
    // receiveArrivals is called directly here because the test steps the time itself: 0.2 s is
    // short of the quarter second, and 0.1 s more makes 0.3 s.
    EXPECT_EQ(ARRIVAL_NOBODY, ship.roster.receiveArrivals());
    sim.step(0.1);
    EXPECT_EQ(ARRIVAL_WALKER, ship.roster.receiveArrivals());
    EXPECT_STREQ("Second", ship.roster.lastArrivedName);
}

TEST_F(Arrivals, AClosedAirlockKeepsWalkersOutAndTheScanTimerStill)
{
    RosterShip &ship = readyShip("A", 4);
    walkerAt("UMmu_Bob", ship, _V(-4, -1, -5));
    // The first argument closes the airlock while the bounds stay the same, so the walker is still
    // within the box.
    ASSERT_EQ(1, ship.roster.defineAirlock(0, -7, -1, -5, 3, -10, 0));
    // Read after the airlock is closed, so that only the scan attempt below could change it.
    const double timer = ship.roster.link()->arrivalTimer;
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(ship));
    EXPECT_EQ(timer, ship.roster.link()->arrivalTimer);
    EXPECT_NE(nullptr, find("UMmu_Bob"));

    // Opening the same box again is enough: the walker who was kept out is taken without moving.
    ASSERT_EQ(1, ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0));
    EXPECT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
}

TEST_F(Arrivals, AWalkerFindingEverySeatTakenStaysOutsideUntilOneIsFree)
{
    RosterShip &ship = readyShip("A", 1, {{"Ilka Dorn", 35, 70, 60, "Capt"}});
    walkerAt("UMmu_Bob", ship, _V(-4, -1, -5));
    EXPECT_EQ(ARRIVAL_NO_SEAT, arrivalsAfterScanTime(ship));
    EXPECT_NE(nullptr, find("UMmu_Bob"));
    EXPECT_EQ(1, ship.roster.count);
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(ship)); // the pilot was told already
    EXPECT_NE(nullptr, find("UMmu_Bob"));

    // Ejecting the only member empties slot 0, and Bob, who was already reported as having no
    // seat, must still be considered and land in that slot.
    ASSERT_EQ(DEPARTURE_LEFT, ship.roster.ejectMember("Ilka Dorn"));
    EXPECT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    EXPECT_STREQ("Bob", ship.roster.members[0].name);
    EXPECT_EQ(nullptr, find("UMmu_Bob"));
}

// A walker whose name carries no label comes aboard under its own name, and nobody behind it in
// the vessel list waits for it.
struct NamelessCase {
    const char *vesselName;
    const char *name;
};

void PrintTo(const NamelessCase &c, std::ostream *os)
{
    *os << c.vesselName;
}

class NamelessWalkers : public DepartureFixture, public testing::WithParamInterface<NamelessCase>
{
};

// When nothing but separators follows the dash, the whole vessel name is used with its separators
// as blanks: "UMmu_Capt-__" becomes "UMmu Capt" plus blanks. The last case shows the limit of 25
// characters, which cuts "Nine" to "Ni".
INSTANTIATE_TEST_SUITE_P(
    Cases, NamelessWalkers,
    testing::Values(NamelessCase{"Bob", "Bob"}, NamelessCase{"UMmu_", "UMmu"},
                    NamelessCase{"UMmu_Capt-", "UMmu Capt"}, NamelessCase{"UMmu_Capt-__", "UMmu Capt"},
                    NamelessCase{"Jo-Ann_K", "Jo Ann K"},
                    NamelessCase{"Walker_Number_Seven_of_Nine_Ships", "Walker Number Seven of Ni"}),
    [](const testing::TestParamInfo<NamelessCase> &info) {
        return testsupport::caseName(info.param.vesselName);
    });

TEST_P(NamelessWalkers, ComeAboardUnderTheirOwnNameAndKeepNobodyOut)
{
    RosterShip &ship = readyShip("A", 2);
    ::Vessel &nameless = walkerAt(GetParam().vesselName, ship, _V(-4, -1, -5));
    setPersonData(nameless, _V(29, 66, 70));
    // Ann stands behind the nameless walker in the vessel list, and the second seat is for her.
    walkerAt("UMmu_Ann", ship, _V(-3, -1, -5));

    ASSERT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    ASSERT_EQ(1, ship.roster.count);
    std::string stored = ship.roster.members[0].name;
    // Blanks left by separators at the end are cut before comparing. If the name were all blanks,
    // npos + 1 would be 0 and the whole string would be erased.
    stored.erase(stored.find_last_not_of(' ') + 1);
    EXPECT_EQ(GetParam().name, stored);
    EXPECT_STREQ("", ship.roster.members[0].functionCode);
    EXPECT_EQ(29, ship.roster.members[0].age);
    EXPECT_EQ(nullptr, find(GetParam().vesselName));

    EXPECT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    EXPECT_EQ(2, ship.roster.count);
}

TEST_F(Arrivals, AWalkerTheHostWillNotDeleteStaysOutsideAndKeepsNobodyOut)
{
    RosterShip &ship = readyShip("A", 3, {BOB});
    ::Vessel &stuck = walkerAt("UMmu_Capt-Ilka_Dorn", ship, _V(-4, -1, -5));
    // The host now refuses to remove this vessel, which stands ahead of Ann in the list.
    stuck.refusesDeletion = true;
    walkerAt("UMmu_Ann", ship, _V(-3, -1, -5));

    // Ilka cannot be both aboard and outside: she stays out, and Ann behind her comes in.
    EXPECT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    ASSERT_EQ(2, ship.roster.count);
    EXPECT_STREQ("Bob", ship.roster.members[0].name);
    EXPECT_STREQ("Ann", ship.roster.members[1].name);
    EXPECT_STREQ("Ann", ship.roster.lastArrivedName);
    // The hull plus the weights of Bob and Ann, with nothing left over from the failed arrival.
    // The free seats agree: 3 less 2 is 1.
    EXPECT_EQ(900.0 + 80 + 60, ship.host().emptyMass);
    EXPECT_EQ(1.0, airlockPoints(ship.host()).at(0).rot.z);
    EXPECT_EQ(&stuck, find("UMmu_Capt-Ilka_Dorn"));

    // The stuck walker is still in the box, but a further failed try counts as nobody arriving.
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(ship));
    EXPECT_EQ(2, ship.roster.count);
    stuck.refusesDeletion = false;
    EXPECT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(ship));
    // Once the deletion works she is taken after all, in the slot behind Ann.
    EXPECT_STREQ("Ilka Dorn", ship.roster.members[2].name);
}

TEST_F(Arrivals, OnlyPersonVesselsWithTheirDataPointAreTaken)
{
    RosterShip &ship = readyShip("A", 4);
    // A ship of another class in the box, and a walker whose last point is not the data point.
    RosterShip &other = newShip("UMmu_Ship");
    // This vessel's name starts like a walker's, so the name alone must not be enough to be taken.
    other.host().state.rpos = _V(-4, -1, -5);
    ::Vessel &odd = walkerAt("UMmu_Odd", ship, _V(-4, -1, -5));
    static_cast<VESSEL *>(odd.iface)->CreateAttachment(true, _V(0, 0, 0), _V(0, 0, 1), _V(0, 1, 0), "Other");
    EXPECT_EQ(ARRIVAL_NOBODY, arrivalsAfterScanTime(ship));
    EXPECT_EQ(0, ship.roster.count);
}

TEST_F(Arrivals, CopyArrivalNameSkipsFiveCharactersAndKeepsToItsLimit)
{
    RosterShip &ship = readyShip("A", 4);
    CrewLink *link = ship.roster.link();
    strcpy(link->arrivalName, "UMmu Capt-Ilka Dorn");
    char out[40];
    // The buffer is zeroed before each copy, so the string ends properly even where the copy
    // itself writes no end.
    memset(out, 0, sizeof(out));
    link->copyArrivalName(out, 39);
    EXPECT_STREQ("Capt-Ilka Dorn", out);
    memset(out, 0, sizeof(out));
    link->copyArrivalName(out, 4);
    EXPECT_STREQ("Capt", out);
    // After the five skipped characters 34 remain, and the limit of 39 would let them all through,
    // yet 32 come out: the copy has a bound of its own besides the caller's.
    strcpy(link->arrivalName, "UMmu_0123456789012345678901234567890123");
    memset(out, 0, sizeof(out));
    link->copyArrivalName(out, 39);
    EXPECT_EQ(32u, strlen(out));
}

TEST_F(Arrivals, ANotReadyRosterReportsIt)
{
    // newShip leaves the roster unprepared, unlike readyShip, so the call must report that instead
    // of scanning.
    RosterShip &ship = newShip("A");
    EXPECT_EQ(ARRIVAL_NOT_READY, ship.roster.receiveArrivals());
}

} // namespace
