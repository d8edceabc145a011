// PilotInputs.h: the pilot's controls as the host's API and the headless script give them.
//
// Throttle and attitude inputs are thruster group levels, as the simulator reports them to the
// module (the module's attitude groups may have no thrust). The simulator hands the attitude input
// to the elevator, ailerons and rudder as well, but only on the axes the vessel's aerodynamic
// control mode (AFCMODE) switches on; it starts off. Trim sets the elevator trim surfaces; brakes
// belong to the flight session.
#ifndef HOST_FLIGHT_PILOTINPUTS_H
#define HOST_FLIGHT_PILOTINPUTS_H

#include "host/HostApi.h"

class Vessel;

namespace host
{
struct ThrusterGroup;

namespace flight
{

class FlightSession;

enum AttitudeAxis { AXIS_PITCH, AXIS_BANK, AXIS_YAW };

// Main thrust level 0 to 1. False when the vessel has no main group.
HOSTAPI bool setThrottle(::Vessel &v, double level);
// -1 to 1: pitch down to up, bank left to right, yaw left to right. Sets the two opposite rotation
// groups of the axis (the one in the input's direction to |level|, the other to 0). False when the
// vessel has neither group.
HOSTAPI bool setAttitude(::Vessel &v, AttitudeAxis axis, double level);
HOSTAPI double attitudeInput(::Vessel &v, AttitudeAxis axis); // the same -1 to 1 from the group levels
// -1 to 1 on every elevator trim surface. False when the vessel has none.
HOSTAPI bool setTrim(::Vessel &v, double level);
// The aerodynamic control mode: bit 1 elevator, 2 rudder, 4 ailerons (as AFCMODE); 0 keeps the
// pilot's attitude input off the control surfaces. The module hears of a change (clbkADCtrlMode).
HOSTAPI void setAeroControlMode(::Vessel &v, int mode);
constexpr int AFC_ELEVATOR = 1, AFC_RUDDER = 2, AFC_AILERONS = 4;
// 0 to 1 on the wheels of the touchdown points.
HOSTAPI void setBrakes(FlightSession &session, ::Vessel &v, double level);

// The thruster groups of the attitude inputs (null where the vessel has none), found in one pass
// over the vessel's groups, for a step that sets and reads them several times.
struct AttitudeGroups {
    host::ThrusterGroup *positive[3], *negative[3]; // by AttitudeAxis
};
AttitudeGroups attitudeGroups(::Vessel &v);
// setAttitude on groups found already.
void setAttitude(::Vessel &v, const AttitudeGroups &groups, AttitudeAxis axis, double level);

// Moves every control surface type's level towards its target (the module's setting plus, where the
// aerodynamic control mode lets it, the pilot's input) by at most dt over its delay, and shows the
// levels in the surfaces' animations.
void moveControlSurfaces(::Vessel &v, double dt);

} // namespace flight
} // namespace host

#endif // HOST_FLIGHT_PILOTINPUTS_H
