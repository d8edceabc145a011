// The crew add-on warning on the host's debug line: set-up failures, and for 20 s after set-up an
// outdated or missing add-on, blinking in its last five seconds; the download address it names.
#include "CrewRoster.h"
#include "CrewAddon.h"

#include <math.h>
#include <stdio.h>

namespace
{

// The host's debug line holds this much; the texts are well below it.
const size_t DEBUG_LINE_SIZE = 256;
const double WARNING_BLINK_SECONDS = 5.0;   // the last seconds, when the text blinks
const double WARNING_CYCLE_SECONDS = 15.0;  // before that: the download text, then the short one
const double WARNING_DOWNLOAD_SHARE = 10.0; // seconds of each cycle that show the download text
const double WARNING_BLINK_ON = 0.75;       // of each second in the last five

// Module-wide: every ship of the class reads the same config.
char downloadAddress[CREW_ADDON_ADDRESS_SIZE];

} // namespace

void setAddonDownloadAddress(const char *address)
{
    int n = 0;
    while (address && address[n] && n < CREW_ADDON_ADDRESS_SIZE - 1)
        n++;
    // A cut in the middle of a multi-byte character would leave half of it on the line.
    if (address && address[n])
        while (n > 0 && ((unsigned char)address[n] & 0xC0) == 0x80)
            n--;
    for (int i = 0; i < n; i++)
        downloadAddress[i] = address[i];
    downloadAddress[n] = '\0';
}

const char *addonDownloadAddress()
{
    return downloadAddress;
}

void CrewRoster::showAddonWarning(const char *className)
{
    char *line = oapiDebugString();
    if (!line) return;
    if (!className) className = "";

    // A missing add-on first gets the timed warning with the download address; afterwards, as
    // every other failed set-up at once, the error text stays.
    if (!isReady() && !(warningEndTime > 0.0)) {
        snprintf(line, DEBUG_LINE_SIZE, "%s ERROR UMMU 2.0 not properly initialised in your code.",
                 className);
        return;
    }
    if (!(warningEndTime > 0.0)) return;

    const double now = oapiGetSysTime();
    const double remaining = warningEndTime - now;
    const float shown = (float)remaining;
    if (remaining > WARNING_BLINK_SECONDS) {
        if (fmod(now, WARNING_CYCLE_SECONDS) < WARNING_DOWNLOAD_SHARE)
            snprintf(line, DEBUG_LINE_SIZE,
                     "%s require \"Universal MMU\" ver 2.0 or higher. Download at %s (%0.0f)", className,
                     downloadAddress, shown);
        else if (versionOutdated)
            snprintf(line, DEBUG_LINE_SIZE, "Your version of UMMU is outdated (%0.0f)", shown);
        else
            snprintf(line, DEBUG_LINE_SIZE, "UMMU 2.0 will push this addon one step further. (%0.0f)", shown);
    } else {
        if (fmod(now, 1.0) < WARNING_BLINK_ON) {
            if (versionOutdated)
                snprintf(line, DEBUG_LINE_SIZE, "Your version of UMMU is outdated (%0.0f)", shown);
            else
                snprintf(line, DEBUG_LINE_SIZE, "Don't Miss Universal MMU 2.0 for Orbiter (UMMU) (%0.0f)",
                         shown);
        } else {
            line[0] = '\0';
        }
    }
    if (warningEndTime < now) {
        line[0] = '\0';
        warningEndTime = -1.0;
    }
}
