// MeshFile.h: a mesh file as the simulator reads it ("MSHX1"): groups of vertices (position,
// normal, texture coordinates) and triangles, each group with its material and texture, then the
// material and texture tables.
#ifndef HEADLESS_MESHFILE_H
#define HEADLESS_MESHFILE_H

#include <string>
#include <vector>

#include "host/Result.h"

namespace headless
{

struct MeshVertex {
    double pos[3];
    double normal[3];
    double u, v;
};

struct MeshGroup {
    std::string label;
    int material = 0; // 1-based into the material table; 0: none
    int texture = 0;  // 1-based into the texture table; 0: none
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles; // three vertex indices each
};

struct MeshMaterial {
    std::string name;
    double diffuse[4] = {1, 1, 1, 1};
    double specular[4] = {0, 0, 0, 1};
    double power = 0;
    double emissive[4] = {0, 0, 0, 1};
};

struct Mesh {
    std::vector<MeshGroup> groups;
    std::vector<MeshMaterial> materials;
    std::vector<std::string> textures;
};

// Reads a mesh from its text; errors name the file and the line.
host::Result parseMesh(const std::string &text, const std::string &file, Mesh &out);
host::Result readMeshFile(const std::string &path, Mesh &out);

} // namespace headless

#endif // HEADLESS_MESHFILE_H
