// ClassPortsTest.cpp: the docking ports a vessel has come from its class: those its module makes
// with CreateDock in clbkSetClassCaps, then its class config's, read after the module's class caps:
// DockRef/DockDir/DockRot and the BEGIN_DOCKLIST block, laid out as the simulator reads them.
#include <ostream>
#include <string>
#include <vector>

#include "CaseName.h"
#include "DockTest.h"

namespace
{

// The members stand in the order of the nine numbers on a dock list line, so {{0, 0, 5}, {0, 0,
// 1}, {0, 1, 0}} is the line "0 0 5 0 0 1 0 1 0".
struct Port {
    VECTOR3 pos, dir, rot;
};

// One class config and the ports it must lead to.
struct ClassCase {
    // Also the source of the test's name, so two cases must not share it.
    const char *what;
    const char *config;        // the lines after ClassName and Module
    size_t ports;              // how many the class has
    // Compared from port 0 on and never longer than the port count; ports after these are counted
    // only, since a blank or short line states no full place to compare with.
    std::vector<Port> leading; // the first ports' places, where the lines give them
};

// googletest finds this by the argument's namespace and shows the label in place of the struct's
// raw bytes.
void PrintTo(const ClassCase &c, std::ostream *os)
{
    *os << c.what;
}

const Port NOSE{{0, 0, 5}, {0, 0, 1}, {0, 1, 0}};
const Port TAIL{{0, 0, -5}, {0, 0, -1}, {0, 1, 0}};
// Looks along y, so its up direction is z: the two must be perpendicular.
const Port TOP{{0, 5, 0}, {0, 1, 0}, {0, 0, 1}};
// The same place as TOP, written as config keys.
const char REF[] = "DockRef = 0 5 0\nDockDir = 0 1 0\nDockRot = 0 0 1\n";

// DockTest is a googletest fixture already, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ClassPorts : public DockTest, public ::testing::WithParamInterface<ClassCase>
{
};

// Reports every differing component instead of stopping at the first; in a failure, vector 0 is
// the position, 1 the direction and 2 the rotation.
void expectPort(const host::Dock &d, const Port &p, size_t i)
{
    const VECTOR3 got[3] = {d.pos, d.dir, d.rot}, want[3] = {p.pos, p.dir, p.rot};
    for (int k = 0; k < 3; k++) {
        EXPECT_DOUBLE_EQ(got[k].x, want[k].x) << "port " << i << " vector " << k;
        EXPECT_DOUBLE_EQ(got[k].y, want[k].y) << "port " << i << " vector " << k;
        EXPECT_DOUBLE_EQ(got[k].z, want[k].z) << "port " << i << " vector " << k;
    }
}

TEST_P(ClassPorts, TheClassConfigGivesThePorts)
{
    // The config has to be written before the load, which makes the vessel from it.
    addProbeClass("Probe", GetParam().config);
    loadScenario(scenario({ship("P", "Probe")}));
    ::Vessel &p = vessel("P");
    // Stops the test on a wrong count, as the loop below indexes the ports without checking.
    ASSERT_EQ(p.iface->DockCount(), GetParam().ports);
    // Ports count from 0, so the index equal to the count is the first without a handle; with no
    // ports that is port 0 itself.
    EXPECT_EQ(p.iface->GetDockHandle((UINT)GetParam().ports), nullptr);
    for (size_t i = 0; i < GetParam().leading.size(); i++)
        expectPort(p.docks[i], GetParam().leading[i], i);
    // Short or unreadable lines pass without a message too.
    EXPECT_TRUE(sim.messages().empty());
}

// The counts follow from the order module, Dock keys, list, wherever the lines stand in the file.
// The Dock keys set port 0 and make it only if the module made none: with a list of two they give
// 1 + 2 = 3 ports, but with two module ports the count stays 2 and NOSE becomes TOP. An indented
// end tag does not close the list: nose, tag line and tail make 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassPorts,
    ::testing::Values(
        ClassCase{"no dock keys", "Size = 5\n", 0, {}},
        ClassCase{"one list line", "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\nEND_DOCKLIST\n", 1, {NOSE}},
        ClassCase{
            "lines in order, comments and an IDS step",
            "BEGIN_DOCKLIST ; ports\n0 0 5 0 0 1 0 1 0 ; nose\n0 0 -5 0 0 -1 0 1 0 12\nEND_DOCKLIST ; end\n",
            2,
            {NOSE, TAIL}},
        ClassCase{"tags in any case", "begin_docklist\n0 0 5 0 0 1 0 1 0\nend_docklist\n", 1, {NOSE}},
        ClassCase{"a begin tag off column 1", " BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\nEND_DOCKLIST\n", 0, {}},
        ClassCase{"an end tag off column 1 is a port line",
                  "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\n  END_DOCKLIST\n0 0 -5 0 0 -1 0 1 0\nEND_DOCKLIST\n",
                  3,
                  {NOSE}},
        ClassCase{"a list without its end runs to the end of the file",
                  "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\n0 0 -5 0 0 -1 0 1 0",
                  2,
                  {NOSE, TAIL}},
        ClassCase{"only the first list counts",
                  "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\nEND_DOCKLIST\nBEGIN_DOCKLIST\n0 0 -5 0 0 -1 0 1 0\n"
                  "END_DOCKLIST\n",
                  1,
                  {NOSE}},
        ClassCase{"blank, comment and short lines are ports too",
                  "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\n\n; a comment\n0 0 5\nEND_DOCKLIST\n",
                  4,
                  {NOSE}},
        ClassCase{"a list after END_PARSE",
                  "END_PARSE\nBEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\nEND_DOCKLIST\n",
                  1,
                  {NOSE}},
        ClassCase{"DockRef, DockDir and DockRot make port 0", REF, 1, {TOP}},
        ClassCase{"dock keys in any case and indented",
                  "  dockref = 0 5 0\n  dockdir = 0 1 0\n  dockrot = 0 0 1\n",
                  1,
                  {TOP}},
        ClassCase{"DockRef without DockRot", "DockRef = 0 5 0\nDockDir = 0 1 0\n", 0, {}},
        ClassCase{
            "DockRef with a word for a number", "DockRef = 0 5 x\nDockDir = 0 1 0\nDockRot = 0 0 1\n", 0, {}},
        ClassCase{"dock keys after END_PARSE",
                  "END_PARSE\nDockRef = 0 5 0\nDockDir = 0 1 0\nDockRot = 0 0 1\n",
                  0,
                  {}},
        ClassCase{"DockRef before the list's ports",
                  "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\n0 0 -5 0 0 -1 0 1 0\nEND_DOCKLIST\n"
                  "DockRef = 0 5 0\nDockDir = 0 1 0\nDockRot = 0 0 1\n",
                  3,
                  {TOP, NOSE, TAIL}},
        // The probe module makes a port for each nine numbers of ProbePorts.
        ClassCase{"the module's ports in the order it makes them",
                  "ProbePorts = 0 5 0 0 1 0 0 0 1  0 0 5 0 0 1 0 1 0\n",
                  2,
                  {TOP, NOSE}},
        ClassCase{"the module's ports before the list's",
                  "BEGIN_DOCKLIST\n0 0 5 0 0 1 0 1 0\n0 0 -5 0 0 -1 0 1 0\nEND_DOCKLIST\n"
                  "ProbePorts = 0 5 0 0 1 0 0 0 1\n",
                  3,
                  {TOP, NOSE, TAIL}},
        ClassCase{"DockRef moves the module's first port",
                  "ProbePorts = 0 0 5 0 0 1 0 1 0  0 0 -5 0 0 -1 0 1 0\n"
                  "DockRef = 0 5 0\nDockDir = 0 1 0\nDockRot = 0 0 1\n",
                  2,
                  {TOP, TAIL}}),
    [](const testing::TestParamInfo<ClassCase> &info) { return testsupport::caseName(info.param.what); });

// The RUDERO's one port is in its class config: at the nose, looking forward, up along y.
TEST_F(DockTest, TheRuderoHasItsNosePortFromItsClass)
{
    // The block has no DOCKINFO line, so the port found below can only come from the class.
    loadScenario(scenario({"Rudero-1:RUDERO\n  STATUS Landed Earth\n  POS 0 0\n  HEADING 0\nEND\n"}));
    ::Vessel &r = vessel("Rudero-1");
    // Must hold before docks[0] is read.
    ASSERT_EQ(r.iface->DockCount(), 1u);
    EXPECT_EQ(r.iface->GetDockHandle(1), nullptr);
    // In metres from the vessel's origin: 0.23 below it and 11 ahead.
    expectPort(r.docks[0], Port{{0, -0.23, 11}, {0, 0, 1}, {0, 1, 0}}, 0);
    // The port exists but has no mate.
    EXPECT_EQ(dockedAt("Rudero-1", 0), "(none)");
    EXPECT_TRUE(dockLines("Rudero-1").empty()); // a free port writes nothing
}

} // namespace
