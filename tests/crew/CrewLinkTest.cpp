// The crew link: initCrew's results, the add-on's version, the airlock point and its validation,
// the seats, and the link table's entries handed out and given back.
#include "CrewTestSupport.h"

#include "CrewAddon.h"
#include "RoleTable.h"
#include "CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace
{

using crewtest::CrewFixture;
using crewtest::PointValues;
using crewtest::RosterShip;

// Adds nothing to CrewFixture. It gives these tests their own suite name and is the base from
// which the two parameterized suites below take the same helpers.
class CrewLinkTest : public CrewFixture
{
};

// Compares exactly, with no tolerance, so it suits only values that are stored and handed back
// without arithmetic. The three checks are non-fatal, so one call reports each component that
// differs.
void expectVector(double x, double y, double z, const VECTOR3 &v)
{
    EXPECT_EQ(x, v.x);
    EXPECT_EQ(y, v.y);
    EXPECT_EQ(z, v.z);
}

// Pins the state between initCrew and defineAirlock: the roster is linked and has an entry, but
// isReady is still false and the link holds its starting values.
TEST_F(CrewLinkTest, InitCrewSetsTheInitialValues)
{
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    const CrewRoster &r = ship.roster;
    EXPECT_EQ(CREW_LINKED, r.setupState);
    EXPECT_FALSE(r.isReady());
    EXPECT_EQ(0, r.count);
    EXPECT_EQ(8, r.maxSeats);
    EXPECT_EQ(-1, r.loadedLines);
    EXPECT_EQ(1, r.updateEmptyMass);
    EXPECT_EQ(1, r.airlockOpen);
    EXPECT_EQ(100, r.handoverValue);
    EXPECT_STREQ("UMmu\\UMMu", r.evaMesh);
    expectVector(0, 0, 3, r.evaPosition);
    expectVector(0, 2, 0, r.ejectVelocity);
    EXPECT_EQ(ship.handle(), r.vesselHandle);
    // Entry 0 is expected because the first free entry is taken, so the test relies on the global
    // link table being empty when it starts.
    EXPECT_EQ(0, r.linkIndex);
    EXPECT_EQ(0, r.versionOutdated);
    EXPECT_EQ(0.0, r.warningEndTime);

    const CrewLink *link = r.link();
    ASSERT_NE(nullptr, link);
    EXPECT_EQ(ship.handle(), link->shipHandle);
    EXPECT_EQ(static_cast<VESSEL *>(&ship), link->shipInterface);
    EXPECT_EQ(1, link->deleteOnArrival);
    EXPECT_EQ(1000, link->freeSeats);
    EXPECT_EQ(1000, link->airlockAuxValue);
    EXPECT_EQ(60, link->arrivalWeight);
    // The timer's starting value is not fixed, so only its range is checked: from 0 up to but not
    // including 1.
    EXPECT_GE(link->arrivalTimer, 0.0);
    EXPECT_LT(link->arrivalTimer, 1.0);
    EXPECT_TRUE(roleTableBuilt);
}

TEST_F(CrewLinkTest, InitCrewFailures)
{
    RosterShip &ship = newShip("Ship");
    // A zero handle has its own result, -1, apart from the missing add-on's, and leaves setupState
    // untouched.
    EXPECT_EQ(-1, ship.roster.initCrew(0));
    EXPECT_EQ(0, ship.roster.setupState);

    removeAddon();
    // The clock is set before initCrew because the warning's end is counted from it: 100 + 20
    // gives the 120 expected below.
    sim.setSysTime(100.0);
    EXPECT_EQ(CREW_ADDON_MISSING, ship.roster.initCrew(ship.handle()));
    EXPECT_EQ(0, ship.roster.setupState);
    EXPECT_EQ(nullptr, ship.roster.link());
    EXPECT_EQ(120.0, ship.roster.warningEndTime);
    EXPECT_EQ(0, ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0));
    EXPECT_TRUE(airlockPoints(ship.host()).empty());
    // A failed set-up must not build the role table either. The flag is global, so this check also
    // needs it to be false when the test begins.
    EXPECT_FALSE(roleTableBuilt);
    // The failed vessel holds no entry: the next one gets the first.
    EXPECT_EQ(0, crewLinkTable[0].inUse);
}

// The outdated field does double duty: it is the expected versionOutdated flag, and it also
// decides whether a warning end time is expected.
struct VersionCase {
    const char *firstLine; // null: no version file
    int outdated;
};

// GoogleTest finds this by argument-dependent lookup when it prints a case. The null check matters
// because streaming a null char pointer is undefined behaviour.
void PrintTo(const VersionCase &c, std::ostream *os)
{
    *os << (c.firstLine ? c.firstLine : "(no version file)");
}

class AddonVersion : public CrewLinkTest, public ::testing::WithParamInterface<VersionCase>
{
};

// The limit is exactly 2.0 with no rounding up, so 1.99999 is outdated. Only the leading number
// counts: "2.5 beta" passes, while text with no number and a missing file both count as outdated.
TEST_P(AddonVersion, OutdatedBelowTwo)
{
    const VersionCase &c = GetParam();
    if (c.firstLine)
        installAddon(c.firstLine);
    else
        removeVersionFile();
    // With the clock at 50, an outdated version must give a warning end of 50 + 20 = 70. A current
    // version leaves it at 0.
    sim.setSysTime(50.0);
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle())); // the link works either way
    EXPECT_EQ(c.outdated, ship.roster.versionOutdated);
    EXPECT_EQ(c.outdated ? 70.0 : 0.0, ship.roster.warningEndTime);
}

INSTANTIATE_TEST_SUITE_P(Table, AddonVersion,
                         ::testing::Values(VersionCase{"1.8", 1}, VersionCase{"2.0", 0},
                                           VersionCase{"2.5 beta", 0}, VersionCase{"1.99999", 1},
                                           VersionCase{"version two", 1}, VersionCase{0, 1}),
                         [](const testing::TestParamInfo<VersionCase> &info) {
                             // GoogleTest accepts only unique names of letters, digits and
                             // underscores, so a text such as "1.8" has to be converted. The null
                             // case needs a fixed name, since no string can be made from a null
                             // pointer.
                             return info.param.firstLine ? testsupport::caseName(info.param.firstLine)
                                                         : std::string("noVersionFile");
                         });

// A version that was read is kept, so rewriting the file to 1.5 still yields 2.0. A failed read
// returns -1 but stores nothing: crewAddonVersion stays 0, and the next call finds the new file's
// 3.25. Both numbers are exact in binary, so comparing floats for equality is sound here.
TEST_F(CrewLinkTest, TheVersionIsReadOnceAndKept)
{
    installAddon("2.0");
    EXPECT_EQ(2.0f, addonVersion());
    folder.write("Meshes/UMmu/ver.dtf", "1.5\n");
    EXPECT_EQ(2.0f, addonVersion());

    removeVersionFile();
    EXPECT_EQ(-1.0f, addonVersion());
    EXPECT_EQ(0.0f, crewAddonVersion); // a later call looks again
    folder.write("Meshes/UMmu/ver.dtf", "3.25 and more text on the first line\n");
    EXPECT_EQ(3.25f, addonVersion());
}

// Unlike the version, presence is not remembered: each call reflects the folder as it is at that
// moment. An empty file is enough, because its content plays no part.
TEST_F(CrewLinkTest, AddonPresenceIsTheModuleFile)
{
    EXPECT_EQ(1, addonPresent());
    folder.remove("Modules/UMmu.dll");
    EXPECT_EQ(CREW_ADDON_MISSING, addonPresent());
    folder.write("modules/umMU.DLL", ""); // names are matched as Windows does
    EXPECT_EQ(1, addonPresent());
}

// The point's three vectors carry nine numbers. For the box -7, -1, -5, 3, -10, 0, pos takes xmin,
// xmax, ymin and dir takes ymax, zmin, zmax. rot holds the open flag, the auxiliary value and the
// free seats, here 1, 1000 and 8.
TEST_F(CrewLinkTest, TheAirlockPointCarriesBoxFlagAndSeats)
{
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    ASSERT_EQ(1, ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0));
    EXPECT_TRUE(ship.roster.isReady());

    std::vector<host::Attachment *> points = ship.host().attachmentsOf(false);
    ASSERT_EQ(1u, points.size());
    EXPECT_EQ("UMmu", points[0]->id);
    EXPECT_FALSE(points[0]->toParent);
    EXPECT_FALSE(points[0]->loose);
    expectVector(-7, -1, -5, points[0]->pos);
    expectVector(3, -10, 0, points[0]->dir);
    expectVector(1, 1000, 8, points[0]->rot);
    // initCrew left this at 1; defining the airlock turns it to 0.
    EXPECT_EQ(0, ship.roster.link()->deleteOnArrival);

    ASSERT_EQ(1, ship.roster.setMaxSeats(2));
    // Changing the seats republishes the point: free seats become 2 with nobody aboard, and the
    // auxiliary value goes from its initial 1000 to 0.
    expectVector(1, 0, 2, airlockPoints(ship.host()).at(0).rot);

    // Defining it again moves the same point.
    ASSERT_EQ(1, ship.roster.defineAirlock(0, 1, 2, 3, 4, 5, 6));
    ASSERT_EQ(1u, airlockPoints(ship.host()).size());
    PointValues point = airlockPoints(ship.host()).at(0);
    expectVector(1, 2, 3, point.pos);
    expectVector(4, 5, 6, point.dir);
    // Only the box and the open flag follow the new call. The seat maximum of 2 set earlier
    // survives the redefinition.
    expectVector(0, 0, 2, point.rot);
    EXPECT_EQ(0, ship.roster.airlockOpen);
}

// The result field is defineAirlock's return value, and it also decides whether the roster must be
// ready and whether one point or none must exist.
struct AirlockCase {
    int open;
    float xmin, xmax, ymin, ymax, zmin, zmax;
    int result;
};

void PrintTo(const AirlockCase &c, std::ostream *os)
{
    *os << "open " << c.open << ", box " << c.xmin << " " << c.xmax << " " << c.ymin << " " << c.ymax << " "
        << c.zmin << " " << c.zmax;
}

class AirlockValidation : public CrewLinkTest, public ::testing::WithParamInterface<AirlockCase>
{
};

TEST_P(AirlockValidation, RefusesBadBoxesAndFlags)
{
    const AirlockCase &c = GetParam();
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    EXPECT_EQ(c.result, ship.roster.defineAirlock(c.open, c.xmin, c.xmax, c.ymin, c.ymax, c.zmin, c.zmax));
    // A refusal must leave nothing half done: the roster stays not ready and the vessel gets no
    // attachment point.
    EXPECT_EQ(c.result == 1, ship.roster.isReady());
    EXPECT_EQ(c.result == 1 ? 1u : 0u, airlockPoints(ship.host()).size());
}

// Every ordered comparison with NaN is false, so a check that only asks whether min is greater
// than max would let it through. The table tries it once as a lower and once as an upper bound.
const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// Bounds may be equal but not reversed, which is tried on each axis in turn, and the open flag may
// be only 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Table, AirlockValidation,
    ::testing::Values(AirlockCase{1, -7, -1, -5, 3, -10, 0, 1}, AirlockCase{0, -7, -1, -5, 3, -10, 0, 1},
                      AirlockCase{1, 2, 2, 2, 2, 2, 2, 1}, // equal bounds
                      AirlockCase{1, -1, -7, -5, 3, -10, 0, 0}, AirlockCase{1, -7, -1, 3, -5, -10, 0, 0},
                      AirlockCase{1, -7, -1, -5, 3, 0, -10, 0}, AirlockCase{2, -7, -1, -5, 3, -10, 0, 0},
                      AirlockCase{-1, -7, -1, -5, 3, -10, 0, 0},
                      AirlockCase{1, NOT_A_NUMBER, -1, -5, 3, -10, 0, 0},
                      AirlockCase{1, -7, -1, -5, NOT_A_NUMBER, -10, 0, 0}),
    [](const testing::TestParamInfo<AirlockCase> &info) {
        const AirlockCase &c = info.param;
        using testsupport::numberName;
        // Every input goes into the name because GoogleTest needs unique names and many rows
        // differ in a single field. The expected result is left out, so repeating a row's inputs
        // would clash.
        return "open" + numberName(c.open) + "_x" + numberName(c.xmin) + "_" + numberName(c.xmax) + "_y" +
               numberName(c.ymin) + "_" + numberName(c.ymax) + "_z" + numberName(c.zmin) + "_" +
               numberName(c.zmax);
    });

// The values passed differ from the initial 1000, 1000 and 1, so a call that returned -1 but still
// stored its argument would be caught.
TEST_F(CrewLinkTest, PublishingBeforeTheAirlockChangesNothing)
{
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    CrewLink *link = ship.roster.link();
    EXPECT_EQ(-1, link->publishFreeSeats(3));
    EXPECT_EQ(-1, link->publishAuxValue(3));
    EXPECT_EQ(-1, link->setDeleteOnArrival(0));
    EXPECT_EQ(1000, link->freeSeats);
    EXPECT_EQ(1000, link->airlockAuxValue);
    EXPECT_EQ(1, link->deleteOnArrival);
    EXPECT_TRUE(airlockPoints(ship.host()).empty());
}

// The accepted range is 1 to 100, both ends included. A refused value returns 0, the same as a
// roster that is not ready, and keeps the old maximum.
TEST_F(CrewLinkTest, SeatMaximum)
{
    RosterShip &ship = newShip("Ship");
    EXPECT_EQ(0, ship.roster.setMaxSeats(4)); // not ready
    makeReady(ship, 8);
    EXPECT_EQ(0, ship.roster.setMaxSeats(0));
    EXPECT_EQ(0, ship.roster.setMaxSeats(101));
    EXPECT_EQ(0, ship.roster.setMaxSeats(-3));
    EXPECT_EQ(8, ship.roster.maxSeats);
    EXPECT_EQ(1, ship.roster.setMaxSeats(100));
    EXPECT_EQ(1, ship.roster.setMaxSeats(1));
    EXPECT_EQ(1, ship.roster.maxSeats);
}

// With three aboard and four seats, one is free. A maximum of 2 would publish -1 free seats, so it
// is refused and the point keeps its 1; a maximum of 3 is allowed and publishes 0.
TEST_F(CrewLinkTest, SeatsNeverBelowThePeopleAboard)
{
    RosterShip &ship = newShip("Ship");
    makeReady(ship, 4);
    ASSERT_EQ(1, ship.roster.addMember("Oren Talby", 41, 65, 74, "99M"));
    ASSERT_EQ(1, ship.roster.addMember("Milo Venner", 27, 67, 55, "99"));
    ASSERT_EQ(1, ship.roster.addMember("Ilka Dorn", 35, 70, 60, "Doc"));

    EXPECT_EQ(0, ship.roster.setMaxSeats(2));
    EXPECT_EQ(4, ship.roster.maxSeats);
    EXPECT_EQ(1.0, airlockPoints(ship.host()).at(0).rot.z);

    EXPECT_EQ(1, ship.roster.setMaxSeats(3));
    EXPECT_EQ(0.0, airlockPoints(ship.host()).at(0).rot.z);
}

// Being linked is not enough: both setters return 0 until defineAirlock has succeeded, and the
// refused placement leaves the default position in place.
TEST_F(CrewLinkTest, EvaSettingsNeedAReadyRoster)
{
    RosterShip &ship = newShip("Ship");
    ASSERT_EQ(1, ship.roster.initCrew(ship.handle()));
    EXPECT_EQ(0, ship.roster.setEvaPlacement(_V(1, 2, 3), _V(0, 1, 0)));
    EXPECT_EQ(0, ship.roster.setEvaMesh("mmu"));
    expectVector(0, 0, 3, ship.roster.evaPosition);

    ASSERT_EQ(1, ship.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0));
    EXPECT_EQ(1, ship.roster.setEvaPlacement(_V(-3.5, 0.124, -2.76), _V(0, -1.5, 0)));
    expectVector(-3.5, 0.124, -2.76, ship.roster.evaPosition);
    expectVector(0, -1.5, 0, ship.roster.evaRotation);
    EXPECT_EQ(0, ship.roster.setEvaMesh(0));
    const std::string longMesh(200, 'm');
    // A mesh name that is too long is cut to CREW_EVA_MESH_MAX characters and still reported as
    // success, so a return of 1 does not mean the whole name was kept.
    EXPECT_EQ(1, ship.roster.setEvaMesh(longMesh.c_str()));
    EXPECT_EQ(longMesh.substr(0, CREW_EVA_MESH_MAX), ship.roster.evaMesh);
}

TEST_F(CrewLinkTest, EachVesselHasItsOwnEntryAndAirlock)
{
    RosterShip &a = newShip("A");
    RosterShip &b = newShip("B");
    makeReady(a, 2);
    makeReady(b, 5);
    EXPECT_EQ(0, a.roster.linkIndex);
    EXPECT_EQ(1, b.roster.linkIndex);
    ASSERT_EQ(1, a.roster.addMember("Ilka Dorn", 35, 70, 60, "Doc"));
    // One person aboard ship A leaves 2 - 1 = 1 seat there, while ship B must still publish all 5.
    EXPECT_EQ(1.0, airlockPoints(a.host()).at(0).rot.z);
    EXPECT_EQ(5.0, airlockPoints(b.host()).at(0).rot.z);
    EXPECT_EQ(1u, airlockPoints(a.host()).size());
    EXPECT_EQ(1u, airlockPoints(b.host()).size());
}

TEST_F(CrewLinkTest, AHundredAliveThenTheNextStaysUnlinkedUntilOneGoes)
{
    sim.setCallLogging(false);
    std::vector<RosterShip *> alive;
    for (int i = 0; i < CREW_LINK_ENTRIES; i++) {
        RosterShip &ship = newShip("Ship" + std::to_string(i));
        ASSERT_EQ(1, ship.roster.initCrew(ship.handle())) << i;
        // Entries are handed out in index order, which is what lets the test later free entry 41
        // through the ship at position 41.
        EXPECT_EQ(i, ship.roster.linkIndex);
        alive.push_back(&ship);
    }

    RosterShip &late = newShip("Late");
    // A full table is an ordinary result, not a fatal one: the roster gets no link, and
    // defineAirlock and addMember then refuse with 0.
    EXPECT_EQ(CREW_LINK_TABLE_FULL, late.roster.initCrew(late.handle()));
    EXPECT_FALSE(late.roster.isReady());
    EXPECT_EQ(nullptr, late.roster.link());
    EXPECT_EQ(0, late.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0));
    EXPECT_TRUE(airlockPoints(late.host()).empty());
    EXPECT_EQ(0, late.roster.addMember("Ilka Dorn", 35, 70, 60, "Doc"));
    // The last entry still belongs to the hundredth ship.
    EXPECT_EQ(alive.back()->handle(), crewLinkTable[CREW_LINK_ENTRIES - 1].shipHandle);

    // A vessel that goes gives its entry back, and the next set-up takes it.
    alive[41]->roster.releaseLink();
    EXPECT_EQ(0, crewLinkTable[41].inUse);
    // The same roster that was turned away can be set up again; its failed attempt left nothing
    // that blocks a second one. Entry 41 is the only free one, so it must be the one taken.
    ASSERT_EQ(1, late.roster.initCrew(late.handle()));
    EXPECT_EQ(41, late.roster.linkIndex);
    ASSERT_EQ(1, late.roster.defineAirlock(1, -7, -1, -5, 3, -10, 0));
    EXPECT_EQ(1u, airlockPoints(late.host()).size());
    // The former holder of entry 41 still exists, so this shows that the reused entry points at
    // the new vessel and the airlock was not put on the old one.
    EXPECT_TRUE(airlockPoints(alive[41]->host()).empty());
}

// The role table outlives the link entries. Releasing the only entry and linking another ship at
// index 0 must not trigger a second build, so a role file added in between has no effect on row 1.
TEST_F(CrewLinkTest, TheRoleTableIsBuiltOncePerModule)
{
    RosterShip &a = newShip("A");
    ASSERT_EQ(1, a.roster.initCrew(a.handle()));
    ASSERT_STREQ("Capt", roleTable[1].code);

    addRoleFile("ummuPILOT-pilot-Capt.cfg");
    a.roster.releaseLink();
    RosterShip &b = newShip("B");
    ASSERT_EQ(1, b.roster.initCrew(b.handle())); // the counter starts again at entry 0
    EXPECT_EQ(0, b.roster.linkIndex);
    EXPECT_STREQ("ummu/ummup", roleTable[1].mesh); // not rebuilt from the new file
}

} // namespace
