// Resources.cpp: textures and meshes registered by name. Handles are stable addresses; the same
// name gives the same handle, so a module's repeated registrations do not pile up.
#include "Resources.h"

#include <deque>

#include "TextUtil.h"

namespace host
{

namespace
{
struct Texture {
    std::string name;
    bool particle;
};
struct GlobalMesh {
    std::string name;
    bool found; // the file was in Meshes/ when first loaded
};
std::deque<Texture> &textures()
{
    static std::deque<Texture> list;
    return list;
}
std::deque<GlobalMesh> &meshes()
{
    static std::deque<GlobalMesh> list;
    return list;
}
} // namespace

SURFHANDLE registerTexture(const char *name, bool particle)
{
    if (!name) return nullptr;
    for (Texture &t : textures())
        if (t.particle == particle && equalsNoCase(t.name, name)) return &t;
    textures().push_back(Texture{name, particle});
    return &textures().back();
}

MESHHANDLE loadGlobalMesh(const char *name, bool found)
{
    if (!name) return nullptr;
    for (GlobalMesh &m : meshes())
        if (equalsNoCase(m.name, name)) return &m;
    meshes().push_back(GlobalMesh{name, found});
    return &meshes().back();
}

std::string textureNameOf(SURFHANDLE tex)
{
    for (const Texture &t : textures())
        if (&t == tex) return t.name;
    return std::string();
}

std::string meshNameOf(MESHHANDLE mesh)
{
    for (const GlobalMesh &m : meshes())
        if (&m == mesh) return m.name;
    return std::string();
}

} // namespace host
