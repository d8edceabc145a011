// Addons.h: the add-ons the user activated, loaded into the process before any vessel is made, as the
// simulator loads them. Vessel modules never load an add-on: they find it among the loaded modules
// (GetModuleHandleA) or do without it. An add-on exporting opcPostStep is called after every step of
// the simulation while it is active.
#ifndef HOST_ADDONS_H
#define HOST_ADDONS_H

#include <string>
#include <vector>

#include "host/HostApi.h"
#include "host/Result.h"

namespace host
{

class Simulation;

class HOSTAPI ActiveAddons
{
public:
    explicit ActiveAddons(Simulation &sim);
    // Unloads them, the last activated first. The simulation must still exist.
    ~ActiveAddons();
    ActiveAddons(const ActiveAddons &) = delete;
    ActiveAddons &operator=(const ActiveAddons &) = delete;

    // Loads "Modules\<name>.dll" of the simulation's folder. Activating an active add-on again does nothing.
    Result activate(const std::string &name);
    // Loads an add-on module given by its path (tests keep builds of an add-on outside Modules/).
    Result activateFile(const std::string &path);
    // Unloads every add-on activated here.
    void deactivateAll();

    std::vector<std::string> names() const; // as activated, in order
    bool isActive(const std::string &name) const;

private:
    struct Entry {
        std::string name;
        std::string path;
        void *library;
        void (*postStep)(double simt, double simdt, double mjd);
    };
    Result load(const std::string &name, const std::string &path);

    Simulation &sim_;
    std::vector<Entry> entries_;
};

} // namespace host

#endif // HOST_ADDONS_H
