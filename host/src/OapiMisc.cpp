// OapiMisc.cpp: the remaining oapi functions: textures and meshes, drag helpers, clocks, random numbers,
// input box, debug line, cockpit camera and virtual-cockpit registrations.
#include <cmath>

#include "HostPaths.h"
#include "Resources.h"
#include "SimulationImpl.h"

using host::Simulation;

SURFHANDLE oapiRegisterExhaustTexture(char *name)
{
    if (host::contextLogging()) host::logContext("oapiRegisterExhaustTexture", {}, name ? name : "");
    return host::registerTexture(name, false);
}

SURFHANDLE oapiRegisterParticleTexture(char *name)
{
    if (host::contextLogging()) host::logContext("oapiRegisterParticleTexture", {}, name ? name : "");
    return host::registerTexture(name, true);
}

const MESHHANDLE oapiLoadMeshGlobal(const char *fname)
{
    if (host::contextLogging()) host::logContext("oapiLoadMeshGlobal", {}, fname ? fname : "");
    if (!fname) return nullptr;
    // Headless, a mesh is only its name; a missing file is noted, not fatal.
    bool found = false;
    if (Simulation *s = Simulation::current()) {
        found = host::fileExists(s->resolve(std::string("Meshes\\") + fname + ".msh"));
        if (!found) s->addMessage(std::string("mesh not found: Meshes\\") + fname + ".msh");
    }
    return host::loadGlobalMesh(fname, found);
}

// The drag helpers are called for every airfoil at every evaluation of the loads: their logging
// stays out of line, so that the arithmetic does not pay for a call it never makes with logging off.
[[gnu::noinline, gnu::cold]] static void logInducedDrag(double cl, double A, double e)
{
    host::logContext("oapiGetInducedDrag", {cl, A, e});
}
[[gnu::noinline, gnu::cold]] static void logWaveDrag(double M, double M1, double M2, double M3, double cmax)
{
    host::logContext("oapiGetWaveDrag", {M, M1, M2, M3, cmax});
}

double oapiGetInducedDrag(double cl, double A, double e)
{
    if (host::contextLogging()) logInducedDrag(cl, A, e);
    double d = PI * A * e;
    return d > 0 ? cl * cl / d : 0.0; // no wing, no induced drag (rather than a division by zero)
}

double oapiGetWaveDrag(double M, double M1, double M2, double M3, double cmax)
{
    if (host::contextLogging()) logWaveDrag(M, M1, M2, M3, cmax);
    if (M < M1) return 0.0;
    if (M < M2) return M2 > M1 ? cmax * (M - M1) / (M2 - M1) : cmax;
    if (M < M3) return cmax;
    double num = M3 * M3 - 1, den = M * M - 1;
    if (num <= 0 || den <= 0) return cmax; // the supersonic fall-off is only defined above Mach 1
    return cmax * sqrt(num) / sqrt(den);
}

double oapiGetSimTime()
{
    if (host::contextLogging()) host::logContext("oapiGetSimTime");
    return Simulation::current() ? Simulation::current()->moduleSimTime() : 0.0;
}

double oapiGetSimStep()
{
    if (host::contextLogging()) host::logContext("oapiGetSimStep");
    return Simulation::current() ? Simulation::current()->simStep() : 0.0;
}

double oapiGetSysTime()
{
    if (host::contextLogging()) host::logContext("oapiGetSysTime");
    return Simulation::current() ? Simulation::current()->sysTime() : 0.0;
}

double oapiGetSimMJD()
{
    if (host::contextLogging()) host::logContext("oapiGetSimMJD");
    return Simulation::current() ? Simulation::current()->mjd() : 0.0;
}

double oapiRand()
{
    if (host::contextLogging()) host::logContext("oapiRand");
    return Simulation::current() ? Simulation::current()->random() : 0.0;
}

void oapiOpenInputBox(char *title, bool (*Clbk)(void *id, char *str, void *usrdata), char *buf, int vislen,
                      void *usrdata)
{
    if (host::contextLogging()) host::logContext("oapiOpenInputBox", {(double)vislen}, title ? title : "");
    Simulation *s = Simulation::current();
    if (!s) return;
    Simulation::Impl &impl = s->impl();
    // One box at a time, as on screen: a new request replaces a box still open.
    impl.inputBox = host::InputBox();
    impl.inputBox.title = title ? title : "";
    impl.inputBox.initialText = buf ? buf : "";
    impl.inputBox.callback = Clbk;
    impl.inputBox.usrdata = usrdata;
    impl.inputBox.vislen = vislen;
    impl.inputBox.owner = impl.contextVessel();
    impl.hasInputBox = true;
}

char *oapiDebugString()
{
    if (host::contextLogging()) host::logContext("oapiDebugString");
    static char orphan[Simulation::DEBUG_BUFFER_SIZE];
    Simulation *s = Simulation::current();
    return s ? s->debugBuffer() : orphan;
}

// Camera and cockpit calls name no vessel: they belong to the one whose callback runs, else the focus.
static ::Vessel *cockpitVessel()
{
    Simulation *s = Simulation::current();
    if (!s) return nullptr;
    ::Vessel *v = s->impl().contextVessel();
    return v ? v : s->focus();
}

void oapiCameraSetCockpitDir(double polar, double azimuth, bool transition)
{
    if (host::contextLogging())
        host::logContext("oapiCameraSetCockpitDir", {polar, azimuth, transition ? 1.0 : 0.0});
    if (::Vessel *v = cockpitVessel())
        v->cockpitDirections.push_back(host::CockpitDirection{polar, azimuth, transition});
}

void oapiVCSetNeighbours(int left, int right, int top, int bottom)
{
    if (host::contextLogging())
        host::logContext("oapiVCSetNeighbours", {(double)left, (double)right, (double)top, (double)bottom});
    if (::Vessel *v = cockpitVessel()) {
        v->vcNeighboursSet = true;
        v->vcNeighbours[0] = left;
        v->vcNeighbours[1] = right;
        v->vcNeighbours[2] = top;
        v->vcNeighbours[3] = bottom;
    }
}

void oapiVCRegisterMFD(int mfd, const VCMFDSPEC *spec)
{
    if (host::contextLogging())
        host::logContext("oapiVCRegisterMFD", {(double)mfd, spec ? (double)spec->nmesh : -1.0,
                                               spec ? (double)spec->ngroup : -1.0});
    if (::Vessel *v = cockpitVessel()) {
        VCMFDSPEC copy = {0, 0};
        if (spec) copy = *spec;
        v->vcMfds.push_back(host::VcMfd{mfd, copy});
    }
}
