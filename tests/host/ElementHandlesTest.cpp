// ElementHandlesTest.cpp: what a module relies on in the handles of its tanks, thrusters and
// attachments: one taken early still means its own element, with its own values, however many are
// made after it; a handle that is none of the vessel's (a stray address, another vessel's, a gone
// vessel's) is refused and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProbeTest.h"
#include "VesselAPI.h"

namespace
{

const int MORE = 1000; // elements of each kind made after the first handles were taken

class ElementHandlesTest : public ProbeTest
{
protected:
    void SetUp() override
    {
        ProbeTest::SetUp();
        loadScenario(probeScenario("P1:HostProbe\nEND\nP2:HostProbe\nEND\n"));
    }
};

TEST_F(ElementHandlesTest, EarlyHandlesKeepTheirOwnElementAfterAThousandMore)
{
    VESSEL *v = vessel("P1").iface;
    // The probe's own: two main thrusters in a group and two attachments.
    THRUSTER_HANDLE probeMain = v->GetThrusterHandleByIndex(0);
    ATTACHMENTHANDLE probeAttachment = v->GetAttachmentHandle(false, 0);
    PROPELLANT_HANDLE tank = v->CreatePropellantResource(80, 40);
    THRUSTER_HANDLE thruster = v->CreateThruster(_V(0, 0, -2), _V(0, 0, 1), 1000, tank);
    v->SetThrusterLevel(thruster, 0.25);
    ATTACHMENTHANDLE attachment = v->CreateAttachment(true, _V(0, 0, 3), _V(0, 0, 1), _V(0, 1, 0), "EARLY");

    std::vector<PROPELLANT_HANDLE> tanks;
    std::vector<THRUSTER_HANDLE> thrusters;
    std::vector<ATTACHMENTHANDLE> attachments;
    for (int i = 0; i < MORE; i++) {
        tanks.push_back(v->CreatePropellantResource(1000 + i, i));
        thrusters.push_back(v->CreateThruster(_V(i, 0, 0), _V(0, 0, 1), 10 + i, tanks.back()));
        v->SetThrusterLevel(thrusters.back(), (i % 100) / 100.0);
        attachments.push_back(v->CreateAttachment(false, _V(0, i, 0), _V(0, 1, 0), _V(0, 0, 1),
                                                  ("A" + std::to_string(i)).c_str()));
    }

    EXPECT_DOUBLE_EQ(v->GetPropellantMass(tank), 40);
    EXPECT_DOUBLE_EQ(v->GetPropellantMaxMass(tank), 80);
    EXPECT_DOUBLE_EQ(v->GetThrusterLevel(thruster), 0.25);
    EXPECT_STREQ(v->GetAttachmentId(probeAttachment), "PROBE-P");
    EXPECT_STREQ(v->GetAttachmentId(attachment), "EARLY");
    EXPECT_EQ(v->GetThrusterHandleByIndex(0), probeMain);
    EXPECT_EQ(v->GetThrusterHandleByIndex(2), thruster);
    EXPECT_EQ(v->GetThrusterCount(), DWORD(3 + MORE));
    // The main group made before all of them still drives the probe's two thrusters and no other.
    v->SetThrusterGroupLevel(THGROUP_MAIN, 0.75);
    EXPECT_DOUBLE_EQ(v->GetThrusterLevel(probeMain), 0.75);
    EXPECT_DOUBLE_EQ(v->GetThrusterLevel(v->GetThrusterHandleByIndex(1)), 0.75);
    EXPECT_DOUBLE_EQ(v->GetThrusterLevel(thruster), 0.25);
    for (int i = 0; i < MORE; i++) {
        SCOPED_TRACE(i);
        ASSERT_DOUBLE_EQ(v->GetPropellantMass(tanks[i]), i);
        ASSERT_DOUBLE_EQ(v->GetPropellantMaxMass(tanks[i]), 1000 + i);
        ASSERT_DOUBLE_EQ(v->GetThrusterLevel(thrusters[i]), (i % 100) / 100.0);
        ASSERT_EQ(v->GetAttachmentId(attachments[i]), "A" + std::to_string(i));
    }
}

TEST_F(ElementHandlesTest, HandlesThatAreNoneOfTheVesselsAreRefused)
{
    VESSEL *v = vessel("P1").iface;
    VESSEL *other = vessel("P2").iface;
    for (int i = 0; i < MORE; i++)
        v->CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1, v->CreatePropellantResource(10, 5));
    for (DWORD i = 0; i < v->GetThrusterCount(); i++)
        v->SetThrusterLevel(v->GetThrusterHandleByIndex(i), 0.5);
    PROPELLANT_HANDLE otherTank = other->CreatePropellantResource(10, 5);
    THRUSTER_HANDLE otherThruster = other->GetThrusterHandleByIndex(0);
    ATTACHMENTHANDLE otherAttachment = other->GetAttachmentHandle(false, 0);
    other->SetThrusterLevel(otherThruster, 0.125);
    int stray = 0;
    // An address one byte into an element: no handle the host gave out.
    char *inside = static_cast<char *>(v->GetThrusterHandleByIndex(MORE)) + 1;

    struct Case {
        const char *what;
        void *handle;
    };
    const Case cases[] = {
        {"a stray address", &stray},
        {"null", nullptr},
        {"inside a thruster", inside},
        {"another vessel's tank", otherTank},
        {"another vessel's thruster", otherThruster},
        {"another vessel's attachment", otherAttachment},
    };
    auto refused = [&](const Case &c) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(v->GetPropellantMass(c.handle), 0.0);
        EXPECT_EQ(v->GetPropellantMaxMass(c.handle), 0.0);
        EXPECT_EQ(v->GetThrusterLevel(c.handle), 0.0);
        EXPECT_STREQ(v->GetAttachmentId(c.handle), "");
        v->SetThrusterLevel(c.handle, 1);
        for (DWORD i = 0; i < v->GetThrusterCount(); i++)
            ASSERT_DOUBLE_EQ(v->GetThrusterLevel(v->GetThrusterHandleByIndex(i)), 0.5) << "thruster " << i;
    };
    for (const Case &c : cases)
        refused(c);
    EXPECT_DOUBLE_EQ(other->GetThrusterLevel(otherThruster), 0.125); // its own vessel still knows it

    // Once the other vessel is gone, a handle a module kept from it means nothing here either.
    ASSERT_TRUE(sim.deleteVessel(&vessel("P2")));
    sim.step(0.05);
    ASSERT_EQ(sim.findVessel("P2"), nullptr);
    for (int k = 3; k < 6; k++)
        refused(cases[k]);
}

} // namespace
