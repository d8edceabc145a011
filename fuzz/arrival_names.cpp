// Vessel names seen by the arrival scan: each input line names a vessel of the crew add-on's class,
// a walker ("UMmu_" and a label) or a carrier ("UMmuT" and a ship's name) or anything else, made
// beside the two RUDEROs and walked into one's airlock. Checked: nobody is lost or doubled (each
// person vessel is a person: taken aboard, its vessel goes and one person more is aboard), and the
// scene saves, loads and saves the same.
#include "CrewScene.h"

#include "host/PlaybackEvent.h"

namespace
{

const size_t MOST_NAMES = 6;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::keepModulesOf({"RUDERO", "UMmu"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input((const char *)data, size);
    if (input.find('\0') != std::string::npos) return -1; // a name ends at its zero byte
    const std::vector<std::string> names = fuzz::splitLines(input);
    if (names.empty() || names.size() > MOST_NAMES) return -1;

    host::Simulation &sim = fuzz::simulation();
    fuzz::loadCrewScene(sim, false);
    for (size_t i = 0; i < names.size(); i++) {
        ::Vessel *walker = fuzz::makeWalker(sim, names[i], "PERSON 30 70 60 100 0");
        if (!walker) continue; // a name the host takes for no vessel's
        host::playbackEvent(sim, *walker, "UMMU_WALK", fuzz::CREW_SHIPS[i % 2]);
    }
    std::string problems;
    const fuzz::Census before = fuzz::censusNow(sim, problems);
    fuzz::letArrivalsIn(sim);
    const fuzz::Census after = fuzz::censusNow(sim, problems);
    fuzz::check(fuzz::headCount(before) == fuzz::headCount(after), "somebody lost or doubled",
                "before:\n" + fuzz::describe(before) + "after:\n" + fuzz::describe(after));
    fuzz::expectSaveLoadFixedPoint(sim);
    return 0;
}
