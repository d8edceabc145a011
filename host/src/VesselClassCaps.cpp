// VesselClassCaps.cpp: VESSEL's class capability setters, aerodynamics, beacons and meshes.
#include "SimulationImpl.h"
#include "VesselAPI.h"
#include "flight/GroundContact.h"

// Takes a module's description of its vessel (mass, drag, surfaces, touchdown points, lights and
// meshes) into the host's record. Each call does nothing without a record, and otherwise logs its
// arguments before it stores or checks anything, so ignored values show in the log too. Most
// setters only store, but SetTouchdownPoints derives spring values from the empty mass of that
// moment and may move a parked vessel, so SetEmptyMass belongs before it. Surface levels are
// shared by type, and meshes are addressed by the index that AddMesh returns.
void VESSEL::SetSize(double size) const
{
    if (!vessel) return;
    vessel->log("SetSize", {size});
    vessel->size = size;
}

double VESSEL::GetSize() const
{
    if (!vessel) return 0;
    vessel->log("GetSize");
    return vessel->size;
}

// Touchdown springs already made keep their stiffness; only another SetTouchdownPoints call here
// works it out again from the new mass.
void VESSEL::SetEmptyMass(double m) const
{
    if (!vessel) return;
    vessel->log("SetEmptyMass", {m});
    vessel->emptyMass = m;
}

double VESSEL::GetEmptyMass() const
{
    if (!vessel) return 0;
    vessel->log("GetEmptyMass");
    return vessel->emptyMass;
}

// Empty mass plus what the propellants hold now, summed anew at each call.
double VESSEL::GetMass() const
{
    if (!vessel) return 0;
    vessel->log("GetMass");
    return vessel->totalMass();
}

void VESSEL::SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const
{
    if (!vessel) return;
    vessel->log("SetCW", {cw_z_pos, cw_z_neg, cw_x, cw_y});
    // The z values come first, forward and backward apart, then x and y: the slots are not in x,
    // y, z order.
    vessel->cw[0] = cw_z_pos;
    vessel->cw[1] = cw_z_neg;
    vessel->cw[2] = cw_x;
    vessel->cw[3] = cw_y;
}

void VESSEL::SetWingAspect(double aspect) const
{
    if (!vessel) return;
    vessel->log("SetWingAspect", {aspect});
    vessel->wingAspect = aspect;
}

void VESSEL::SetWingEffectiveness(double eff) const
{
    if (!vessel) return;
    vessel->log("SetWingEffectiveness", {eff});
    vessel->wingEffectiveness = eff;
}

void VESSEL::SetCrossSections(const VECTOR3 &cs) const
{
    if (!vessel) return;
    vessel->log("SetCrossSections", {cs.x, cs.y, cs.z});
    vessel->crossSections = cs;
}

void VESSEL::SetRotDrag(const VECTOR3 &rd) const
{
    if (!vessel) return;
    vessel->log("SetRotDrag", {rd.x, rd.y, rd.z});
    vessel->rotDrag = rd;
}

void VESSEL::SetPitchMomentScale(double scale) const
{
    if (!vessel) return;
    vessel->log("SetPitchMomentScale", {scale});
    vessel->pitchMomentScale = scale;
    // Tells a scale that was set from the initial one, even where both are the same number.
    vessel->pitchMomentScaleSet = true;
}

void VESSEL::SetBankMomentScale(double scale) const
{
    if (!vessel) return;
    vessel->log("SetBankMomentScale", {scale});
    vessel->bankMomentScale = scale;
    vessel->bankMomentScaleSet = true;
}

void VESSEL::SetPMI(const VECTOR3 &pmi) const
{
    if (!vessel) return;
    vessel->log("SetPMI", {pmi.x, pmi.y, pmi.z});
    vessel->pmi = pmi;
}

void VESSEL::SetTrimScale(double scale) const
{
    if (!vessel) return;
    vessel->log("SetTrimScale", {scale});
    vessel->trimScale = scale;
}

void VESSEL::SetCameraOffset(const VECTOR3 &co) const
{
    if (!vessel) return;
    vessel->log("SetCameraOffset", {co.x, co.y, co.z});
    vessel->cameraOffset = co;
}

void VESSEL::SetCameraDefaultDirection(const VECTOR3 &cd) const
{
    if (!vessel) return;
    vessel->log("SetCameraDefaultDirection", {cd.x, cd.y, cd.z});
    vessel->cameraDefaultDirection = cd;
}

void VESSEL::SetCameraShiftRange(const VECTOR3 &fpos, const VECTOR3 &lpos, const VECTOR3 &rpos) const
{
    if (!vessel) return;
    vessel->log("SetCameraShiftRange",
                {fpos.x, fpos.y, fpos.z, lpos.x, lpos.y, lpos.z, rpos.x, rpos.y, rpos.z});
    vessel->cameraShiftRange[0] = fpos;
    vessel->cameraShiftRange[1] = lpos;
    vessel->cameraShiftRange[2] = rpos;
}

// While iface is unset or a state is being loaded, the new points are stored but the vessel stays
// where it is; createVesselImpl stands a landed one on them after its first state is applied,
// unless that state came with its own height and attitude.
void VESSEL::SetTouchdownPoints(const VECTOR3 &pt1, const VECTOR3 &pt2, const VECTOR3 &pt3) const
{
    if (!vessel) return;
    vessel->log("SetTouchdownPoints", {pt1.x, pt1.y, pt1.z, pt2.x, pt2.y, pt2.z, pt3.x, pt3.y, pt3.z});
    vessel->touchdownPoints[0] = pt1;
    vessel->touchdownPoints[1] = pt2;
    vessel->touchdownPoints[2] = pt3;
    vessel->touchdownPointsSet = true;
    // The simulator makes each point's spring from the empty mass of the time, 1e6 N/m while that is
    // still its default 1000 kg (the host's unset 0 stands for it), damped at a tenth of it.
    const double m = vessel->emptyMass;
    // An empty mass of 5000 kg gives 20 * 5000 = 100000 N/m and a damping of 10000; an unset mass
    // or exactly 1000 kg gives 1e6 and 100000.
    vessel->touchdownStiffness = (m > 0 && m != 1000) ? 20 * m : 1e6;
    vessel->touchdownDamping = 0.1 * vessel->touchdownStiffness;
    // Start-up clears this flag at its end, so it marks points changed after that.
    vessel->touchdownMoved = true;
    // A parked vessel stands on the points it has now; in flight the step frees it.
    if (vessel->state.landed && !vessel->loading && vessel->iface) host::flight::standOnGround(*vessel);
}

void VESSEL::EnableTransponder(bool enable) const
{
    if (!vessel) return;
    vessel->log("EnableTransponder", {enable ? 1.0 : 0.0});
    vessel->transponder = enable;
}

// The handle is the address of the list's own element, so the list must not move its elements as
// it grows. The coefficient function and its context are kept as given and must stay valid as long
// as the airfoil is used; the log leaves both out.
AIRFOILHANDLE VESSEL::CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3 &ref, AirfoilCoeffFuncEx cf,
                                     void *context, double c, double S, double A) const
{
    if (!vessel) return nullptr;
    vessel->log("CreateAirfoil3", {(double)align, ref.x, ref.y, ref.z, c, S, A});
    vessel->airfoils.push_back(host::Airfoil{align, ref, cf, context, c, S, A});
    return &vessel->airfoils.back();
}

namespace
{

// The axis the simulator gives AIRCTRL_AXIS_AUTO: elevators and flaps push along x (positive), rudders
// along y, an aileron on the right along +x and one on the left along -x.
int resolvedAxis(AIRCTRL_TYPE type, const VECTOR3 &ref, int axis)
{
    // An axis chosen by the module stands, whatever the surface's type.
    if (axis != AIRCTRL_AXIS_AUTO) return axis;
    switch (type) {
    case AIRCTRL_RUDDER:
    case AIRCTRL_RUDDERTRIM:
        return AIRCTRL_AXIS_YPOS;
    case AIRCTRL_AILERON:
        // A reference point exactly on the centre line, x = 0, counts as left.
        return ref.x > 0 ? AIRCTRL_AXIS_XPOS : AIRCTRL_AXIS_XNEG;
    default:
        return AIRCTRL_AXIS_XPOS;
    }
}

} // namespace

// The surface carries no level of its own: levels are kept by type, so two ailerons follow one
// setting.
void VESSEL::CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3 &ref, int axis,
                                  UINT anim) const
{
    if (!vessel) return;
    // The log holds the axis as the module passed it, before it is resolved, and writes the "no
    // animation" value (UINT)-1 as -1 instead of a huge positive number.
    vessel->log("CreateControlSurface", {(double)type, area, dCl, ref.x, ref.y, ref.z, (double)axis,
                                         anim == (UINT)-1 ? -1.0 : (double)anim});
    // The simulator resolves the automatic axis when the surface is made.
    vessel->controlSurfaces.push_back(
        host::ControlSurface{type, area, dCl, ref, resolvedAxis(type, ref, axis), anim});
}

// The module sets the type's target; the level follows it, a full travel a second, as the vessel flies.
void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const
{
    if (!vessel) return;
    vessel->log("SetControlSurfaceLevel", {(double)type, level});
    // As unsigned, a negative type becomes a huge number, so one comparison turns away both ends
    // before the array is indexed.
    if ((unsigned)type >= (unsigned)host::SURFACE_TYPES) return;
    // Only the target changes here, held within -1 to 1: a level of 1.4 is stored as 1.
    vessel->surfaceLevels[type].permanent = level < -1 ? -1 : (level > 1 ? 1 : level);
}

// Gives the level reached so far, not the target: just after a set to 1 it can still return the
// old position. An unknown type gives 0.
double VESSEL::GetControlSurfaceLevel(AIRCTRL_TYPE type) const
{
    if (!vessel) return 0;
    vessel->log("GetControlSurfaceLevel", {(double)type});
    if ((unsigned)type >= (unsigned)host::SURFACE_TYPES) return 0;
    return vessel->surfaceLevels[type].level;
}

// The element keeps the pointer, not the number behind it, so the module can vary the drag through
// its own variable, which must live as long as the element. A null pointer is logged as 0 and
// still stored.
void VESSEL::CreateVariableDragElement(const double *drag, double factor, const VECTOR3 &ref) const
{
    if (!vessel) return;
    vessel->log("CreateVariableDragElement", {drag ? *drag : 0.0, factor, ref.x, ref.y, ref.z});
    vessel->dragElements.push_back(host::DragElement{drag, factor, ref});
}

// The simulator's older overload: the same element, under a name of its own in the record, so that a
// module that still picks it shows.
void VESSEL::CreateVariableDragElement(double *drag, double factor, const VECTOR3 &ref) const
{
    if (!vessel) return;
    vessel->log("CreateVariableDragElement (obsolete)", {drag ? *drag : 0.0, factor, ref.x, ref.y, ref.z});
    vessel->dragElements.push_back(host::DragElement{drag, factor, ref});
}

// The module's own structure is listed, not a copy, so it must outlive its use here and later
// changes to it are seen. A null pointer is logged with shape -1 and adds nothing.
void VESSEL::AddBeacon(BEACONLIGHTSPEC *bs)
{
    if (!vessel) return;
    vessel->log("AddBeacon", {bs ? (double)bs->shape : -1.0, bs ? bs->size : 0.0, bs ? bs->falloff : 0.0,
                              bs ? bs->period : 0.0, bs ? bs->duration : 0.0, bs ? bs->tofs : 0.0,
                              bs ? (bs->active ? 1.0 : 0.0) : 0.0});
    if (bs) vessel->beacons.push_back(bs);
}

// Returns the mesh's place in the list, 0 for the first. A call without a record returns 0 as
// well, so 0 is no sign of failure.
UINT VESSEL::AddMesh(MESHHANDLE hMesh, const VECTOR3 *ofs) const
{
    if (!vessel) return 0;
    std::string name = vessel->sim.meshName(hMesh);
    if (ofs)
        vessel->log("AddMesh", {ofs->x, ofs->y, ofs->z}, name);
    else
        vessel->log("AddMesh", {}, name);
    // The flag keeps "no offset given" apart from an offset of zero, since both store a zero
    // vector. A new mesh starts with external visibility until SetMeshVisibilityMode changes it.
    vessel->meshes.push_back(
        host::MeshEntry{hMesh, name, ofs != nullptr, ofs ? *ofs : _V(0, 0, 0), MESHVIS_EXTERNAL});
    return (UINT)(vessel->meshes.size() - 1);
}

// Here the entry has no handle, and the name alone tells which mesh is meant; a null name becomes
// an empty one. Both overloads fill one list, so their indices run on together.
UINT VESSEL::AddMesh(const char *meshname, const VECTOR3 *ofs) const
{
    if (!vessel) return 0;
    std::string name = meshname ? meshname : "";
    if (ofs)
        vessel->log("AddMesh", {ofs->x, ofs->y, ofs->z}, name);
    else
        vessel->log("AddMesh", {}, name);
    vessel->meshes.push_back(
        host::MeshEntry{nullptr, name, ofs != nullptr, ofs ? *ofs : _V(0, 0, 0), MESHVIS_EXTERNAL});
    return (UINT)(vessel->meshes.size() - 1);
}

void VESSEL::SetMeshVisibilityMode(UINT idx, WORD mode) const
{
    if (!vessel) return;
    vessel->log("SetMeshVisibilityMode", {(double)idx, (double)mode});
    // An index past the end changes nothing, though the call has been logged.
    if (idx < vessel->meshes.size()) vessel->meshes[idx].visibility = mode;
}
