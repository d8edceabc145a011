// ClassConfigKeysTest.cpp: the generic keys of a class config, read after clbkSetClassCaps as the
// simulator reads them, over what the probe module set (empty mass 1000, size 5, one tank of 100).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ProbeTest.h"

namespace
{

// Checks how class config keys reach a vessel: each table row supplies config lines, a reader that
// flattens the affected fields into numbers, and the numbers expected. A single parameterised test
// writes the config, creates a vessel from it and runs the row's reader, so a new key needs only a
// new row. Many rows also read a field their lines must leave alone, which shows that a refused
// key changed nothing. A separate scenario test follows the focus setting through the saved lines
// and through deletions.
struct KeyCase {
    // Printed on failure and, stripped to letters and digits, used as the test's name, so two rows
    // must still differ after the stripping.
    const char *what;
    const char *lines; // of Config/Vessels/Keyed.cfg after ClassName and Module
    std::function<std::vector<double>(const ::Vessel &)> read;
    // Compared with ==, so the length, the order and the exact doubles must match what the reader
    // returns.
    std::vector<double> expected;
};

std::vector<double> vec(const VECTOR3 &v)
{
    return {v.x, v.y, v.z};
}

const std::vector<KeyCase> &keyCases()
{
    // Built on the first call, so the table is there whenever gtest asks for its size or names,
    // whatever the order of static initialisation.
    static const std::vector<KeyCase> cases = {
        {"Mass overrides the module",
         "Mass = 2500\n",
         [](const ::Vessel &v) { return std::vector<double>{v.emptyMass}; },
         {2500}},
        {"Size", "Size = 12.5\n", [](const ::Vessel &v) { return std::vector<double>{v.size}; }, {12.5}},
        {"Inertia is the PMI", "Inertia = 1 2 3\n", [](const ::Vessel &v) { return vec(v.pmi); }, {1, 2, 3}},
        {"CrossSections",
         "CrossSections = 4 5 6\n",
         [](const ::Vessel &v) { return vec(v.crossSections); },
         {4, 5, 6}},
        {"RotResistance",
         "RotResistance = 0.1 0.2 0.3\n",
         [](const ::Vessel &v) { return vec(v.rotDrag); },
         {0.1, 0.2, 0.3}},
        {"CW in SetCW's order",
         "CW = 0.1 0.2 0.3 0.4\n",
         [](const ::Vessel &v) {
             // Four different numbers, so two swapped entries would show.
             return std::vector<double>{v.cw[0], v.cw[1], v.cw[2], v.cw[3]};
         },
         {0.1, 0.2, 0.3, 0.4}},
        {"WingAspect and WingEffectiveness",
         "WingAspect = 7\nWingEffectiveness = 2.5\n",
         [](const ::Vessel &v) {
             return std::vector<double>{v.wingAspect, v.wingEffectiveness};
         },
         {7, 2.5}},
        {"CameraOffset",
         "CameraOffset = 0 1 2\n",
         [](const ::Vessel &v) { return vec(v.cameraOffset); },
         {0, 1, 2}},
        {"keys in any case",
         "mAsS = 3000\n",
         [](const ::Vessel &v) { return std::vector<double>{v.emptyMass}; },
         {3000}},
        {"the first of a name counts",
         "Mass = 2000\nMass = 3000\n",
         [](const ::Vessel &v) { return std::vector<double>{v.emptyMass}; },
         {2000}},
        {"a comment is no key",
         "; Mass = 3000\nSize = 6 ; not 7\n",
         [](const ::Vessel &v) {
             // The mass stays 1000 because its line is commented out; the size is 6 because a
             // semicolon also ends a line's value.
             return std::vector<double>{v.emptyMass, v.size};
         },
         {1000, 6}},
        {"nothing after END_PARSE",
         "Size = 6\nEND_PARSE\nMass = 3000\n",
         [](const ::Vessel &v) {
             // The size stands before the marker and applies; the mass stands after it and stays
             // 1000.
             return std::vector<double>{v.emptyMass, v.size};
         },
         {1000, 6}},
        {"a key without its numbers leaves the module's",
         "Mass = heavy\nInertia = 1 2\n",
         [](const ::Vessel &v) {
             // Two numbers where three are needed must not be applied in part: pmi.x stays 0 and
             // does not become 1.
             return std::vector<double>{v.emptyMass, v.pmi.x};
         },
         {1000, 0}},
        {"the base class first, then the class's own keys",
         "BaseClass = Base\nSize = 7\n",
         [](const ::Vessel &v) {
             // Base.cfg gives mass 4000 and size 9; the class's own 7 replaces the size, and the
             // mass is inherited.
             return std::vector<double>{v.emptyMass, v.size};
         },
         {4000, 7}},
        {"tanks after the module's, full",
         "PropellantResource1 = 300\nPropellantResource2 = 50 0.5\n",
         [](const ::Vessel &v) {
             // Two numbers per tank, maximum mass and efficiency: the module's 100 comes first,
             // then 300 with efficiency 1 since its line names none, then 50 with 0.5.
             std::vector<double> out;
             for (const host::Propellant &p : v.propellants)
                 out.insert(out.end(), {p.maxMass, p.efficiency});
             return out;
         },
         {100, 1, 300, 1, 50, 0.5}},
        {"MaxFuel only for a vessel without a tank",
         "MaxFuel = 900\n",
         [](const ::Vessel &v) {
             // The count shows that no tank was added, the 100 that the module's own was not
             // resized to 900.
             return std::vector<double>{(double)v.propellants.size(), v.propellants.at(0).maxMass};
         },
         {1, 100}},
        {"TouchdownPoints with the config's springs",
         "TouchdownPoints = 0 -2 10 -3 -2 -4 3 -2 -4\n",
         [](const ::Vessel &v) {
             // The whole first point and the x of the third (the seventh number, 3) show how nine
             // numbers split into points. The line gives no springs, so 1e6 and 1e5 must be filled
             // in.
             std::vector<double> out = vec(v.touchdownPoints[0]);
             out.insert(out.end(), {v.touchdownPoints[2].x, v.touchdownStiffness, v.touchdownDamping});
             return out;
         },
         {0, -2, 10, 3, 1e6, 1e5}},
        {"EnableFocus, EnableXPDR and XPDR",
         "EnableFocus = FALSE\nEnableXPDR = TRUE\nXPDR = 5\n",
         [](const ::Vessel &v) {
             return std::vector<double>{(double)v.focusEnabled, (double)v.transponder,
                                        (double)v.state.xpdrStep};
         },
         {0, 1, 5}},
    };
    return cases;
}

// The parameter is a row's index in keyCases(), not the row itself.
class ClassConfigKeys : public ProbeTest, public ::testing::WithParamInterface<std::size_t>
{
};

INSTANTIATE_TEST_SUITE_P(Cases, ClassConfigKeys, ::testing::Range<std::size_t>(0, keyCases().size()),
                         [](const ::testing::TestParamInfo<std::size_t> &info) {
                             // gtest takes only letters, digits and underscores in a parameter's
                             // name, so spaces, commas and apostrophes are dropped.
                             std::string name;
                             for (char c : std::string(keyCases()[info.param].what))
                                 if (isalnum((unsigned char)c)) name += c;
                             return name;
                         });

TEST_P(ClassConfigKeys, OverrideWhatTheModuleSet)
{
    const KeyCase &c = keyCases()[GetParam()];
    // Written for every row, though only the one with BaseClass refers to it. Both configs must
    // exist before createVessel looks the class up.
    folder.write("Config/Vessels/Base.cfg", "ClassName = Base\nMass = 4000\nSize = 9\n");
    folder.write("Config/Vessels/Keyed.cfg",
                 std::string("ClassName = Keyed\nModule = HostProbe\n") + c.lines);
    host::Result error;
    ::Vessel *v = sim.createVessel("K", "Keyed", std::vector<std::string>(), &error);
    // Fatal on failure, since the reader dereferences the vessel next.
    ASSERT_NE(v, nullptr) << error.message;
    EXPECT_EQ(c.read(*v), c.expected) << c.what;
}

TEST_F(ProbeTest, AVesselThatTakesNoFocusHasNoNavRadiosAndIsPassedOverByTheFocus)
{
    folder.write("Config/Vessels/Unfocused.cfg",
                 "ClassName = Unfocused\nModule = HostProbe\nEnableFocus = FALSE\n");
    loadScenario(probeScenario("P1:HostProbe\n  STATUS Orbiting Earth\n  RPOS 0 0 0\nEND\n"
                               "U:Unfocused\n  STATUS Orbiting Earth\n  RPOS 10 0 0\nEND\n"
                               "P2:HostProbe\n  STATUS Orbiting Earth\n  RPOS 50 0 0\nEND\n"));
    // Shared by both loops: it must still be false after U's lines, so that only P1's can set it.
    bool navLine = false;
    for (const std::string &l : sim.vesselLines(vessel("U")))
        navLine = navLine || l.compare(0, 7, "NAVFREQ") == 0;
    EXPECT_FALSE(navLine);
    for (const std::string &l : sim.vesselLines(vessel("P1")))
        navLine = navLine || l == "NAVFREQ 0 0";
    EXPECT_TRUE(navLine);
    sim.deleteVessel(&vessel("P1"));
    EXPECT_EQ(sim.focus(), &vessel("P2")); // U is nearer, but takes no focus
    // Only U is left now, so the focus goes to no vessel and the last message announces the end of
    // the session.
    sim.deleteVessel(&vessel("P2"));
    EXPECT_EQ(sim.focus(), nullptr);
    ASSERT_FALSE(sim.messages().empty());
    EXPECT_NE(sim.messages().back().find("session ends"), std::string::npos) << sim.messages().back();
}

} // namespace
