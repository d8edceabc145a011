// FlightSession.h: switches the host's flight model on for one simulation and holds the pilot's
// inputs that have no place in the vessel record (wheel brakes, attitude holds).
//
// Without a session the host only keeps books: vessels stay where they are, as before. While a
// FlightSession for a simulation exists, every step flies its vessels: gravity, the air, the
// module's airfoils, control surfaces, drag elements and thrusters, and the ground under the
// touchdown points.
#ifndef HOST_FLIGHT_FLIGHTSESSION_H
#define HOST_FLIGHT_FLIGHTSESSION_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/HostApi.h"

class Vessel;

namespace host
{

class Simulation;

namespace flight
{

class FlightRecorder;

// A simple autopilot for scripts: it works the attitude inputs as a pilot would, to hold a pitch
// and a bank angle.
struct AttitudeHold {
    bool pitchOn = false, bankOn = false;
    double pitch = 0, bank = 0; // targets [rad]
};

struct PilotState {
    double brakes = 0; // 0 to 1
    AttitudeHold hold;
};

class HOSTAPI FlightSession
{
public:
    explicit FlightSession(Simulation &sim);
    ~FlightSession();
    FlightSession(const FlightSession &) = delete;
    FlightSession &operator=(const FlightSession &) = delete;

    Simulation &simulation() const { return sim_; }

    // The session flying a simulation, or null.
    static FlightSession *of(const Simulation &sim);

    // The pilot's state for a vessel, kept by name so that it stays with the vessel's name.
    PilotState &pilot(const ::Vessel &vessel);
    const PilotState *findPilot(const ::Vessel &vessel) const;

    // Recorders register themselves; each sees every vessel after its step.
    void addRecorder(FlightRecorder *recorder);
    void removeRecorder(FlightRecorder *recorder);
    void afterFlight(::Vessel &vessel);

private:
    Simulation &sim_;
    std::map<std::string, PilotState> pilots_;
    // Changes with every pilot state added, and is never another session's: an answer a vessel
    // keeps for another edition is asked again.
    std::uint64_t edition_;
    std::vector<FlightRecorder *> recorders_;
};

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_FLIGHTSESSION_H
