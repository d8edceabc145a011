// AirlockWalkTest.cpp: the walk event takes a walker into a ship's airlock box only while the airlock
// point says open with a free seat; the place event sets a walker beside a ship.
#include "WalkerSandbox.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "HostFrame.h"
#include "VesselAPI.h"
#include "host/PlaybackEvent.h"
#include "CaseName.h"

namespace
{

// xmin, xmax, ymin, ymax, zmin, zmax in the ship's frame [m]
const double BOX[6] = {-1.0, 1.0, 0.5, 2.5, 3.0, 5.0};

class AirlockWalk : public WalkerSandbox
{
protected:
    void SetUp() override
    {
        WalkerSandbox::SetUp();
        ship = createShip("Base", _V(100, 0, 0));
        walker = createWalker("UMmu_Bob", flightStatus(_V(130, 0, 0)));
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(walker, nullptr);
        start = walker->state.rpos;
    }

    bool walk(const std::string &shipName = "Base")
    {
        return host::playbackEvent(sim, *walker, "UMMU_WALK", shipName);
    }

    // The walker's position in the ship's frame, from the global one, as a module finds it.
    VECTOR3 walkerInShip()
    {
        VECTOR3 global, local;
        walker->iface->GetGlobalPos(global);
        ship->iface->Global2Local(global, local);
        return local;
    }
    static VECTOR3 globalVel(::Vessel &v)
    {
        VECTOR3 vel;
        oapiGetGlobalVel(&v, &vel);
        return vel;
    }

    bool insideBox()
    {
        VECTOR3 d = walkerInShip();
        return BOX[0] < d.x && d.x < BOX[1] && BOX[2] < d.y && d.y < BOX[3] && BOX[4] < d.z && d.z < BOX[5];
    }

    ::Vessel *ship = nullptr;
    ::Vessel *walker = nullptr;
    VECTOR3 start; // where the walker was made
};

struct AirlockCase {
    double open;
    double freeSeats;
    bool entered;
    const char *why; // the start of what the debug line says
};

void PrintTo(const AirlockCase &c, std::ostream *os)
{
    *os << "open " << c.open << ", free seats " << c.freeSeats;
}

class AirlockGate : public AirlockWalk, public ::testing::WithParamInterface<AirlockCase>
{
};

TEST_P(AirlockGate, EntersOnlyWhenOpenWithAFreeSeat)
{
    const AirlockCase &c = GetParam();
    publishAirlock(*ship, BOX, c.open, c.freeSeats);
    VECTOR3 before = walker->state.rpos;
    EXPECT_EQ(walk(), c.entered);
    EXPECT_EQ(insideBox(), c.entered);
    if (!c.entered) {
        EXPECT_DOUBLE_EQ(walker->state.rpos.x, before.x);
        EXPECT_DOUBLE_EQ(walker->state.rpos.y, before.y);
        EXPECT_DOUBLE_EQ(walker->state.rpos.z, before.z);
    }
    EXPECT_EQ(sim.debugString().rfind(c.why, 0), 0u) << sim.debugString();
}

INSTANTIATE_TEST_SUITE_P(
    Gate, AirlockGate,
    ::testing::Values(AirlockCase{1, 1, true, "UMmu_Bob steps into the airlock of Base"},
                      AirlockCase{1, 8, true, "UMmu_Bob steps into the airlock of Base"},
                      AirlockCase{0, 8, false, "UMmu_Bob stays outside: the airlock of Base is closed"},
                      AirlockCase{0.5, 8, false, "UMmu_Bob stays outside: the airlock of Base is closed"},
                      AirlockCase{1, 0, false, "UMmu_Bob stays outside: no free seat aboard Base"},
                      AirlockCase{1, 0.5, false, "UMmu_Bob stays outside: no free seat aboard Base"},
                      AirlockCase{1, -2, false, "UMmu_Bob stays outside: no free seat aboard Base"}),
    [](const testing::TestParamInfo<AirlockCase> &info) {
        return "open" + testsupport::numberName(info.param.open) + "_seats" +
               testsupport::numberName(info.param.freeSeats);
    });

TEST_F(AirlockWalk, ReadsTheBoxThroughTheTurnedShipsFrame)
{
    publishAirlock(*ship, BOX, 1, 3);
    // Turned a quarter about y and moving: the centre (0, 1.5, 4) lies elsewhere globally.
    ship->setRotation(_M(0, 0, 1, 0, 1, 0, -1, 0, 0));
    ship->state.rvel = _V(3, 0, -4);
    ASSERT_TRUE(walk());
    VECTOR3 d = walkerInShip();
    const double close = testsupport::POSITION_RESOLUTION;
    EXPECT_NEAR(d.x, 0.0, close);
    EXPECT_NEAR(d.y, 1.5, close);
    EXPECT_NEAR(d.z, 4.0, close);
    EXPECT_NEAR(walker->state.rpos.x, 104.0, close);
    EXPECT_NEAR(walker->state.rpos.z, 0.0, close);
    // It moves and turns with the ship, so it is still inside at the next look: the ship's velocity in
    // the simulator's frame (against the ground it differs by the ground's turn over the 4 m).
    const VECTOR3 vs = globalVel(*ship), vw = globalVel(*walker);
    EXPECT_NEAR(vw.x, vs.x, testsupport::VELOCITY_RESOLUTION);
    EXPECT_NEAR(vw.y, vs.y, testsupport::VELOCITY_RESOLUTION);
    EXPECT_NEAR(vw.z, vs.z, testsupport::VELOCITY_RESOLUTION);
    EXPECT_NEAR(walker->state.rvel.x, 3.0, 1e-3);
    EXPECT_NEAR(walker->state.rvel.z, -4.0, 1e-3);
    for (int i = 0; i < 9; i++)
        EXPECT_NEAR(walker->state.rotation.data[i], ship->state.rotation.data[i], 1e-12);
}

TEST_F(AirlockWalk, TheFirstAirlockPointDecides)
{
    ship->iface->CreateAttachment(false, _V(0, 0, 0), _V(0, 0, 1), _V(0, 1, 0), "UMmuX"); // not an airlock
    publishAirlock(*ship, BOX, 0, 3);
    const double elsewhere[6] = {10, 12, 10, 12, 10, 12};
    publishAirlock(*ship, elsewhere, 1, 3);
    EXPECT_FALSE(walk());
    EXPECT_FALSE(insideBox());
}

// The crew clients test the bounds strictly: a flat box could never take anyone in.
TEST_F(AirlockWalk, AFlatBoxHasNoRoom)
{
    const double flat[6] = {-1, 1, 0.5, 0.5, 3, 5};
    publishAirlock(*ship, flat, 1, 3);
    EXPECT_FALSE(walk());
    EXPECT_EQ(sim.debugString(), "UMmu_Bob stays outside: the airlock of Base has no room inside");
}

TEST_F(AirlockWalk, NoShipOrNoAirlockIsSaid)
{
    EXPECT_FALSE(walk("Nowhere"));
    EXPECT_EQ(sim.debugString(), "UMmu_Bob stays outside: there is no ship named Nowhere");
    EXPECT_FALSE(walk());
    EXPECT_EQ(sim.debugString(), "UMmu_Bob stays outside: Base has no airlock");
    EXPECT_FALSE(walk("UMmu_Bob"));
    EXPECT_DOUBLE_EQ(walker->state.rpos.x, start.x);
}

TEST_F(AirlockWalk, OnceTheAirlockOpensTheWalkerGoesIn)
{
    ATTACHMENTHANDLE point = publishAirlock(*ship, BOX, 0, 3);
    EXPECT_FALSE(walk());
    ship->iface->SetAttachmentParams(point, _V(BOX[0], BOX[1], BOX[2]), _V(BOX[3], BOX[4], BOX[5]),
                                     _V(1, 0, 3));
    EXPECT_TRUE(walk());
    EXPECT_TRUE(insideBox());
}

TEST_F(AirlockWalk, PlaceSetsTheWalkerAtAnOffsetInTheShipsFrame)
{
    publishAirlock(*ship, BOX, 1, 3);
    ship->setRotation(_M(0, 0, 1, 0, 1, 0, -1, 0, 0));
    // Just outside the box's upper x face, level with its centre.
    ASSERT_TRUE(host::playbackEvent(sim, *walker, "UMMU_PLACE", "Base 1.0 1.5 4"));
    VECTOR3 d = walkerInShip();
    EXPECT_NEAR(d.x, 1.0, testsupport::POSITION_RESOLUTION);
    EXPECT_NEAR(d.y, 1.5, testsupport::POSITION_RESOLUTION);
    EXPECT_NEAR(d.z, 4.0, testsupport::POSITION_RESOLUTION);
    EXPECT_FALSE(insideBox());
}

TEST_F(AirlockWalk, PlaceRefusesWhatItCannotRead)
{
    EXPECT_FALSE(host::playbackEvent(sim, *walker, "UMMU_PLACE", "Base 1 2"));
    EXPECT_FALSE(host::playbackEvent(sim, *walker, "UMMU_PLACE", "Nowhere 1 2 3"));
    EXPECT_FALSE(host::playbackEvent(sim, *walker, "UMMU_OTHER", "Base"));
    EXPECT_DOUBLE_EQ(walker->state.rpos.x, start.x);
}

} // namespace

namespace
{

// Ships set people down inside their own airlock box; whoever stayed there would be taken back in
// at the crew client's next look.
class AirlockExit : public AirlockWalk
{
protected:
    ::Vessel *createAt(const std::string &name, const VECTOR3 &shipLocal, const VECTOR3 &vel = _V(0, 0, 0))
    {
        // Where Local2Rel puts it, in the host's frame; vel against the ground.
        return createWalker(name, flightStatus(ship->state.rpos + mul(ship->state.rotation, shipLocal), vel));
    }
    VECTOR3 inShip(::Vessel &v)
    {
        VECTOR3 global, local;
        v.iface->GetGlobalPos(global);
        ship->iface->Global2Local(global, local);
        return local;
    }
    static bool inBox(const VECTOR3 &d)
    {
        return BOX[0] < d.x && d.x < BOX[1] && BOX[2] < d.y && d.y < BOX[3] && BOX[4] < d.z && d.z < BOX[5];
    }
};

TEST_F(AirlockExit, APersonLeavingWalksOutThroughTheFaceAwayFromTheShip)
{
    publishAirlock(*ship, BOX, 1, 3);
    ship->setRotation(_M(0, 0, 1, 0, 1, 0, -1, 0, 0));
    writeRecord(RecordFields());
    ::Vessel *w = createAt("UMmu_Capt-Ilka_Dorn", _V(0.2, 1.5, 4.5));
    ASSERT_NE(w, nullptr);
    VECTOR3 d = inShip(*w);
    EXPECT_NEAR(d.x, 0.2, testsupport::POSITION_RESOLUTION);
    EXPECT_NEAR(d.y, 1.5, testsupport::POSITION_RESOLUTION);
    EXPECT_NEAR(
        d.z, 5.5,
        testsupport::POSITION_RESOLUTION); // half a metre beyond zmax, the face looking away from the ship
    EXPECT_EQ(sim.debugString(), "UMmu_Capt-Ilka_Dorn steps out of the airlock of Base");
}

TEST_F(AirlockExit, AnEjectedPersonLeavesTheBoxAndKeepsItsVelocity)
{
    // A box beside the ship's left, and a person set down in it off the ship's middle.
    const double side[6] = {-7, -1, -5, 3, -10, 0};
    publishAirlock(*ship, side, 1, 3);
    RecordFields f;
    f.ejectMark = 1;
    writeRecord(f);
    const VECTOR3 setDown = ship->state.rpos + mul(ship->state.rotation, _V(-3.5, 0.124, -2.76));
    const VECTOR3 thrown = flightStatus(setDown, _V(0, 2, 0)).rvel; // in the simulator's frame
    ::Vessel *w = createAt("UMmu_Capt-Ilka_Dorn", _V(-3.5, 0.124, -2.76), _V(0, 2, 0));
    ASSERT_NE(w, nullptr);
    VECTOR3 d = inShip(*w);
    // out through xmin: 3.5 m from the centre along -x, more than along -z
    EXPECT_NEAR(d.x, -7.5, testsupport::POSITION_RESOLUTION);
    EXPECT_NEAR(d.y, 0.124, testsupport::POSITION_RESOLUTION);
    EXPECT_NEAR(d.z, -2.76, testsupport::POSITION_RESOLUTION);
    const VECTOR3 kept = globalVel(*w); // against the ground it differs by the ground's turn over 4 m
    EXPECT_NEAR(kept.x, thrown.x, testsupport::VELOCITY_RESOLUTION);
    EXPECT_NEAR(kept.y, thrown.y, testsupport::VELOCITY_RESOLUTION);
    EXPECT_NEAR(kept.z, thrown.z, testsupport::VELOCITY_RESOLUTION);
    EXPECT_NEAR(w->state.rvel.y, 2.0, 1e-3);
    EXPECT_EQ(sim.focus(), ship); // somebody thrown out is nobody the pilot goes on as
}

// Those who are in the box without having just left must stay there: a transfer carrier, set down
// in the middle of the receiving ship's airlock, and a walker of a scenario standing in it.
TEST_F(AirlockExit, OnlyAPersonJustLeftStepsOut)
{
    publishAirlock(*ship, BOX, 1, 3);
    writeRecord(RecordFields()); // written for somebody else
    ::Vessel *carrier = createAt("UMmuTBase", _V(0, 1.5, 4));
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(inBox(inShip(*carrier)));

    VECTOR3 global;
    ship->iface->Local2Rel(_V(0, 1.5, 4), global);
    char rpos[96];
    snprintf(rpos, sizeof rpos, "RPOS %.6f %.6f %.6f", global.x, global.y, global.z);
    ::Vessel *standing = sim.createVessel("UMmu_Capt-Ilka_Dorn", "UMmu", {"STATUS Orbiting Earth", rpos});
    ASSERT_NE(standing, nullptr);
    EXPECT_TRUE(inBox(inShip(*standing)));
}

TEST_F(AirlockExit, APersonLeavingOutsideEveryBoxStaysWhereSetDown)
{
    publishAirlock(*ship, BOX, 1, 3);
    writeRecord(RecordFields());
    // On a face, outside: a tenth of a micrometre beyond it, as the simulator's frame resolves a place
    // to about 1e-9 m.
    ::Vessel *w = createAt("UMmu_Capt-Ilka_Dorn", _V(1.0 + 1e-7, 1.5, 4));
    ASSERT_NE(w, nullptr);
    VECTOR3 d = inShip(*w);
    EXPECT_NEAR(d.x, 1.0 + 1e-7, testsupport::POSITION_RESOLUTION);
    EXPECT_NEAR(d.z, 4.0, testsupport::POSITION_RESOLUTION);
}

} // namespace
