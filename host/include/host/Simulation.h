// Simulation.h: the running headless simulator: vessels, modules, scenario, time, pilot input.
//
// One Simulation is current at a time; the oapi functions act on it. Simulator file names
// ("Scenarios\\Demo.scn", "Config\\Vessels\\RUDERO.cfg") are resolved in the simulation's folder
// with Windows meaning. The Simulation never changes the process's working folder: modules open
// files relative to it, so tests and the program chdir into the simulator folder themselves.
#ifndef HOST_SIMULATION_H
#define HOST_SIMULATION_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "VesselAPI.h"
#include "host/HostApi.h"
#include "host/Result.h"
#include "host/Scenario.h"
#include "host/Vessel.h"

namespace host
{

// A vessel module as loaded: once per module, kept until the simulation ends.
struct Module {
    std::string name; // as the class configuration gives it
    std::string path; // the file that was loaded
    void *library = nullptr;
    VESSEL *(*init)(OBJHANDLE hVessel, int flightModel) = nullptr;
    void (*exit)(VESSEL *vessel) = nullptr;
    int vessels = 0;            // vessels made by it that still exist
    bool calledInitLib = false; // the module's glue reported in while it was loaded
    HINSTANCE initLibInstance = nullptr;
};

// Held modifier keys for pressKey and releaseKey. Shift and Ctrl are the left-hand keys.
enum KeyModifier {
    HELD_NONE = 0,
    HELD_SHIFT = 1,
    HELD_CTRL = 2,
    HELD_ALT = 4,
    HELD_RIGHT_SHIFT = 8,
    HELD_RIGHT_CTRL = 16,
};

typedef bool (*InputBoxCallback)(void *id, char *str, void *usrdata);

struct InputBox {
    std::string title;
    std::string initialText;
    InputBoxCallback callback = nullptr;
    void *usrdata = nullptr;
    int vislen = 20;
    ::Vessel *owner = nullptr; // whose callback opened it, if any
};

// What happened to the simulation's vessels, in order, for the program's log.
struct SimEvent {
    enum Kind { CREATED, DELETED, FOCUS } kind;
    std::string vessel; // name; FOCUS: the new focus ("" for none)
    double simt;
};

class HOSTAPI Simulation
{
public:
    struct Impl;

    // folder: the simulator's installation folder ("." for the working folder).
    explicit Simulation(const std::string &folder = ".");
    ~Simulation();
    Simulation(const Simulation &) = delete;
    Simulation &operator=(const Simulation &) = delete;

    // The simulation the oapi functions act on; the last one made current, or made.
    static Simulation *current();
    void makeCurrent();

    const std::string &folder() const;
    // A simulator file name as a path to open from here.
    std::string resolve(const std::string &simulatorName) const;

    // Scenario. The name is a simulator file name ("Scenarios\\Demo.scn") or a path.
    Result loadScenario(const std::string &file);
    Result loadScenarioText(const std::string &text, const std::string &file = "<scenario>");
    Result saveScenario(const std::string &file);
    std::string scenarioText();                             // the whole scenario as saving would write it
    std::vector<std::string> vesselLines(::Vessel &vessel); // the vessel's block as clbkSaveState writes it

    // Vessels. Creation runs the module's start-up: ovcInit, clbkSetClassCaps, clbkLoadStateEx
    // (with lines) or the given status, clbkPostCreation. Null on failure (the reason in *error).
    ::Vessel *createVessel(const std::string &name, const std::string &className,
                           const std::vector<std::string> &scenarioLines, Result *error = nullptr);
    ::Vessel *createVessel(const std::string &name, const std::string &className, const VESSELSTATUS &status,
                           Result *error = nullptr);
    // Marks the vessel for deletion, as oapiDeleteVessel does: it stays in the list, found and
    // stepped, and leaves at the end of the step (destroyed, ovcExit); between steps, at once. The
    // focus then goes to the nearest vessel that takes it; newFocus is the simulator's camera target.
    bool deleteVessel(::Vessel *vessel, ::Vessel *newFocus = nullptr);
    ::Vessel *findVessel(const std::string &name) const;  // without regard to case; the first in list order
    ::Vessel *vesselFromHandle(const void *handle) const; // vessels in the list only
    // List order: creation order, but a vessel that leaves gives its place to the last one.
    const std::vector<::Vessel *> &vessels() const;
    ::Vessel *focus() const;
    ::Vessel *setFocus(::Vessel *vessel); // gives the previous focus

    // Docking: ports are defined by the scenario or a test; docking links two free ports.
    DOCKHANDLE addDockPort(::Vessel &vessel, const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot);
    bool dock(::Vessel &a, UINT portA, ::Vessel &b, UINT portB);
    bool undock(::Vessel &vessel, UINT port);
    // Attachments: links a parent's attachment point with a child's point to its parent.
    bool attach(::Vessel &parent, ATTACHMENTHANDLE parentPoint, ::Vessel &child, ATTACHMENTHANDLE childPoint);
    bool detach(::Vessel &parent, ATTACHMENTHANDLE parentPoint);

    // Time: a fixed step. Every vessel gets clbkPreStep, the host updates states, every vessel
    // gets clbkPostStep, then every plug-in routine added below. Vessels made during a step take
    // part from the next one.
    void step(double dt);
    void run(double seconds, double dt);
    double simTime() const;
    // What oapiGetSimTime gives: inside a step the step's start, between steps simTime().
    double moduleSimTime() const;
    double simStep() const;
    double sysTime() const;
    void setSysTime(double t);
    double mjd() const;
    void setMjd(double mjd);
    double random(); // oapiRand: deterministic, in [0, 1)
    void seedRandom(std::uint32_t seed);

    // Pilot input
    int pressKey(::Vessel &vessel, DWORD key, int modifiers = HELD_NONE);
    int releaseKey(::Vessel &vessel, DWORD key, int modifiers = HELD_NONE);
    void drawHud(::Vessel &vessel, int width, int height, HDC hdc, int mode = 1);
    bool loadVC(::Vessel &vessel, int id);

    // A plug-in module's opcPostStep (an activated add-on's; see ActiveAddons), called after every step
    // until removed.
    typedef void (*PluginStepRoutine)(double simt, double simdt, double mjd);
    void addPluginPostStep(PluginStepRoutine routine);
    void removePluginPostStep(PluginStepRoutine routine);

    // Input box: the module's open request waits here until answered or cancelled.
    const InputBox *inputBox() const;          // null when none is open
    bool answerInput(const std::string &text); // the callback's result; false when none is open
    bool cancelInput();                        // false when none is open

    // The debug line modules write into
    char *debugBuffer();
    static const int DEBUG_BUFFER_SIZE = 256;
    std::string debugString() const;

    // Modules and textures
    const std::vector<std::unique_ptr<Module>> &modules() const;
    const std::vector<HINSTANCE> &initLibCalls() const;
    int date2IntCalls() const;                     // how often a module's glue asked for a date's number
    std::string textureName(SURFHANDLE tex) const; // empty for unknown handles
    std::string meshName(MESHHANDLE mesh) const;

    // The start-up and shut-down calls the host made into modules, in order: "<vessel> <call>"
    // with the calls ovcInit, clbkSetClassCaps, clbkLoadStateEx, clbkPostCreation, ovcExit; kept
    // while calls are logged (setCallLogging).
    std::vector<std::string> lifecycleTrace() const;

    const std::vector<SimEvent> &events() const;
    void clearEvents();

    // Warnings the host gave (a module that could not be loaded, a refused request, ...)
    const std::vector<std::string> &messages() const;
    void addMessage(const std::string &message);

    // Call logs can be switched off for long runs
    void setCallLogging(bool on);
    bool callLogging() const;

    // Removes every vessel (ovcExit each) and unloads the modules.
    void clear();

    Impl &impl() { return *impl_; }
    const Impl &impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace host

#endif // HOST_SIMULATION_H
