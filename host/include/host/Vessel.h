// Vessel.h: the host's own record of one vessel: everything a module defined and the state the host keeps.
//
// VESSEL holds a pointer to this record; OBJHANDLE is its address. Elements a module gets handles to
// (thrusters, groups, propellants, ...) live in deques, so their addresses stay fixed as more are added.
#ifndef HOST_VESSEL_H
#define HOST_VESSEL_H

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "host/CallLog.h"
#include "host/HostApi.h"

class VESSEL;
class VESSEL2;
class Vessel;

namespace host
{

class Simulation;
struct Module;
struct LoadStatus;
namespace flight
{
struct PilotState;
}

struct Airfoil {
    AIRFOIL_ORIENTATION orientation;
    VECTOR3 ref;
    AirfoilCoeffFuncEx coeffFunc;
    void *context;
    double c, S, A;
};

struct ControlSurface {
    AIRCTRL_TYPE type;
    double area, dCl;
    VECTOR3 ref;
    int axis;
    UINT anim;
};

// The simulator keeps one level per control surface type, shared by every surface of the type: it
// follows its target (the module's setting plus the pilot's input) by one full travel a second.
struct SurfaceLevel {
    double level = 0;
    double permanent = 0; // as the module set it
    double transient = 0; // the pilot's input; it counts where the aerodynamic control mode lets it
};
constexpr int SURFACE_TYPES = AIRCTRL_RUDDERTRIM + 1;

// The accelerations the flight model found at the end of a vessel's last step and the state they
// belong to: the simulator starts the next step's integration from them.
struct StepEndAcceleration {
    bool valid = false;
    VECTOR3 pos, vel;
    VECTOR3 linear, angular;
};

// The module owns the drag value; the host reads it through the pointer every step.
struct DragElement {
    const double *drag;
    double factor;
    VECTOR3 ref;
};

struct MeshEntry {
    MESHHANDLE handle; // null when added by name
    std::string name;  // the mesh's name, also for meshes added by handle
    bool hasOffset;
    VECTOR3 offset;
    WORD visibility;
};

struct Propellant {
    double maxMass, mass, efficiency;
};

struct Thruster {
    VECTOR3 pos, dir;
    double maxThrust;
    Propellant *propellant;
    double isp0, ispRef, pRef;
    double level;
};

struct ThrusterGroup {
    THGROUP_TYPE type;
    std::vector<Thruster *> thrusters; // a copy of the module's array
};

struct Exhaust {
    Thruster *thruster;
    double lscale, wscale;
    SURFHANDLE tex;
};

struct ExhaustStream {
    Thruster *thruster;
    bool hasPos;
    VECTOR3 pos;
    bool hasSpec;
    PARTICLESTREAMSPEC spec; // a copy: the module may reuse its structure
};

struct AnimationComponent {
    UINT anim;
    double state0, state1;
    MGROUP_TRANSFORM *transform; // kept by reference: the module keeps it alive
    AnimationComponent *parent;
};

struct Animation {
    double initialState;
    double state;
    std::vector<AnimationComponent *> components;
};

struct Attachment {
    bool toParent;
    VECTOR3 pos, dir, rot;
    std::string id;
    bool loose;
    ::Vessel *attached;
};

struct Dock {
    VECTOR3 pos, dir, rot;
    ::Vessel *docked;
    // The mate's port of this pair: two ships may be docked at more than one pair of ports.
    UINT matePort = 0;
};

struct CockpitDirection {
    double polar, azimuth;
    bool transition;
};

struct VcMfd {
    int mfd;
    VCMFDSPEC spec;
};

// Where on the body a vessel is and where its nose points [rad].
struct Place {
    double longitude, latitude, heading;
};

// Where and how a vessel is: landed on a body or in free flight. The host keeps simple
// Cartesian globals: a vessel's global position is its rpos in one fixed frame.
struct VesselState {
    bool landed = true;
    std::string body = "Earth";
    VECTOR3 rpos = {{0, 0, 0}};
    VECTOR3 rvel = {{0, 0, 0}};
    // Euler angles [rad] as set; once the attitude is set as a matrix they are worked out from it
    // when asked (eulerAngles), which only a save and GetStatus do, not every step.
    VECTOR3 arot = {{0, 0, 0}};
    bool arotFromRotation = false;
    VECTOR3 vrot = {{0, 0, 0}}; // angular velocity [rad/s]
    MATRIX3 rotation = {{1, 0, 0, 0, 1, 0, 0, 0, 1}};
    // The place [rad] as set; after a flying step it is worked out when asked (place) from the
    // position and nose direction that step kept, which only landing, a save and GetStatus do.
    double longitude = 0, latitude = 0, heading = 0;
    bool placeFromFlight = false;
    VECTOR3 flightPos = {{0, 0, 0}}, flightNose = {{0, 0, 1}}; // global, as the step left them
    double altitude = 0;                                       // landed: height of the centre of gravity [m]
    double groundContactTime = 0; // [s] in ground contact without thrust, towards counting as landed
    // The attitude thrusters' mode (RCSMODE: 0 off, 1 rotation, 2 translation) and the aerodynamic
    // control mode (AFCMODE bits: 1 elevator, 2 rudder, 4 ailerons), as the simulator starts them.
    int rcsMode = 1;
    int afcMode = 0;
    // The radios the simulator gives a vessel: two nav receivers (NAVFREQ: their frequency steps)
    // and the transponder's step (XPDR), written once the module enables it.
    int navFreq[2] = {0, 0};
    int xpdrStep = 0;
    bool flightData = false; // FLIGHTDATA: the flight recorder runs

    VECTOR3 eulerAngles() const; // [rad]
    HOSTAPI Place place() const; // the program and tests read it too
    void setPlace(const Place &p);
    // The place of a vessel that has flown to pos with its nose along nose (global).
    void placeAfterFlight(const VECTOR3 &pos, const VECTOR3 &nose);
};

// The index of the element at p, or -1 when p is none of the list's: a stray handle or another
// vessel's. A module's handle is the element's address, so only an address compare can tell.
template <typename T> int indexOf(const std::deque<T> &items, const void *p)
{
    if (!p) return -1;
    int i = 0;
    for (const T &e : items) {
        if (&e == p) return i;
        i++;
    }
    return -1;
}

} // namespace host

// The simulator's record of one vessel.
class HOSTAPI Vessel
{
public:
    Vessel(host::Simulation &sim, const std::string &name, const std::string &className);
    Vessel(const Vessel &) = delete;
    Vessel &operator=(const Vessel &) = delete;

    host::Simulation &sim;
    std::string name;
    std::string className;
    host::Module *module = nullptr;
    VESSEL *iface = nullptr;      // what the module's ovcInit returned
    VESSEL2 *callbacks = nullptr; // the same object seen as VESSEL2; null for a plain VESSEL
    int flightModel = 1;
    bool deleted = false;                // marked for deletion: leaves the list at the end of the frame
    bool refusesDeletion = false;        // oapiDeleteVessel fails for it (a test's fault)
    host::LoadStatus *loading = nullptr; // while the scenario block is read
    // The flying session's last lookup of this vessel's pilot state, good while the session's
    // edition is the one noted (FlightSession.cpp): the step asks it of every vessel every step.
    mutable std::uint64_t pilotEdition = 0;
    mutable const host::flight::PilotState *pilotFound = nullptr;

    // Class capabilities, as the setters left them
    double size = 0;
    double emptyMass = 0;
    double cw[4] = {0, 0, 0, 0}; // z pos, z neg, x, y
    double wingAspect = 0;
    double wingEffectiveness = 0;
    VECTOR3 crossSections = {{0, 0, 0}};
    VECTOR3 rotDrag = {{0, 0, 0}};
    double pitchMomentScale = 0;
    bool pitchMomentScaleSet = false;
    double bankMomentScale = 0;
    bool bankMomentScaleSet = false;
    VECTOR3 pmi = {{0, 0, 0}};
    double trimScale = 0;
    VECTOR3 cameraOffset = {{0, 0, 0}};
    VECTOR3 cameraDefaultDirection = {{0, 0, 1}};
    VECTOR3 cameraShiftRange[3] = {{{0, 0, 0}}, {{0, 0, 0}}, {{0, 0, 0}}}; // forward, left, right
    // Until its module or class config sets them, the simulator gives every vessel the same three
    // points, 2 m under the centre of gravity, whatever its size: nose 10 m ahead, mains 5 m behind.
    VECTOR3 touchdownPoints[3] = {{{0, -2, 10}}, {{-3, -2, -5}}, {{3, -2, -5}}};
    bool touchdownPointsSet = false;
    // How the ground holds each touchdown point, as the last SetTouchdownPoints left it.
    double touchdownStiffness = 1e6; // [N/m]
    double touchdownDamping = 1e5;   // [N s/m]
    double frictionLateral = 0.5, frictionLongitudinal = 0.1;
    bool touchdownMoved =
        false; // SetTouchdownPoints since start-up or the last step: it frees a landed vessel
    bool transponder = false;
    bool focusEnabled = true; // may take the focus (the class config's EnableFocus)
    int navRadios = 0;        // nav receivers: the simulator gives a vessel that takes the focus two

    std::deque<host::Airfoil> airfoils;
    std::deque<host::ControlSurface> controlSurfaces;
    host::SurfaceLevel surfaceLevels[host::SURFACE_TYPES];
    host::StepEndAcceleration stepEnd;
    std::deque<host::DragElement> dragElements;
    std::vector<BEACONLIGHTSPEC *> beacons; // the module's structures, read where they are
    std::deque<host::MeshEntry> meshes;
    std::deque<host::Propellant> propellants;
    std::deque<host::Thruster> thrusters;
    std::deque<host::ThrusterGroup> thrusterGroups;
    std::deque<host::Exhaust> exhausts;
    std::deque<host::ExhaustStream> exhaustStreams;
    std::deque<host::Animation> animations;
    std::deque<host::AnimationComponent> animationComponents;
    std::deque<host::Attachment> attachments;
    std::deque<host::Dock> docks;

    host::VesselState state;

    // Cockpit registrations
    bool vcNeighboursSet = false;
    int vcNeighbours[4] = {0, 0, 0, 0}; // left, right, top, bottom
    std::vector<host::VcMfd> vcMfds;
    std::vector<host::CockpitDirection> cockpitDirections; // every oapiCameraSetCockpitDir, in order
    int standardHudDraws = 0;                              // how often the base clbkDrawHUD ran

    // Every call the module made on this vessel, in order
    std::vector<host::CallRecord> calls;

    // Lines of the vessel's scenario block the default parser did not know
    std::vector<std::string> ignoredLines;

    // Lookups that tests and the host use
    host::ThrusterGroup *group(THGROUP_TYPE type);
    int thrusterIndex(const void *th) const;
    int propellantIndex(const void *ph) const;
    int animationComponentIndex(const void *ac) const;
    bool ownsThruster(const void *th) const { return thrusterIndex(th) >= 0; }
    bool ownsPropellant(const void *ph) const { return propellantIndex(ph) >= 0; }
    host::Attachment *attachment(const void *ah);
    host::Dock *dock(const void *dh);
    std::vector<host::Attachment *> attachmentsOf(bool toParent);
    // The points to the parent (or to children) in the order they were made, without a list built.
    int attachmentCount(bool toParent) const;
    host::Attachment *attachmentAt(bool toParent, std::size_t i);

    // Pilot input: sets every thruster of the group, even those with no thrust. False when
    // the vessel has no such group.
    bool setGroupLevel(THGROUP_TYPE type, double level);
    double groupLevel(THGROUP_TYPE type);

    double totalMass() const;

    void setRotation(const MATRIX3 &R);
    void setEulerAngles(const VECTOR3 &arot);

    // Records a call when the simulation logs calls. Long runs switch logging off; the check then is
    // all a call costs, so it comes first and no text is built before it.
    void log(const char *name, std::initializer_list<double> args = {}, const char *text = "")
    {
        if (logging()) record(name, args.begin(), args.size(), text);
    }
    void log(const char *name, std::initializer_list<double> args, const std::string &text)
    {
        if (logging()) record(name, args.begin(), args.size(), text.c_str());
    }
    void log(const char *name, const std::vector<double> &args, const std::string &text = std::string())
    {
        if (logging()) record(name, args.data(), args.size(), text.c_str());
    }
    bool logging() const { return *loggingFlag_; }

private:
    const bool *loggingFlag_; // the simulation's switch, read where it is
    void record(const char *name, const double *args, std::size_t count, const char *text);
};

#endif // HOST_VESSEL_H
