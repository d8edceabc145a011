// DeleteCommand.cpp: the script command that deletes a vessel, as another module or the user
// would: whatever it held goes with it, and a crew under way finds its ship gone.
#include "Report.h"
#include "Script.h"
#include "host/Simulation.h"

namespace headless
{

namespace
{

bool deleteCommand(RunContext &ctx, const std::vector<std::string> &args, std::string &error)
{
    ::Vessel *v = args[0] == "focus" ? ctx.sim.focus() : ctx.sim.findVessel(args[0]);
    if (!v) {
        error = args[0] == "focus" ? std::string("no vessel has the focus")
                                   : "no vessel named \"" + args[0] + "\"";
        return false;
    }
    const std::string name = v->name;
    if (!ctx.sim.deleteVessel(v)) {
        error = "cannot delete " + name;
        return false;
    }
    ctx.report.line("delete " + name + ": done");
    return true;
}

const CommandRegistration registration({"delete", "<vessel|focus>", 1, 1, false, deleteCommand});

} // namespace

} // namespace headless
