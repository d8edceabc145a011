// The exchange record files: the transfer record a docked ship reads when a carrier comes for it
// ("config\UMmutmpT.cfg"), and the crew add-on's record a walker is made from ("config\UMmutmp.cfg").
// Input: one byte n, then n bytes for the transfer record (n = 0: the file is gone), the rest for
// the add-on's record. R2 transfers its person to R1, the transfer record is replaced by the input's
// before R1 looks; a walker is made from the add-on's record and walks into R1. Checked: nobody is
// lost or doubled (the head count stays, a carrier that R1 takes leaves a person aboard), and the
// scene saves, loads and saves the same.
#include "CrewScene.h"

#include <algorithm>

#include "host/PlaybackEvent.h"

namespace
{

void writeOrRemove(const char *path, const std::string &bytes, bool present)
{
    if (present)
        fuzz::folder().write(path, bytes);
    else
        fuzz::folder().remove(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::keepModulesOf({"RUDERO", "UMmu"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) return -1;
    const size_t transferLength = std::min<size_t>(data[0], size - 1);
    const std::string transfer((const char *)data + 1, transferLength);
    const std::string addonRecord((const char *)data + 1 + transferLength, size - 1 - transferLength);

    host::Simulation &sim = fuzz::simulation();
    fuzz::loadCrewScene(sim);
    std::string problems;
    const int people = fuzz::headCount(fuzz::censusNow(sim, problems));

    fuzz::pressKey(sim, fuzz::ship(sim, "R2"), OAPI_KEY_E); // Cy Dow over to R1
    fuzz::check(sim.findVessel("UMmuTR1") != nullptr, "the transfer made no carrier");
    writeOrRemove("Config/UMmutmpT.cfg", transfer, transferLength > 0);
    writeOrRemove("Config/UMmutmp.cfg", addonRecord, !addonRecord.empty());
    ::Vessel *walker = fuzz::makeWalker(sim, "UMmu_Pax-Bo_Carr", "");
    fuzz::check(walker != nullptr, "no walker made");
    host::playbackEvent(sim, *walker, "UMMU_WALK", "R1");
    fuzz::letArrivalsIn(sim);

    problems.clear();
    const fuzz::Census now = fuzz::censusNow(sim, problems);
    fuzz::check(fuzz::headCount(now) == people + 1, "somebody lost or doubled",
                std::to_string(people) + " aboard and a walker before, now:\n" + fuzz::describe(now) +
                    problems);
    fuzz::expectSaveLoadFixedPoint(sim);
    return 0;
}
