// The vessel's scenario block: the input is the lines of a RUDERO's block in a scenario the host
// loads. Every line key the vessel or its roster reads (GEAR, CANOPY1, CANOPY2, UMMUCREW), with the
// host's own lines around them. Checked: the saved scenario loads again, saving it again gives the
// same text (a fixed point), the same people are aboard after each load (the ship's free seats
// too), and no crew line vanishes or doubles: every one comes back as one crew line, a person taken
// aboard or a line kept as read. (Lines nobody reads go to the host's parser, which drops what it
// does not know, as the simulator does.)
#include "CrewScene.h"

namespace
{

const char SHIP_NAME[] = "R1";

bool isCrewLine(const std::string &upperLine)
{
    if (upperLine.compare(0, 8, "UMMUCREW") != 0) return false;
    // A value of blanks and control characters holds nobody.
    for (size_t i = 8; i < upperLine.size(); i++) {
        const unsigned char c = (unsigned char)upperLine[i];
        if (c > ' ' && c != 0x7F) return true;
    }
    return false;
}

// The ship's block as the saved scenario holds it.
std::vector<std::string> blockOf(const std::string &scenario)
{
    std::vector<std::string> block;
    bool inside = false;
    for (const std::string &line : fuzz::splitLines(scenario)) {
        const std::string t = fuzz::trimmed(line);
        if (t == std::string(SHIP_NAME) + ":RUDERO")
            inside = true;
        else if (inside && t == "END")
            break;
        else if (inside)
            block.push_back(t);
    }
    return block;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::keepModulesOf({"RUDERO", "UMmu"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input((const char *)data, size);
    // A scenario file is text: a zero byte ends what a module sees of a line.
    if (input.find('\0') != std::string::npos) return -1;
    std::vector<std::string> block;
    for (const std::string &line : fuzz::splitLines(input)) {
        const std::string t = fuzz::trimmed(line);
        // Lines that end the block or the ships section belong to the file's layout, not to the block.
        if (t == "END" || t.compare(0, 4, "END_") == 0 || t.compare(0, 6, "BEGIN_") == 0) return -1;
        block.push_back(line);
    }
    host::Simulation &sim = fuzz::simulation();
    const std::string scenario =
        "BEGIN_SHIPS\n" + std::string(SHIP_NAME) + ":RUDERO\n" + fuzz::joinLines(block) + "END\nEND_SHIPS\n";
    host::Result loaded = sim.loadScenarioText(scenario, "Scenarios\\Fuzz.scn");
    if (!loaded.ok) return 0; // the host refused the file: nothing of the vessel ran

    std::string problems;
    const std::string seatsFirst = fuzz::seatsOfShips(sim);
    const std::string first = sim.scenarioText();
    const fuzz::Census firstPeople = fuzz::census(first, "", problems);
    host::Result again = sim.loadScenarioText(first, "Scenarios\\Fuzz.scn");
    fuzz::check(again.ok, "the saved scenario does not load again", again.message + "\n" + first);
    const std::string second = sim.scenarioText();
    const std::string seatsSecond = fuzz::seatsOfShips(sim);
    const fuzz::Census secondPeople = fuzz::census(second, "", problems);
    fuzz::check(problems.empty(), "people in odd places", problems);
    // The simulator writes a level that prints as zero and reads it back as none: the first save may
    // lose such a line, and from then on saving changes nothing.
    host::Result third = sim.loadScenarioText(second, "Scenarios\\Fuzz.scn");
    fuzz::check(third.ok, "the second save does not load again", third.message + "\n" + second);
    const std::string thirdSave = sim.scenarioText();
    fuzz::check(fuzz::sameSave(second, thirdSave), "saving is not a fixed point",
                "second save:\n" + second + "third save:\n" + thirdSave);
    fuzz::check(seatsFirst == seatsSecond, "the ship holds other people after a save and a load",
                "free seats after the first load:\n" + seatsFirst + "after the second:\n" + seatsSecond +
                    first);
    fuzz::check(firstPeople == secondPeople, "people changed from one load to the next",
                "first:\n" + fuzz::describe(firstPeople) + "second:\n" + fuzz::describe(secondPeople));

    // Nothing the block held is lost on the way.
    const std::vector<std::string> saved = blockOf(first);
    size_t crewIn = 0, crewOut = 0, read = 0;
    for (const std::string &line : block) {
        const std::string t = fuzz::trimmed(line), upper = fuzz::upperCase(t);
        if (t.empty() || t[0] == ';') continue;
        read++;
        if (isCrewLine(upper)) crewIn++;
    }
    for (const std::string &s : saved)
        if (isCrewLine(fuzz::upperCase(s))) crewOut++;
    // An empty block leaves the people the vessel puts aboard at creation.
    if (read == 0) return 0;
    fuzz::check(crewIn == crewOut, "crew lines lost or doubled",
                std::to_string(crewIn) + " in, " + std::to_string(crewOut) + " saved:\n" + first);
    return 0;
}
