// SimulationImpl.h: the inside of host::Simulation, shared by the host's own source files.
#ifndef HOST_SIMULATIONIMPL_H
#define HOST_SIMULATIONIMPL_H

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/Simulation.h"

namespace host
{

// What a FILEHANDLE given to a module points at. The kind is checked before use, so a
// handle of the wrong sort (or a stray pointer the host never gave out) is refused.
struct FileCursor {
    enum Kind { CONFIG, SCENARIO_READ, SCENARIO_WRITE } kind;
    explicit FileCursor(Kind k) : kind(k) {}
    // CONFIG: the class file's lines; SCENARIO_READ: the vessel's block; SCENARIO_WRITE: lines written
    std::vector<std::string> lines;
    size_t next = 0;
    std::string current; // the line handed out last, writable by the module
};

// A DOCKINFO entry: docked at port to the mate's matePort (DockLines.h).
struct DockLink {
    UINT port = 0;
    std::string mate;
    UINT matePort = 0;
};
struct PendingDock {
    std::string vessel; // by name: the vessel may be gone before its mate comes
    DockLink link;
};
// An ATTACHED line: the child's point to a parent hangs on the parent's point for children; each
// point counted among the vessel's points of its kind (AttachLines.h).
struct AttachLink {
    UINT point = 0;
    std::string parent;
    UINT parentPoint = 0;
};
struct PendingAttachment {
    std::string child; // by name, as a PendingDock
    AttachLink link;
};

// The state a scenario block builds while it is read; applied once the module's reading ends.
struct LoadStatus {
    VesselState state;
    bool hasRpos = false;
    // The lines' own values, in the simulator's frame (SimulatorFrame.h) and radians: RPOS, RVEL,
    // AROT, and VROT, whose x a landed vessel's ALT shares.
    VECTOR3 rpos = {{0, 0, 0}}, rvel = {{0, 0, 0}}, arot = {{0, 0, 0}}, vrot = {{0, 0, 0}};
    bool hasArot = false;
    bool hasFuel = false;
    double fuel = 0;
    std::vector<std::pair<int, double>> propellantLevels;
    std::vector<std::pair<int, double>> thrusterLevels;
    std::vector<DockLink> dockLinks;
    bool hasParent = false; // a child has one parent: the last ATTACHED line counts
    AttachLink parent;
};

struct Body {
    std::string name;
};

struct Simulation::Impl {
    Simulation *owner = nullptr;
    std::string folder;
    std::vector<std::unique_ptr<::Vessel>> records; // every record not yet destroyed
    std::vector<::Vessel *> live;                   // in the simulation, marked ones too, in list order
    std::unordered_set<const void *> liveHandles;   // the same, for handle checks in constant time
    ::Vessel *focus = nullptr;
    std::vector<std::unique_ptr<Module>> modules;
    std::vector<HINSTANCE> initLibCalls;
    int date2IntCalls = 0;
    std::vector<PluginStepRoutine> pluginPostSteps;
    Module *loading = nullptr; // the module being loaded, for InitLib

    double simt = 0, simdt = 0, mjd = 51544.5, systime = 0;
    double stepStart = 0; // the running step's start: the time its callbacks read
    std::uint32_t rng = 0x2545F491u;
    int callbackDepth = 0;
    std::vector<::Vessel *> active; // vessels whose callbacks are running, innermost last
    bool inStep = false;
    std::vector<::Vessel *> stepOrder; // the vessels of the step that runs

    char debug[DEBUG_BUFFER_SIZE] = {0};
    bool hasInputBox = false;
    InputBox inputBox;

    std::set<const void *> cursors;
    Body earth{"Earth"};

    std::vector<SimEvent> events;
    // The lifecycle trace as one text, an entry per line: vessel names hold no line break, and a
    // text takes less room per entry than a string each. Kept while calls are logged: a long run
    // makes and deletes vessels without end.
    std::string lifecycle;
    void trace(const ::Vessel *v, const char *call)
    {
        if (callLogging) lifecycle.append(v->name).append(" ").append(call).append("\n");
    }
    Scenario scenario; // the descriptive parts of the scenario last loaded, for saving
    std::vector<std::string> messages;
    std::vector<PendingDock> pendingDocks; // DOCKINFO entries, linked once the load's vessels exist
    std::vector<PendingAttachment> pendingAttachments; // ATTACHED lines, the same
    bool callLogging = true;

    // The vessel a call without a vessel argument belongs to: the one whose callback runs.
    ::Vessel *contextVessel() const { return active.empty() ? nullptr : active.back(); }
    ::Vessel *anyRecord(const void *handle) const; // also vessels awaiting destruction
    void reap();                                   // destroys records that have left the list
    void removeDeleted();                          // the end of a frame: marked vessels leave
    void remove(std::size_t index);                // one of them: focus, undocking, list, record
    void destroy(::Vessel *vessel);
    Result loadModule(const std::string &className, Module *&module);
};

// Makes sim current (without changing the order of simulations) and gives the one current before.
Simulation *swapCurrent(Simulation *sim);

// Marks a module callback running on a vessel: calls are logged against it and deletion waits.
class CallbackScope
{
public:
    // While a module runs, its oapi calls must reach the simulation that called it, whichever is
    // current for the test or program.
    CallbackScope(Simulation::Impl &impl, ::Vessel *vessel) : impl_(impl), previous_(swapCurrent(impl.owner))
    {
        impl_.callbackDepth++;
        impl_.active.push_back(vessel);
    }
    ~CallbackScope()
    {
        impl_.active.pop_back();
        impl_.callbackDepth--;
        if (impl_.callbackDepth == 0 && !impl_.inStep) impl_.reap();
        swapCurrent(previous_);
    }
    CallbackScope(const CallbackScope &) = delete;
    CallbackScope &operator=(const CallbackScope &) = delete;

private:
    Simulation::Impl &impl_;
    Simulation *previous_;
};

// Helpers shared by the oapi functions and the VESSEL methods
extern Simulation *currentSimulation; // the one the oapi functions act on
inline Simulation::Impl *currentImpl()
{
    return currentSimulation ? &currentSimulation->impl() : nullptr;
}
FileCursor *cursorOf(FILEHANDLE f, FileCursor::Kind kind);
::Vessel *createScenarioVessel(Simulation &sim, const ScenarioShip &ship, Result &error);
void logContext(const char *name, std::initializer_list<double> args = {},
                const std::string &text = std::string());
// Whether logContext would record a call made now: while the simulation logs calls and a module
// callback runs. Callers ask first, so that a long run with logging off builds no log text.
inline bool contextLogging()
{
    Simulation::Impl *impl = currentImpl();
    return impl && impl->callLogging && !impl->active.empty();
}

} // namespace host

#endif // HOST_SIMULATIONIMPL_H
