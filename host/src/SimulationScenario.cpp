// SimulationScenario.cpp: loading a scenario into the simulation and writing the simulation out as one.
#include "AttachLines.h"
#include "DockLines.h"
#include "HostPaths.h"
#include "ScenarioLines.h"
#include "TextUtil.h"
#include "VesselAPI.h"

namespace host
{

Result Simulation::loadScenario(const std::string &file)
{
    std::string text;
    if (!readTextFile(resolve(file), text)) return Result::failure(file + ": cannot read the scenario file");
    return loadScenarioText(text, file);
}

Result Simulation::loadScenarioText(const std::string &text, const std::string &file)
{
    Scenario scn;
    Result res = parseScenario(text, file, scn);
    if (!res) return res;
    clear();
    Impl &m = *impl_;
    // Every class must be loadable before the first vessel starts.
    for (const ScenarioShip &ship : scn.ships) {
        Module *module = nullptr;
        res = m.loadModule(ship.className, module);
        if (!res) return Result::failure(file + ":" + std::to_string(ship.line) + ": " + res.message);
    }
    m.mjd = scn.mjd;
    std::vector<::Vessel *> created;
    {
        // One scope over the whole load: a vessel deleted during start-up goes once all have started.
        CallbackScope loading(m, nullptr);
        for (const ScenarioShip &ship : scn.ships) {
            Result err;
            ::Vessel *v = createScenarioVessel(*this, ship, err);
            if (!v) {
                res = Result::failure(file + ":" + std::to_string(ship.line) + ": " + err.message);
                break;
            }
            created.push_back(v);
        }
        if (res) {
            linkPendingDocks(*this); // every vessel exists now: the pairs whose second came later
            linkPendingAttachments(*this);
            if (!scn.focus.empty()) m.focus = findVessel(scn.focus);
            if (!m.focus && !m.live.empty()) m.focus = m.live.front();
            if (m.focus) m.events.push_back(SimEvent{SimEvent::FOCUS, m.focus->name, m.simt});
            // Post-creation comes once every vessel exists, so that each can find the others.
            for (::Vessel *v : created) {
                if (v->deleted || !v->callbacks) continue;
                CallbackScope s(m, v);
                m.trace(v, "clbkPostCreation");
                v->callbacks->clbkPostCreation();
            }
        }
    }
    if (!res) {
        clear();
        return res;
    }
    scn.ships.clear();
    m.scenario = scn;
    return Result::success();
}

std::vector<std::string> Simulation::vesselLines(::Vessel &vessel)
{
    ::Vessel *v = vesselFromHandle(&vessel);
    if (!v) return std::vector<std::string>();
    if (!v->callbacks) return defaultStateLines(*v);
    FileCursor out(FileCursor::SCENARIO_WRITE);
    impl_->cursors.insert(&out);
    {
        CallbackScope s(*impl_, v);
        v->callbacks->clbkSaveState((FILEHANDLE)&out);
    }
    impl_->cursors.erase(&out);
    return out.lines;
}

std::string Simulation::scenarioText()
{
    Scenario scn = impl_->scenario;
    scn.mjd = impl_->mjd;
    scn.focus = impl_->focus ? impl_->focus->name : std::string();
    std::vector<::Vessel *> order = impl_->live;
    CallbackScope saving(*impl_, nullptr); // records stay until every vessel is written
    for (::Vessel *v : order) {
        if (v->deleted) continue; // a save callback may delete a vessel saved later
        ScenarioShip ship;
        ship.name = v->name;
        ship.className = v->className;
        ship.lines = vesselLines(*v);
        scn.ships.push_back(ship);
    }
    return writeScenario(scn);
}

Result Simulation::saveScenario(const std::string &file)
{
    std::string text = scenarioText();
    if (!writeTextFile(resolve(file), text))
        return Result::failure(file + ": cannot write the scenario file");
    return Result::success();
}

} // namespace host
