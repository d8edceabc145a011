// ClassDockList.h: the docking ports a vessel class's config gives, made right after clbkSetClassCaps.
//
//   DockRef = x y z, DockDir = x y z, DockRot = x y z    port 0 moved there, or made if the module made none
//   BEGIN_DOCKLIST                                       then one more port for each line, after the
//   <px py pz> <dx dy dz> <rx ry rz> [ids step]          module's own
//   END_DOCKLIST
//
// A scenario cannot add a port: these and the module's are all a vessel of the class has.
#ifndef HOST_CLASSDOCKLIST_H
#define HOST_CLASSDOCKLIST_H

#include "ConfigFile.h"
#include "SimulationImpl.h"

namespace host
{

void addClassDocks(::Vessel &vessel, const ConfigFile &cfg);

} // namespace host

#endif // HOST_CLASSDOCKLIST_H
