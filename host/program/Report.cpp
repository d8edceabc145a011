// Report.cpp: stamping output lines with the simulation time and spotting what changed.
#include "Report.h"

#include "host/Simulation.h"
#include "host/platform/HudSurface.h"

namespace headless
{

// Keeps a reference to the simulation and the stream without owning them: both must outlive the
// report, and neither is closed here.
Report::Report(host::Simulation &sim, FILE *out) : sim_(sim), out_(out) {}

// Defined in this file, where HudSurface is a complete type, as destroying hud_ requires.
Report::~Report() = default;

// At 12.5 s the line starts with "[   12.50] ". Flushing after each line keeps what was printed if
// the run breaks off later.
void Report::line(const std::string &text)
{
    fprintf(out_, "[%8.2f] %s\n", sim_.simTime(), text.c_str());
    fflush(out_);
}

// Watchers run in the order they were added, and stay for the life of the report.
void Report::addWatcher(std::function<void(Report &)> watcher)
{
    watchers_.push_back(watcher);
}

// Compares the simulation with what was seen at the last call and prints the differences.
void Report::look(bool drawHud)
{
    const std::vector<host::SimEvent> &events = sim_.events();
    // eventsSeen_ is kept between calls, so each event is printed once. This relies on the list
    // only growing, as does the message loop below.
    for (; eventsSeen_ < events.size(); eventsSeen_++) {
        const host::SimEvent &e = events[eventsSeen_];
        switch (e.kind) {
        case host::SimEvent::CREATED:
            line("created vessel " + e.vessel);
            break;
        case host::SimEvent::DELETED:
            line("deleted vessel " + e.vessel);
            break;
        case host::SimEvent::FOCUS:
            line(e.vessel.empty() ? std::string("no focus vessel") : "focus on " + e.vessel);
            break;
        }
    }
    const std::vector<std::string> &messages = sim_.messages();
    for (; messagesSeen_ < messages.size(); messagesSeen_++)
        line("host: " + messages[messagesSeen_]);
    for (const std::function<void(Report &)> &watcher : watchers_)
        watcher(*this);

    if (drawHud) {
        std::vector<std::string> texts;
        if (::Vessel *focus = sim_.focus()) {
            // One surface for the whole run: on Windows each one is a bitmap of some megabytes.
            if (!hud_) hud_.reset(new host::HudSurface(HUD_WIDTH, HUD_HEIGHT));
            // Without this the texts of earlier drawings would still be on the surface's list.
            hud_->forgetTexts();
            sim_.drawHud(*focus, HUD_WIDTH, HUD_HEIGHT, hud_->dc());
            for (const host::HudText &t : hud_->texts())
                if (!t.text.empty()) texts.push_back(t.text);
        }
        for (const std::string &t : texts) {
            bool seen = false;
            for (const std::string &old : hudTexts_)
                seen = seen || old == t;
            if (!seen) line("HUD: " + t);
        }
        // Only the last drawing is remembered: a text that vanishes and comes back is printed
        // again. A call without drawHud leaves the memory as it is.
        hudTexts_ = texts;
    }

    std::string debug = sim_.debugString();
    if (debug != debug_) line(debug.empty() ? std::string("debug line cleared") : "debug: " + debug);
    debug_ = debug;

    const host::InputBox *box = sim_.inputBox();
    // A box that stays open is announced once; a different title counts as a new box, with no
    // "closed" line between.
    if (box && (!inputBoxOpen_ || box->title != inputBoxTitle_)) line("input box: " + box->title);
    if (!box && inputBoxOpen_) line("input box closed");
    inputBoxOpen_ = box != nullptr;
    inputBoxTitle_ = box ? box->title : std::string();
}

} // namespace headless
