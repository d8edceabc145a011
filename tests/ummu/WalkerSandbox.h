// WalkerSandbox.h: the shared fixture (a simulator folder of the test's own, a simulation in it) with
// what the walker tests need: the exchange record written or left out, walkers and airlock ships.
#ifndef TESTS_UMMU_WALKERSANDBOX_H
#define TESTS_UMMU_WALKERSANDBOX_H

#include <string>

#include "RecordBytes.h"
#include "SimTest.h"

class WalkerSandbox : public testsupport::SimTest
{
protected:
    // A record left in the built simulator folder must not reach the test's folder.
    void SetUp() override { removeRecord(); }

    // config\UMmutmp.cfg, as the crew client leaves it just before it creates a walker.
    void writeRecord(const RecordFields &fields) { writeRecordBytes(encodeRecord(fields)); }
    void writeRecordBytes(const std::string &bytes);
    void removeRecord();

    // A walker made as the crew client makes one: oapiCreateVessel with class "UMmu".
    ::Vessel *createWalker(const std::string &name, const VESSELSTATUS &status);
    // In free flight at pos with velocity vel, not turned.
    static VESSELSTATUS flightStatus(const VECTOR3 &pos, const VECTOR3 &vel = _V(0, 0, 0));

    // A ship that publishes a crew airlock point as the crew clients do: position (xmin, xmax,
    // ymin), direction (ymax, zmin, zmax), rotation (open flag, auxiliary value, free seats).
    // The ship is a vessel of the walker's class: the walker reads only the point.
    ::Vessel *createShip(const std::string &name, const VECTOR3 &pos);
    ATTACHMENTHANDLE publishAirlock(::Vessel &ship, const double box[6], double open, double freeSeats);

    // What the walker's data point ("U-Mm", the last point for a parent) holds; fails the
    // test when the walker has not got the points the crew clients rely on.
    static VECTOR3 personData(::Vessel &walker);
    static std::string meshOf(::Vessel &walker);
};

#endif // TESTS_UMMU_WALKERSANDBOX_H
