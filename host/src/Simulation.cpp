// Simulation.cpp: the simulation's vessels and modules: loading, start-up, deletion, focus, docking.
#include "host/Simulation.h"

#include <algorithm>
#include <cmath>

#include "ConfigFile.h"
#include "DockLines.h"
#include "HostPaths.h"
#include "ModuleLibrary.h"
#include "Resources.h"
#include "ScenarioLines.h"
#include "TextUtil.h"
#include "VesselAPI.h"

namespace host
{

static Simulation *currentSimulation = nullptr;
static std::vector<Simulation *> &simulations() // in the order they were last made current
{
    static std::vector<Simulation *> list;
    return list;
}

Simulation *swapCurrent(Simulation *sim)
{
    Simulation *previous = currentSimulation;
    currentSimulation = sim;
    return previous;
}

Simulation::Impl *currentImpl()
{
    return currentSimulation ? &currentSimulation->impl() : nullptr;
}

FileCursor *cursorOf(FILEHANDLE f, FileCursor::Kind kind)
{
    Simulation::Impl *impl = currentImpl();
    if (!impl || !f || !impl->cursors.count(f)) return nullptr;
    FileCursor *c = (FileCursor *)f;
    return c->kind == kind ? c : nullptr;
}

void logContext(const char *name, std::initializer_list<double> args, const std::string &text)
{
    Simulation::Impl *impl = currentImpl();
    if (!impl) return;
    if (::Vessel *v = impl->contextVessel()) v->log(name, args, text);
}

// A FILEHANDLE the module may use while it is registered.
class CursorScope
{
public:
    CursorScope(Simulation::Impl &impl, FileCursor &c) : impl_(impl), c_(c) { impl_.cursors.insert(&c_); }
    ~CursorScope() { impl_.cursors.erase(&c_); }
    CursorScope(const CursorScope &) = delete;
    CursorScope &operator=(const CursorScope &) = delete;
    FILEHANDLE handle() { return (FILEHANDLE)&c_; }

private:
    Simulation::Impl &impl_;
    FileCursor &c_;
};

::Vessel *Simulation::Impl::anyRecord(const void *handle) const
{
    if (!handle) return nullptr;
    for (const auto &r : records)
        if (r.get() == handle) return r.get();
    return nullptr;
}

void Simulation::Impl::destroy(::Vessel *v)
{
    // ovcExit runs as a callback of the vessel: what it does is logged, deletions it asks for wait.
    if (v->iface && v->module && v->module->exit) {
        CallbackScope scope(*this, v);
        trace(v, "ovcExit");
        v->module->exit(v->iface);
    }
    if (v->module) v->module->vessels--;
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (it->get() == v) {
            records.erase(it);
            break;
        }
    }
}

void Simulation::Impl::reap()
{
    if (callbackDepth > 0 || inStep) return;
    for (;;) {
        ::Vessel *victim = nullptr;
        for (const auto &r : records)
            if (r->deleted) {
                victim = r.get();
                break;
            }
        if (!victim) return;
        // Keep depth above zero so that deletions asked for inside ovcExit are reaped by this loop.
        callbackDepth++;
        destroy(victim);
        callbackDepth--;
    }
}

Result Simulation::Impl::loadModule(const std::string &className, Module *&module)
{
    module = nullptr;
    std::string cfgName = "Config\\Vessels\\" + className + ".cfg";
    ConfigFile cfg;
    if (!readConfigFile(resolveIn(folder, cfgName), cfg))
        return Result::failure("unknown vessel class \"" + className + "\": cannot read " + cfgName);
    std::string moduleName = cfg.value("Module");
    if (moduleName.empty()) return Result::failure(cfgName + " names no Module");
    for (auto &m : modules)
        if (equalsNoCase(m->name, moduleName)) {
            module = m.get();
            return Result::success();
        }
    std::string fileName = "Modules\\" + moduleName + ".dll";
    std::string path = resolveIn(folder, fileName);
    if (!fileExists(path))
        return Result::failure("module " + fileName + " of class \"" + className + "\" not found");
    std::unique_ptr<Module> m(new Module);
    m->name = moduleName;
    m->path = path;
    std::string error;
    loading = m.get();
    m->library = openLibrary(path, error);
    loading = nullptr;
    if (!m->library) return Result::failure(error);
    // Through void (*)(void): the one function type any other may be cast from and to.
    m->init = (VESSEL * (*)(OBJHANDLE, int))(void (*)(void))librarySymbol(m->library, "ovcInit");
    m->exit = (void (*)(VESSEL *))(void (*)(void))librarySymbol(m->library, "ovcExit");
    if (!m->init) {
        closeLibrary(m->library);
        return Result::failure("module " + fileName + " has no ovcInit");
    }
    module = m.get();
    modules.push_back(std::move(m));
    return Result::success();
}

// ---------------------------------------------------------------------------------------------

Simulation::Simulation(const std::string &folder) : impl_(new Impl)
{
    impl_->owner = this;
    impl_->folder = folder.empty() ? std::string(".") : folder;
    makeCurrent();
}

Simulation::~Simulation()
{
    Simulation *previous = currentSimulation;
    currentSimulation = this; // ovcExit may call the oapi functions: they must reach this simulation
    clear();
    std::vector<Simulation *> &all = simulations();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    // The one made current before this one takes over again.
    currentSimulation = previous != this ? previous : (all.empty() ? nullptr : all.back());
}

Simulation *Simulation::current()
{
    return currentSimulation;
}
void Simulation::makeCurrent()
{
    std::vector<Simulation *> &all = simulations();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    all.push_back(this);
    currentSimulation = this;
}
const std::string &Simulation::folder() const
{
    return impl_->folder;
}
std::string Simulation::resolve(const std::string &name) const
{
    return resolveIn(impl_->folder, name);
}

void Simulation::clear()
{
    Impl &m = *impl_;
    m.pendingDocks.clear();
    for (::Vessel *v : m.live)
        v->deleted = true;
    m.live.clear();
    m.liveHandles.clear();
    m.focus = nullptr;
    m.hasInputBox = false;
    int depth = m.callbackDepth;
    bool inStep = m.inStep;
    m.callbackDepth = 0; // clearing is never a callback's own doing: every record goes now
    m.inStep = false;
    m.reap();
    m.callbackDepth = depth;
    m.inStep = inStep;
    for (auto it = m.modules.rbegin(); it != m.modules.rend(); ++it)
        closeLibrary((*it)->library);
    m.modules.clear();
}

// Names are written into "name:class" lines and found again by name.
static Result checkName(const Simulation &sim, const std::string &name)
{
    if (name.empty()) return Result::failure("a vessel needs a name");
    if (name.find_first_of(":\r\n") != std::string::npos || trim(name) != name)
        return Result::failure("vessel name \"" + name + "\" holds a colon, a line break or outer blanks");
    if (sim.findVessel(name)) return Result::failure("a vessel named \"" + name + "\" exists already");
    return Result::success();
}

namespace
{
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
    Result res = checkName(sim, name);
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
        } else if (how.status && !v->deleted) {
            applyStatus(*v, *how.status);
        } else if (!v->deleted) {
            LoadStatus none;
            none.state = v->state;
            applyLoadStatus(*v, none);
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
    ::Vessel *v = createVesselImpl(*this, name, className, how, error);
    linkPendingDocks(*this); // its DOCKED lines name vessels that exist, or nothing
    return v;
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

bool Simulation::deleteVessel(::Vessel *v, ::Vessel *newFocus)
{
    Impl &m = *impl_;
    auto it = std::find(m.live.begin(), m.live.end(), v);
    if (!v || it == m.live.end()) return false;
    v->deleted = true;
    m.live.erase(it);
    m.liveHandles.erase(v);
    m.events.push_back(SimEvent{SimEvent::DELETED, v->name, m.simt});
    // Nobody may be left pointing at it.
    for (auto &r : m.records) {
        for (Dock &d : r->docks)
            if (d.docked == v) d.docked = nullptr;
        for (Attachment &a : r->attachments)
            if (a.attached == v) a.attached = nullptr;
    }
    if (m.inputBox.owner == v) m.inputBox.owner = nullptr;
    if (m.focus == v) {
        ::Vessel *next = std::find(m.live.begin(), m.live.end(), newFocus) != m.live.end()
                             ? newFocus
                             : (m.live.empty() ? nullptr : m.live.front());
        m.focus = nullptr;
        if (next)
            setFocus(next);
        else
            m.events.push_back(SimEvent{SimEvent::FOCUS, "", m.simt});
    }
    m.reap(); // at once unless a callback is running
    return true;
}

::Vessel *Simulation::findVessel(const std::string &name) const
{
    for (::Vessel *v : impl_->live)
        if (equalsNoCase(v->name, name)) return v;
    return nullptr;
}

::Vessel *Simulation::vesselFromHandle(const void *handle) const
{
    if (!handle || !impl_->liveHandles.count(handle)) return nullptr;
    return static_cast<::Vessel *>(const_cast<void *>(handle));
}

const std::vector<::Vessel *> &Simulation::vessels() const
{
    return impl_->live;
}
::Vessel *Simulation::focus() const
{
    return impl_->focus;
}

::Vessel *Simulation::setFocus(::Vessel *v)
{
    Impl &m = *impl_;
    ::Vessel *previous = m.focus;
    if (!vesselFromHandle(v) || v == previous) return previous;
    m.focus = v;
    m.events.push_back(SimEvent{SimEvent::FOCUS, v->name, m.simt});
    if (previous && previous->callbacks) {
        CallbackScope s(m, previous);
        previous->callbacks->clbkFocusChanged(false, (OBJHANDLE)v, (OBJHANDLE)previous);
    }
    if (v->callbacks && !v->deleted) {
        CallbackScope s(m, v);
        v->callbacks->clbkFocusChanged(true, (OBJHANDLE)v, (OBJHANDLE)previous);
    }
    return previous;
}

DOCKHANDLE Simulation::addDockPort(::Vessel &v, const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot)
{
    v.docks.push_back(Dock{pos, dir, rot, nullptr});
    return &v.docks.back();
}

bool Simulation::dock(::Vessel &a, UINT portA, ::Vessel &b, UINT portB)
{
    if (&a == &b || !vesselFromHandle(&a) || !vesselFromHandle(&b)) return false;
    if (portA >= a.docks.size() || portB >= b.docks.size()) return false;
    if (a.docks[portA].docked || b.docks[portB].docked) return false;
    a.docks[portA].docked = &b;
    b.docks[portB].docked = &a;
    for (::Vessel *v : {&a, &b}) {
        if (!v->callbacks) continue;
        CallbackScope s(*impl_, v);
        v->callbacks->clbkDockEvent((int)(v == &a ? portA : portB), (OBJHANDLE)(v == &a ? &b : &a));
    }
    return true;
}

bool Simulation::undock(::Vessel &v, UINT port)
{
    if (!vesselFromHandle(&v) || port >= v.docks.size() || !v.docks[port].docked) return false;
    ::Vessel *mate = v.docks[port].docked;
    v.docks[port].docked = nullptr;
    for (Dock &d : mate->docks)
        if (d.docked == &v) d.docked = nullptr;
    for (::Vessel *w : {&v, mate}) {
        if (!w->callbacks) continue;
        CallbackScope s(*impl_, w);
        w->callbacks->clbkDockEvent(w == &v ? (int)port : 0, nullptr);
    }
    return true;
}

bool Simulation::attach(::Vessel &parent, ATTACHMENTHANDLE parentPoint, ::Vessel &child,
                        ATTACHMENTHANDLE childPoint)
{
    if (&parent == &child || !vesselFromHandle(&parent) || !vesselFromHandle(&child)) return false;
    Attachment *p = parent.attachment(parentPoint), *c = child.attachment(childPoint);
    if (!p || !c || p->toParent || !c->toParent || p->attached || c->attached) return false;
    p->attached = &child;
    c->attached = &parent;
    return true;
}

bool Simulation::detach(::Vessel &parent, ATTACHMENTHANDLE parentPoint)
{
    Attachment *p = parent.attachment(parentPoint);
    if (!p || !p->attached) return false;
    for (Attachment &c : p->attached->attachments)
        if (c.attached == &parent) c.attached = nullptr;
    p->attached = nullptr;
    return true;
}

const std::vector<std::unique_ptr<Module>> &Simulation::modules() const
{
    return impl_->modules;
}
const std::vector<HINSTANCE> &Simulation::initLibCalls() const
{
    return impl_->initLibCalls;
}
std::string Simulation::textureName(SURFHANDLE tex) const
{
    return textureNameOf(tex);
}
std::string Simulation::meshName(MESHHANDLE mesh) const
{
    return meshNameOf(mesh);
}
const std::vector<std::string> &Simulation::lifecycleTrace() const
{
    return impl_->lifecycle;
}
const std::vector<SimEvent> &Simulation::events() const
{
    return impl_->events;
}
void Simulation::clearEvents()
{
    impl_->events.clear();
}
const std::vector<std::string> &Simulation::messages() const
{
    return impl_->messages;
}
void Simulation::addMessage(const std::string &message)
{
    impl_->messages.push_back(message);
}
void Simulation::setCallLogging(bool on)
{
    impl_->callLogging = on;
}
bool Simulation::callLogging() const
{
    return impl_->callLogging;
}

} // namespace host
