// Addons.cpp: loading and unloading the add-ons the user activated.
#include "host/Addons.h"

#include "HostPaths.h"
#include "ModuleLibrary.h"
#include "TextUtil.h"
#include "host/Simulation.h"

namespace host
{

ActiveAddons::ActiveAddons(Simulation &sim) : sim_(sim) {}

// Unloading uses sim_, so the simulation must outlive this object.
ActiveAddons::~ActiveAddons()
{
    deactivateAll();
}

Result ActiveAddons::activate(const std::string &name)
{
    const std::string fileName = "Modules\\" + name + ".dll";
    return load(name, sim_.resolve(fileName));
}

// Takes the add-on's name from the file name. The folder is cut off before the dot is looked for,
// so "Mods.v2\Foo.dll" gives "Foo" and the dot in the folder does no harm.
Result ActiveAddons::activateFile(const std::string &path)
{
    std::string name = path;
    const size_t sep = name.find_last_of("\\/");
    if (sep != std::string::npos) name = name.substr(sep + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    return load(name, path);
}

Result ActiveAddons::load(const std::string &name, const std::string &path)
{
    // Activating a name again succeeds without a second load or step routine. Only the name
    // counts, without regard to case, even if the path differs.
    if (isActive(name)) return Result::success();
    if (!fileExists(path)) return Result::failure("add-on " + name + " not found: " + path);
    std::string error;
    void *library = openLibrary(path, error);
    if (!library) return Result::failure("add-on " + name + ": " + error);
    // Through void (*)(void): the one function type any other may be cast from and to.
    Simulation::PluginStepRoutine postStep =
        (Simulation::PluginStepRoutine)(void (*)(void))librarySymbol(library, "opcPostStep");
    sim_.addPluginPostStep(postStep);
    // The routine is kept with the library so that deactivateAll can remove exactly what was added
    // here.
    entries_.push_back(Entry{name, path, library, postStep});
    return Result::success();
}

// Unloads in reverse order of loading. The step routine is removed before its library is closed,
// since its code goes away with the library, and the entry is dropped last because both calls read
// it.
void ActiveAddons::deactivateAll()
{
    while (!entries_.empty()) {
        sim_.removePluginPostStep(entries_.back().postStep);
        closeLibrary(entries_.back().library);
        entries_.pop_back();
    }
}

std::vector<std::string> ActiveAddons::names() const
{
    std::vector<std::string> list;
    for (const Entry &e : entries_)
        list.push_back(e.name);
    return list;
}

bool ActiveAddons::isActive(const std::string &name) const
{
    for (const Entry &e : entries_)
        if (equalsNoCase(e.name, name)) return true;
    return false;
}

} // namespace host
