// The add-crew dialog's answers: the input's lines are the answers to the three input boxes that key
// M opens on R1 (name, age, function), typed as they come; a refused answer cancels the box. Checked:
// at most one person comes aboard, nobody else goes, and the person added saves, loads and saves the
// same as everybody else.
#include "CrewScene.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::keepModulesOf({"RUDERO", "UMmu"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input((const char *)data, size);
    if (input.find('\0') != std::string::npos) return -1; // a typed text ends at its zero byte
    const std::vector<std::string> answers = fuzz::splitLines(input);
    if (answers.size() > 3) return -1;

    host::Simulation &sim = fuzz::simulation();
    fuzz::loadCrewScene(sim, false);
    std::string problems;
    const fuzz::Census before = fuzz::censusNow(sim, problems);
    ::Vessel &r1 = fuzz::ship(sim, "R1");
    fuzz::pressKey(sim, r1, OAPI_KEY_M);
    for (const std::string &answer : answers) {
        sim.step(0.05);
        if (!sim.inputBox()) break;
        if (!sim.answerInput(answer)) {
            sim.cancelInput();
            break;
        }
    }
    sim.step(0.05);
    sim.step(0.05);
    const fuzz::Census after = fuzz::censusNow(sim, problems);
    for (const auto &entry : before) {
        const auto now = after.find(entry.first);
        fuzz::check(now != after.end() && now->second >= entry.second, "somebody went",
                    "before:\n" + fuzz::describe(before) + "after:\n" + fuzz::describe(after));
    }
    const int added = fuzz::headCount(after) - fuzz::headCount(before);
    fuzz::check(added == 0 || added == 1, "more than one person added",
                "before:\n" + fuzz::describe(before) + "after:\n" + fuzz::describe(after));
    fuzz::expectSaveLoadFixedPoint(sim);
    return 0;
}
