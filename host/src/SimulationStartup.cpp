// SimulationStartup.cpp: making a vessel: its name, its module's start-up calls, its first state.
#include <algorithm>

#include "ClassConfigKeys.h"
#include "ClassDockList.h"
#include "ConfigFile.h"
#include "AttachLines.h"
#include "DockLines.h"
#include "ScenarioLines.h"
#include "TextUtil.h"
#include "VesselAPI.h"
#include "flight/GroundContact.h"

namespace host
{

// A FILEHANDLE the module may use while it is registered.
class CursorScope
{
public:
    // Registers the cursor by its address, so c must outlive this scope. The destructor removes it
    // on every way out of the block.
    CursorScope(Simulation::Impl &impl, FileCursor &c) : impl_(impl), c_(c) { impl_.cursors.insert(&c_); }
    ~CursorScope() { impl_.cursors.erase(&c_); }
    CursorScope(const CursorScope &) = delete;
    CursorScope &operator=(const CursorScope &) = delete;
    FILEHANDLE handle() { return (FILEHANDLE)&c_; }

private:
    Simulation::Impl &impl_;
    FileCursor &c_;
};

// Names are written into "name:class" lines. Two vessels may share a name, as in the simulator: a
// lookup by name finds the first in list order.
static Result checkName(const std::string &name)
{
    if (name.empty()) return Result::failure("a vessel needs a name");
    if (name.find_first_of(":\r\n") != std::string::npos || trim(name) != name)
        return Result::failure("vessel name \"" + name + "\" holds a colon, a line break or outer blanks");
    // The scenario reader takes a line starting with ';' for a comment.
    if (name[0] == ';') return Result::failure("vessel name \"" + name + "\" starts with ';'");
    return Result::success();
}

namespace
{
// Where the first state comes from. lines wins over status, and with neither the vessel keeps its
// own state. Both pointers are borrowed and must stay valid until createVesselImpl returns.
struct Creation {
    const std::vector<std::string> *lines = nullptr;
    const VESSELSTATUS *status = nullptr;
    bool deferPostCreation = false;
};
} // namespace

static ::Vessel *createVesselImpl(Simulation &sim, const std::string &name, const std::string &className,
                                  const Creation &how, Result *error)
{
    Simulation::Impl &m = sim.impl();
    Result res = checkName(name);
    Module *module = nullptr;
    if (res) res = m.loadModule(className, module);
    if (!res) {
        if (error) *error = res;
        return nullptr;
    }
    m.records.push_back(std::unique_ptr<::Vessel>(new ::Vessel(sim, name, className)));
    ::Vessel *v = m.records.back().get();
    v->module = module;
    m.live.push_back(v); // found by name from its own start-up on
    m.liveHandles.insert(v);

    ::Vessel *result = nullptr;
    {
        CallbackScope creating(m, v); // the record stays alive until start-up is over
        m.trace(v, "ovcInit");
        VESSEL *iface = module->init((OBJHANDLE)v, v->flightModel);
        if (!iface) {
            v->deleted = true;
            v->iface = nullptr; // nothing to hand to ovcExit
            v->callbacks = nullptr;
            v->module = nullptr;
            m.live.erase(std::find(m.live.begin(), m.live.end(), v));
            m.liveHandles.erase(v);
            if (error)
                *error = Result::failure("module " + module->name + " made no vessel for \"" + name + "\"");
            return nullptr; // the scope's end removes the record; there is nothing to hand to ovcExit
        }
        module->vessels++;
        VESSEL2 *cb = v->callbacks;
        v->iface = iface;
        v->callbacks = (cb && static_cast<VESSEL *>(cb) == iface) ? cb : nullptr;
        if (!m.focus) m.focus = v;
        m.events.push_back(SimEvent{SimEvent::CREATED, name, m.simt});

        ConfigFile cfg;
        readConfigFile(sim.resolve("Config\\Vessels\\" + className + ".cfg"), cfg);
        FileCursor cfgCursor(FileCursor::CONFIG);
        cfgCursor.lines = cfg.lines;
        if (v->callbacks && !v->deleted) {
            CursorScope c(m, cfgCursor);
            m.trace(v, "clbkSetClassCaps");
            v->callbacks->clbkSetClassCaps(c.handle());
        }
        // The config's generic keys override the module, as the simulator reads them after
        // clbkSetClassCaps; its ports come after the module's, before the scenario block names any.
        if (!v->deleted) applyClassConfigKeys(sim, *v, cfg);
        if (!v->deleted) addClassDocks(*v, cfg);
        bool asSaved = false; // a landed block with its height and attitude
        if (how.lines && !v->deleted) {
            LoadStatus status;
            status.state = v->state;
            v->loading = &status;
            FileCursor in(FileCursor::SCENARIO_READ);
            in.lines = *how.lines;
            {
                CursorScope c(m, in);
                if (v->callbacks) {
                    m.trace(v, "clbkLoadStateEx");
                    v->callbacks->clbkLoadStateEx(c.handle(), &status);
                } else {
                    for (const std::string &l : in.lines)
                        if (!parseDefaultLine(l, status)) v->ignoredLines.push_back(l);
                }
            }
            v->loading = nullptr;
            applyLoadStatus(*v, status);
            emptyTanksWithoutPropellantLine(*v, status);
            asSaved = status.hasArot && v->state.altitude > 0;
        } else if (how.status && !v->deleted) {
            applyStatus(*v, *how.status);
        } else if (!v->deleted) {
            LoadStatus none;
            none.state = v->state;
            applyLoadStatus(*v, none);
        }
        // The simulator stands a landed vessel on its touchdown points at once; what start-up set
        // frees nothing. One whose block gives its height and attitude stands as it was saved.
        if (!v->deleted && v->state.landed && v->touchdownPointsSet && !asSaved)
            host::flight::standOnGround(*v);
        v->touchdownMoved = false;
        // A vessel made alone docks as soon as it exists, so that its module already knows its mates
        // in clbkPostCreation; a scenario's vessels dock once all of them exist.
        if (how.lines && !how.deferPostCreation) {
            linkPendingDocks(sim);
            linkPendingAttachments(sim);
        }
        if (!how.deferPostCreation && v->callbacks && !v->deleted) {
            m.trace(v, "clbkPostCreation");
            v->callbacks->clbkPostCreation();
        }
        if (v->deleted && error)
            *error = Result::failure("vessel \"" + name + "\" was deleted during its start-up");
        result = v->deleted ? nullptr : v;
    }
    return result;
}

::Vessel *Simulation::createVessel(const std::string &name, const std::string &className,
                                   const std::vector<std::string> &scenarioLines, Result *error)
{
    Creation how;
    how.lines = &scenarioLines;
    return createVesselImpl(*this, name, className, how, error);
}

::Vessel *Simulation::createVessel(const std::string &name, const std::string &className,
                                   const VESSELSTATUS &status, Result *error)
{
    Creation how;
    how.status = &status;
    return createVesselImpl(*this, name, className, how, error);
}

::Vessel *createScenarioVessel(Simulation &sim, const ScenarioShip &ship, Result &error)
{
    Creation how;
    how.lines = &ship.lines;
    how.deferPostCreation = true; // the scenario's loader calls it once all vessels exist
    return createVesselImpl(sim, ship.name, ship.className, how, &error);
}

} // namespace host
