// SimulationModules.cpp: loading the module of a vessel class, once per module.
#include "ConfigFile.h"
#include "HostPaths.h"
#include "ModuleLibrary.h"
#include "SimulationImpl.h"
#include "TextUtil.h"

namespace host
{

// Finds the module that serves a vessel class and opens its library on first use. The class's
// config file names the module, and the list of loaded modules is searched for that name in any
// letter case, so classes that share a module share one record. A new record joins the list only
// after its library has opened and ovcInit was found, so a failed load leaves the list as it was
// and module null.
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
    // Points at the record only while openLibrary runs: m still owns it, and a failure below frees
    // it.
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
    // Taken before the move, which empties m. The record itself stays at its address when the
    // vector grows.
    module = m.get();
    modules.push_back(std::move(m));
    return Result::success();
}

} // namespace host
