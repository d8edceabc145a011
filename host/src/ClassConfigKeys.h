// ClassConfigKeys.h: the generic keys of a vessel class's config, read right after clbkSetClassCaps
// and before the class's docking ports, so that a key in the file overrides what the module set.
//
//   BaseClass = <class>                    that class's config read first (and its base before it)
//   Mass, Size, WingAspect, WingEffectiveness = <number>
//   Inertia, CrossSections, RotResistance, CameraOffset = <x y z>
//   CW = <z+ z- x y>
//   TouchdownPoints = <x1 y1 z1 x2 y2 z2 x3 y3 z3>   springs of 1e6 N/m, damped at 1e5 N s/m
//   EnableFocus, EnableXPDR = TRUE | FALSE; XPDR = <step>
//   PropellantResource1, 2, ... = <max mass> [<efficiency>]   one more tank each, after the module's
//   MaxFuel = <max mass>                    a tank, when the vessel has none
//
// Keys are matched without regard to case, the first of a name counts, `;` starts a comment and
// nothing after END_PARSE is read. A focusable vessel gets its two nav receivers.
#ifndef HOST_CLASSCONFIGKEYS_H
#define HOST_CLASSCONFIGKEYS_H

#include <string>

#include "ConfigFile.h"
#include "SimulationImpl.h"

namespace host
{

// The value of a "key = value" line before END_PARSE, the first of its name; false when absent.
bool classKey(const ConfigFile &cfg, const std::string &key, std::string &value);

void applyClassConfigKeys(Simulation &sim, ::Vessel &vessel, const ConfigFile &cfg);

} // namespace host

#endif // HOST_CLASSCONFIGKEYS_H
