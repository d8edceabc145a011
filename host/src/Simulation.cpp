// Simulation.cpp: the simulation itself: which one is current, its folder, clearing it, what it recorded.
#include <algorithm>

#include "HostPaths.h"
#include "ModuleLibrary.h"
#include "Resources.h"
#include "SimulationImpl.h"
#include "VesselAPI.h"

namespace host
{

// Keeps track of which simulation the oapi functions act on, and tears a simulation down.
// Construction and makeCurrent move a simulation to the end of a shared list and point
// currentSimulation at it, while swapCurrent changes the pointer alone, so a callback scope can
// borrow it and put it back. The destructor makes its own simulation current, runs clear and then
// leaves the list. The other methods mostly hand out what the implementation object has recorded.
Simulation *currentSimulation = nullptr;
static std::vector<Simulation *> &simulations() // in the order they were last made current
{
    // Built on first use, so before the first simulation's constructor ends; the list therefore
    // outlives even a simulation with static storage.
    static std::vector<Simulation *> list;
    return list;
}

Simulation *swapCurrent(Simulation *sim)
{
    Simulation *previous = currentSimulation;
    currentSimulation = sim;
    return previous;
}

FileCursor *cursorOf(FILEHANDLE f, FileCursor::Kind kind)
{
    Simulation::Impl *impl = currentImpl();
    // The pointer is looked up among the known cursors before it is cast and read, so an unknown
    // one gives null without being dereferenced.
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
    // With A made before B, destroying B while it is current leaves A last in the list, and A
    // becomes current.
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
    // reap destroys only records marked deleted, so the mark must be set before it runs.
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
    // Closed only after reap, because ovcExit is code inside these libraries; the last module in
    // the list goes first.
    for (auto it = m.modules.rbegin(); it != m.modules.rend(); ++it)
        closeLibrary((*it)->library);
    m.modules.clear();
}

const std::vector<std::unique_ptr<Module>> &Simulation::modules() const
{
    return impl_->modules;
}
const std::vector<HINSTANCE> &Simulation::initLibCalls() const
{
    return impl_->initLibCalls;
}
int Simulation::date2IntCalls() const
{
    return impl_->date2IntCalls;
}
std::string Simulation::textureName(SURFHANDLE tex) const
{
    return textureNameOf(tex);
}
std::string Simulation::meshName(MESHHANDLE mesh) const
{
    return meshNameOf(mesh);
}
std::vector<std::string> Simulation::lifecycleTrace() const
{
    std::vector<std::string> entries;
    const std::string &text = impl_->lifecycle;
    // Each entry ends in a line break: for "A ovcExit" it is found at 9, begin becomes 10, the
    // text's size, and no empty entry follows.
    for (std::size_t begin = 0, end; begin < text.size(); begin = end + 1) {
        end = text.find('\n', begin);
        entries.push_back(text.substr(begin, end - begin));
    }
    return entries;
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
