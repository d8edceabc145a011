// The host's scenario file reader: the input is a whole scenario file, with RUDEROs and walkers in
// its ships. Checked, for every file the host loads: the saved scenario loads again, saving it again
// gives the same text (a fixed point), and the same people are aboard and outside after each load.
#include "FuzzSim.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::keepModulesOf({"RUDERO", "UMmu"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input((const char *)data, size);
    host::Simulation &sim = fuzz::simulation();
    fuzz::folder().remove("Config/UMmutmp.cfg");
    fuzz::folder().remove("Config/UMmutmpT.cfg");
    host::Result loaded = sim.loadScenarioText(input, "Scenarios\\Fuzz.scn");
    if (!loaded.ok) return 0;

    std::string problems;
    const std::string first = sim.scenarioText();
    const fuzz::Census firstPeople = fuzz::census(first, fuzz::readFile("Config/UMmutmpT.cfg"), problems);
    host::Result again = sim.loadScenarioText(first, "Scenarios\\Fuzz.scn");
    fuzz::check(again.ok, "the saved scenario does not load again", again.message + "\n" + first);
    const std::string second = sim.scenarioText();
    const fuzz::Census secondPeople = fuzz::census(second, fuzz::readFile("Config/UMmutmpT.cfg"), problems);
    // The simulator writes a level that prints as zero and reads it back as none: the first save may
    // lose such a line, and from then on saving changes nothing.
    host::Result third = sim.loadScenarioText(second, "Scenarios\\Fuzz.scn");
    fuzz::check(third.ok, "the second save does not load again", third.message + "\n" + second);
    const std::string thirdSave = sim.scenarioText();
    fuzz::check(fuzz::sameSave(second, thirdSave), "saving is not a fixed point",
                "second save:\n" + second + "third save:\n" + thirdSave);
    fuzz::check(firstPeople == secondPeople, "people changed from one load to the next",
                "first:\n" + fuzz::describe(firstPeople) + "second:\n" + fuzz::describe(secondPeople));
    return 0;
}
