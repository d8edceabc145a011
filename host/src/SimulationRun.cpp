// SimulationRun.cpp: time steps, clocks, random numbers, pilot input, HUD drawing and the input box.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "SimulationImpl.h"
#include "TextUtil.h"
#include "VesselAPI.h"
#include "flight/FlightModel.h"

namespace host
{

void Simulation::step(double dt)
{
    Impl &m = *impl_;
    if (m.inStep || !(dt >= 0) || !std::isfinite(dt)) {
        addMessage(format("step refused: dt %g%s", dt, m.inStep ? " inside a step" : ""));
        return;
    }
    m.inStep = true;
    // As in the simulator, the pre-step callbacks are handed the step's start and the post-step
    // ones its end, and oapiGetSimTime gives the start throughout: the clock moves on once the
    // step is over.
    const double t0 = m.simt, mjd0 = m.mjd;
    m.stepStart = t0;
    m.simt += dt;
    m.simdt = dt;
    m.mjd += dt / 86400.0;
    m.systime += dt; // deterministic: the system clock runs with the steps
    // Vessels made during the step join from the next one. A vessel marked for deletion is still
    // flown and called back to the end of the frame, as the simulator does; it leaves after every
    // clbkPostStep. Copied into a buffer kept from step to step: a step in steady state allocates
    // nothing.
    std::vector<::Vessel *> &order = m.stepOrder;
    order.assign(m.live.begin(), m.live.end());
    for (::Vessel *v : order) {
        if (!v->callbacks) continue;
        CallbackScope s(m, v);
        v->callbacks->clbkPreStep(t0, dt, mjd0);
    }
    for (::Vessel *v : order)
        flight::update(*v, dt);
    for (::Vessel *v : order) {
        if (!v->callbacks) continue;
        CallbackScope s(m, v);
        v->callbacks->clbkPostStep(m.simt, dt, m.mjd);
    }
    if (!m.pluginPostSteps.empty()) {
        // A plug-in's calls belong to no vessel; a routine may remove itself or others.
        CallbackScope s(m, nullptr);
        const std::vector<PluginStepRoutine> routines = m.pluginPostSteps;
        for (PluginStepRoutine routine : routines)
            routine(m.simt, dt, m.mjd);
    }
    m.inStep = false;
    m.removeDeleted();
}

void Simulation::addPluginPostStep(PluginStepRoutine routine)
{
    if (routine) impl_->pluginPostSteps.push_back(routine);
}

void Simulation::removePluginPostStep(PluginStepRoutine routine)
{
    std::vector<PluginStepRoutine> &list = impl_->pluginPostSteps;
    list.erase(std::remove(list.begin(), list.end(), routine), list.end());
}

void Simulation::run(double seconds, double dt)
{
    if (!(dt > 0)) return;
    long n = (long)floor(seconds / dt + 1e-9);
    for (long i = 0; i < n; i++)
        step(dt);
}

double Simulation::simTime() const
{
    return impl_->simt;
}
double Simulation::moduleSimTime() const
{
    return impl_->inStep ? impl_->stepStart : impl_->simt;
}
double Simulation::simStep() const
{
    return impl_->simdt;
}
double Simulation::sysTime() const
{
    return impl_->systime;
}
void Simulation::setSysTime(double t)
{
    impl_->systime = t;
}
double Simulation::mjd() const
{
    return impl_->mjd;
}
void Simulation::setMjd(double mjd)
{
    impl_->mjd = mjd;
}

// xorshift32: the same numbers on every platform and in every run.
double Simulation::random()
{
    std::uint32_t x = impl_->rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    impl_->rng = x;
    return (double)(x >> 8) / 16777216.0;
}

void Simulation::seedRandom(std::uint32_t seed)
{
    impl_->rng = seed ? seed : 0x2545F491u;
}

static void fillKeyState(char kstate[256], DWORD key, bool keyDown, int modifiers)
{
    memset(kstate, 0, 256);
    if (keyDown && key < 256) kstate[key] = (char)0x80;
    if (modifiers & HELD_SHIFT) kstate[OAPI_KEY_LSHIFT] = (char)0x80;
    if (modifiers & HELD_CTRL) kstate[OAPI_KEY_LCONTROL] = (char)0x80;
    if (modifiers & HELD_ALT) kstate[OAPI_KEY_LALT] = (char)0x80;
    if (modifiers & HELD_RIGHT_SHIFT) kstate[OAPI_KEY_RSHIFT] = (char)0x80;
    if (modifiers & HELD_RIGHT_CTRL) kstate[OAPI_KEY_RCONTROL] = (char)0x80;
}

int Simulation::pressKey(::Vessel &vessel, DWORD key, int modifiers)
{
    ::Vessel *v = vesselFromHandle(&vessel);
    if (!v || !v->callbacks) return 0;
    char kstate[256];
    fillKeyState(kstate, key, true, modifiers);
    CallbackScope s(*impl_, v);
    return v->callbacks->clbkConsumeBufferedKey(key, true, kstate);
}

int Simulation::releaseKey(::Vessel &vessel, DWORD key, int modifiers)
{
    ::Vessel *v = vesselFromHandle(&vessel);
    if (!v || !v->callbacks) return 0;
    char kstate[256];
    fillKeyState(kstate, key, false, modifiers);
    CallbackScope s(*impl_, v);
    return v->callbacks->clbkConsumeBufferedKey(key, false, kstate);
}

void Simulation::drawHud(::Vessel &vessel, int width, int height, HDC hdc, int mode)
{
    ::Vessel *v = vesselFromHandle(&vessel);
    if (!v || !v->callbacks) return;
    HUDPAINTSPEC hps;
    hps.W = width;
    hps.H = height;
    hps.CX = width / 2;
    hps.CY = height / 2;
    hps.Scale = height / 40.0; // a 40 degree field of view over the HUD's height
    hps.Markersize = height / 50 > 0 ? height / 50 : 1;
    CallbackScope s(*impl_, v);
    v->callbacks->clbkDrawHUD(mode, &hps, hdc);
}

bool Simulation::loadVC(::Vessel &vessel, int id)
{
    ::Vessel *v = vesselFromHandle(&vessel);
    if (!v || !v->callbacks) return false;
    CallbackScope s(*impl_, v);
    return v->callbacks->clbkLoadVC(id);
}

const InputBox *Simulation::inputBox() const
{
    return impl_->hasInputBox ? &impl_->inputBox : nullptr;
}

bool Simulation::answerInput(const std::string &text)
{
    Impl &m = *impl_;
    if (!m.hasInputBox) return false;
    InputBox box = m.inputBox;
    m.hasInputBox = false; // the callback may open the next box
    if (!box.callback) return false;
    // A writable copy with room to spare, as the box's own edit buffer would be.
    std::vector<char> buf(text.size() + 256, 0);
    memcpy(buf.data(), text.data(), text.size());
    bool accepted;
    {
        CallbackScope s(m, box.owner);
        accepted = box.callback((void *)&m.inputBox, buf.data(), box.usrdata);
    }
    // Refused input leaves the box open for another try, unless the callback opened a new one.
    if (!accepted && !m.hasInputBox) {
        m.inputBox = box;
        if (!vesselFromHandle(box.owner)) m.inputBox.owner = nullptr;
        m.hasInputBox = true;
    }
    return accepted;
}

bool Simulation::cancelInput()
{
    if (!impl_->hasInputBox) return false;
    impl_->hasInputBox = false;
    return true;
}

char *Simulation::debugBuffer()
{
    return impl_->debug;
}

std::string Simulation::debugString() const
{
    const char *d = impl_->debug;
    size_t n = strnlen(d, DEBUG_BUFFER_SIZE); // a module may have filled it without a terminator
    return std::string(d, n);
}

} // namespace host
