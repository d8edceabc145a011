// WalkerSandbox.cpp: the helpers that write records and build walkers and ships in the test's folder.
#include "WalkerSandbox.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "HostFrame.h"
#include "VesselAPI.h"

namespace fs = std::filesystem;

// Opening the file truncates it, so each call replaces the whole record; an empty string leaves a
// file of zero bytes, unlike removeRecord, which leaves none.
void WalkerSandbox::writeRecordBytes(const std::string &bytes)
{
    std::ofstream(fs::path("Config") / "UMmutmp.cfg", std::ios::binary) << bytes;
}

void WalkerSandbox::removeRecord()
{
    // With an error code the removal does not throw, so SetUp can call this when no record exists.
    std::error_code ignored;
    fs::remove(fs::path("Config") / "UMmutmp.cfg", ignored);
}

::Vessel *WalkerSandbox::createWalker(const std::string &name, const VESSELSTATUS &status)
{
    OBJHANDLE h = oapiCreateVessel(name.c_str(), "UMmu", status);
    return sim.vesselFromHandle(h);
}

VESSELSTATUS WalkerSandbox::flightStatus(const VECTOR3 &pos, const VECTOR3 &vel)
{
    VESSELSTATUS s = testsupport::flyingStatusAt(pos, vel);
    s.fuel = 1;
    return s;
}

::Vessel *WalkerSandbox::createShip(const std::string &name, const VECTOR3 &pos)
{
    host::Result error;
    ::Vessel *ship = sim.createVessel(name, "UMmu", flightStatus(pos), &error);
    // This check does not end the test, so the caller can still receive null.
    EXPECT_NE(ship, nullptr) << error.message;
    return ship;
}

ATTACHMENTHANDLE WalkerSandbox::publishAirlock(::Vessel &ship, const double box[6], double open,
                                               double freeSeats)
{
    // False makes this a point for a child; the walker's own points, read in personData, are for a
    // parent.
    return ship.iface->CreateAttachment(false, _V(box[0], box[1], box[2]), _V(box[3], box[4], box[5]),
                                        _V(open, 0, freeSeats), "UMmu");
}

// The point's position carries age, pulse and weight, so the default record reads back as (35, 70,
// 74).
VECTOR3 WalkerSandbox::personData(::Vessel &walker)
{
    VESSEL *v = walker.iface;
    DWORD n = v->AttachmentCount(true);
    EXPECT_GE(n, 2u) << "a walker needs at least two points for a parent";
    // The check above lets the test go on; with no points, the unsigned n - 1 would wrap around.
    if (n < 1) return _V(-1, -1, -1);
    ATTACHMENTHANDLE last = v->GetAttachmentHandle(true, n - 1);
    EXPECT_STREQ(v->GetAttachmentId(last), "U-Mm");
    VECTOR3 pos = _V(-1, -1, -1), dir, rot;
    v->GetAttachmentParams(last, pos, dir, rot);
    return pos;
}

std::string WalkerSandbox::meshOf(::Vessel &walker)
{
    EXPECT_EQ(walker.meshes.size(), 1u);
    return walker.meshes.empty() ? std::string() : walker.meshes[0].name;
}
