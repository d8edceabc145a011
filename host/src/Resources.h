// Resources.h: textures and meshes the modules register by name, shared by every simulation in the process.
#ifndef HOST_RESOURCES_H
#define HOST_RESOURCES_H

#include <string>

#include "OrbiterAPI.h"

namespace host
{

SURFHANDLE registerTexture(const char *name, bool particle);
MESHHANDLE loadGlobalMesh(const char *name, bool found);
std::string textureNameOf(SURFHANDLE tex); // "" for unknown handles
std::string meshNameOf(MESHHANDLE mesh);

} // namespace host

#endif // HOST_RESOURCES_H
