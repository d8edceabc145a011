// ConstructorExportsTest.cpp: the SDK's constructors as orbiter.exe exports them. A Microsoft-built
// module may use the `this` a constructor returns, which GCC's constructors do not return: each
// export must return it, and take its arguments where a Microsoft caller puts them.
#include <gtest/gtest.h>

#include "Orbitersdk.h"

namespace
{

typedef void *(__attribute__((thiscall)) * MsConstructor)(void *self, OBJHANDLE hVessel, int fmodel);

MsConstructor exported(HMODULE exe, const char *name)
{
    return (MsConstructor)(void (*)(void))GetProcAddress(exe, name);
}

TEST(ConstructorExports, ReturnThisAndTakeTheirArguments)
{
    HMODULE exe = LoadLibraryA("orbiter.exe");
    ASSERT_NE(exe, nullptr);
    // A handle the host never gave out leaves the interface inert: nothing else changes.
    alignas(VESSEL2) unsigned char vessel[sizeof(VESSEL)], vessel2[sizeof(VESSEL2)];

    MsConstructor constructVessel = exported(exe, "??0VESSEL@@QAE@PAXH@Z");
    ASSERT_NE(constructVessel, nullptr);
    EXPECT_EQ(constructVessel(vessel, nullptr, 2), vessel);
    EXPECT_EQ(reinterpret_cast<VESSEL *>(vessel)->GetFlightModel(), 2);

    MsConstructor constructVessel2 = exported(exe, "??0VESSEL2@@QAE@PAXH@Z");
    ASSERT_NE(constructVessel2, nullptr);
    EXPECT_EQ(constructVessel2(vessel2, nullptr, 3), vessel2);
    VESSEL2 *v2 = reinterpret_cast<VESSEL2 *>(vessel2);
    EXPECT_EQ(v2->GetFlightModel(), 3);
    EXPECT_FALSE(v2->clbkLoadVC(0)); // its virtual table is VESSEL2's
    FreeLibrary(exe);
}

} // namespace
