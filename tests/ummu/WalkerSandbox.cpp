// WalkerSandbox.cpp: the per-test simulator folder and the helpers that build walkers and ships in it.
#include "WalkerSandbox.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "VesselAPI.h"

namespace fs = std::filesystem;

namespace
{

// The test program lives in sim/, beside the built modules and data.
fs::path builtSimFolder()
{
    return fs::current_path();
}

std::string testName()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char &c : name)
        if (c == '/') c = '_';
    return name;
}

} // namespace

void WalkerSandbox::SetUp()
{
    fs::path from = builtSimFolder();
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    fs::path dir = fs::temp_directory_path() / ("rudero-ummu-" + testName() + "-" + std::to_string(stamp));
    fs::create_directories(dir / "Modules");
    fs::create_directories(dir / "Config" / "Vessels");
    fs::copy_file(from / "Modules" / "UMmu.dll", dir / "Modules" / "UMmu.dll");
    fs::copy_file(from / "Config" / "Vessels" / "UMmu.cfg", dir / "Config" / "Vessels" / "UMmu.cfg");
    folder_ = dir.string();
    previous_ = fs::current_path().string();
    fs::current_path(dir);
    sim.reset(new host::Simulation("."));
    sim->makeCurrent();
}

void WalkerSandbox::TearDown()
{
    sim.reset(); // unloads the module before its file goes
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(folder_, ignored);
}

void WalkerSandbox::writeRecordBytes(const std::string &bytes)
{
    std::ofstream(fs::path("Config") / "UMmutmp.cfg", std::ios::binary) << bytes;
}

void WalkerSandbox::removeRecord()
{
    std::error_code ignored;
    fs::remove(fs::path("Config") / "UMmutmp.cfg", ignored);
}

::Vessel *WalkerSandbox::createWalker(const std::string &name, const VESSELSTATUS &status)
{
    OBJHANDLE h = oapiCreateVessel(name.c_str(), "UMmu", status);
    return sim->vesselFromHandle(h);
}

VESSELSTATUS WalkerSandbox::flightStatus(const VECTOR3 &pos, const VECTOR3 &vel)
{
    VESSELSTATUS s;
    std::memset(&s, 0, sizeof s);
    s.rpos = pos;
    s.rvel = vel;
    s.fuel = 1;
    s.status = 0;
    return s;
}

::Vessel *WalkerSandbox::createShip(const std::string &name, const VECTOR3 &pos)
{
    host::Result error;
    ::Vessel *ship = sim->createVessel(name, "UMmu", flightStatus(pos), &error);
    EXPECT_NE(ship, nullptr) << error.message;
    return ship;
}

ATTACHMENTHANDLE WalkerSandbox::publishAirlock(::Vessel &ship, const double box[6], double open,
                                               double freeSeats)
{
    return ship.iface->CreateAttachment(false, _V(box[0], box[1], box[2]), _V(box[3], box[4], box[5]),
                                        _V(open, 0, freeSeats), "UMmu");
}

VECTOR3 WalkerSandbox::personData(::Vessel &walker)
{
    VESSEL *v = walker.iface;
    DWORD n = v->AttachmentCount(true);
    EXPECT_GE(n, 2u) << "a walker needs at least two points for a parent";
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
