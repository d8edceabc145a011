// A person whose vessel a ship deleted this frame is still in the simulator's vessel list to the
// frame's end: no other ship scanning in that frame takes them aboard a second time, whether the
// ships stand together or share a name.
#include "DepartureTestSupport.h"

namespace
{

using namespace crewtest;

class SameFrame : public DepartureFixture
{
protected:
    // How many times the person is aboard the ships.
    static int aboard(const std::vector<RosterShip *> &ships, const char *name)
    {
        int n = 0;
        for (RosterShip *s : ships)
            for (int i = 0; i < s->roster.count; i++)
                if (strcmp(s->roster.members[i].name, name) == 0) n++;
        return n;
    }
};

// Two ships in one place: the walker stands in both airlocks.
TEST_F(SameFrame, AWalkerInTwoAirlocksComesAboardOneShip)
{
    RosterShip &a = readyShip("A", 4);
    RosterShip &b = readyShip("B", 4);
    walkerAt("UMmu_Bob", a, _V(-4, -1, -5));
    const std::vector<int> found = arrivalsInOneStep({&a, &b});
    EXPECT_EQ(ARRIVAL_WALKER, found[0]);
    EXPECT_EQ(ARRIVAL_NOBODY, found[1]);
    EXPECT_EQ(1, aboard({&a, &b}, "Bob"));
    EXPECT_EQ(nullptr, find("UMmu_Bob"));
    // The ship that took nobody takes the next walker as ever.
    walkerAt("UMmu_Ann", b, _V(-4, -1, -5));
    EXPECT_EQ(ARRIVAL_WALKER, arrivalsAfterScanTime(b));
    EXPECT_EQ(1, aboard({&a, &b}, "Ann"));
}

// Two ships named "Base" in one place: the carrier for "Base" stands in both airlocks.
TEST_F(SameFrame, ACarrierForTwoShipsOfOneNameComesAboardOne)
{
    RosterShip &ship = readyShip("A", 2, {ILKA});
    RosterShip &base = readyShip("Base", 4);
    RosterShip &twin = readyShip("Base", 4);
    dockShips(ship, base);
    ASSERT_EQ(DEPARTURE_TRANSFERRED, ship.roster.evaMember("Ilka Dorn"));
    ASSERT_NE(nullptr, find("UMmuTBase"));
    const std::vector<int> found = arrivalsInOneStep({&base, &twin});
    EXPECT_EQ(1, aboard({&base, &twin}, "Ilka Dorn"));
    EXPECT_EQ(1, (found[0] == ARRIVAL_TRANSFER) + (found[1] == ARRIVAL_TRANSFER));
    EXPECT_EQ(nullptr, find("UMmuTBase"));
}

// A walker the ship took is not taken again by the same ship's next pass in that frame.
TEST_F(SameFrame, AShipScanningTwiceInAFrameTakesAWalkerOnce)
{
    RosterShip &a = readyShip("A", 4);
    walkerAt("UMmu_Bob", a, _V(-4, -1, -5));
    const std::vector<int> found = arrivalsInOneStep({&a, &a});
    EXPECT_EQ(ARRIVAL_WALKER, found[0]);
    EXPECT_EQ(ARRIVAL_NOBODY, found[1]);
    EXPECT_EQ(1, aboard({&a}, "Bob"));
}

} // namespace
