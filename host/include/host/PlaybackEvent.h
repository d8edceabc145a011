// PlaybackEvent.h: handing a vessel an event of a recorded session, as the simulator does in playback.
//
// Add-ons without keys of their own (the walkers of the crew add-on) are driven this way by the
// headless program's script and by tests: the vessel's clbkPlaybackEvent gets the event's type and
// text and says whether it acted on it.
#ifndef HOST_PLAYBACKEVENT_H
#define HOST_PLAYBACKEVENT_H

#include <string>

#include "host/HostApi.h"

class Vessel;

namespace host
{

class Simulation;

// Calls the vessel's clbkPlaybackEvent at the current simulation time. False for a vessel that
// is gone or has no VESSEL2 callbacks, and whatever the vessel answered otherwise.
HOSTAPI bool playbackEvent(Simulation &sim, ::Vessel &vessel, const std::string &type,
                           const std::string &event);

} // namespace host

#endif // HOST_PLAYBACKEVENT_H
