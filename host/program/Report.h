// Report.h: the run's output: one line per thing that happened, stamped with the simulation time.
// It watches the focus vessel's HUD, the debug line, the input box, vessel events and host messages
// and prints what is new.
#ifndef HEADLESS_REPORT_H
#define HEADLESS_REPORT_H

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host
{
class Simulation;
class HudSurface;
} // namespace host

namespace headless
{

class Report
{
public:
    Report(host::Simulation &sim, FILE *out);
    ~Report();

    void line(const std::string &text); // "[   12.35] text"
    // Prints everything that changed since the last look. With drawHud the focus vessel's HUD is
    // drawn first: once per step, as a screen would, since drawing counts messages down.
    void look(bool drawHud);
    // Something more to look at every time, after the vessel events and host messages.
    void addWatcher(std::function<void(Report &)> watcher);

    static const int HUD_WIDTH = 1024;
    static const int HUD_HEIGHT = 768;

private:
    host::Simulation &sim_;
    FILE *out_;
    std::unique_ptr<host::HudSurface> hud_;
    std::vector<std::string> hudTexts_;
    std::string debug_;
    bool inputBoxOpen_ = false;
    std::string inputBoxTitle_;
    size_t eventsSeen_ = 0;
    size_t messagesSeen_ = 0;
    std::vector<std::function<void(Report &)>> watchers_;
};

} // namespace headless

#endif // HEADLESS_REPORT_H
