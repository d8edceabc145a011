// MeshPose.h: a vessel's meshes as they stand: read from the files the vessel added, with every
// animation component moved to its animation's current state.
#ifndef HEADLESS_MESHPOSE_H
#define HEADLESS_MESHPOSE_H

#include <vector>

#include "MeshFile.h"
#include "host/Result.h"

class Vessel;

namespace headless
{

struct PosedMesh {
    Mesh mesh;
    unsigned visibility; // the vessel's MESHVIS_ flags for it
};

// Turns the point p (and a normal n, which only turns) about ref by angle (radians) about axis,
// as the simulator's rotation transform does: positive angles turn y towards z about x, z towards
// x about y, x towards y about z. The axis need not be of unit length.
void rotateAbout(const double ref[3], const double axis[3], double angle, double p[3]);
void rotateDirection(const double axis[3], double angle, double n[3]);

// Moves the meshes by the vessel's animations: each component by the part of its transform
// between the animation's initial state (the state the mesh is modelled in) and its current one.
void applyAnimations(const Vessel &v, std::vector<PosedMesh> &meshes);

// Reads the vessel's meshes (Meshes\<name>.msh in the simulation's folder) as modelled.
host::Result vesselMeshes(const Vessel &v, std::vector<PosedMesh> &out);

// The same, posed.
host::Result posedMeshes(const Vessel &v, std::vector<PosedMesh> &out);

} // namespace headless

#endif // HEADLESS_MESHPOSE_H
