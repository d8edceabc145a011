// VesselAPI.h: the vessel interface classes VESSEL and VESSEL2.
#ifndef __VESSELAPI_H
#define __VESSELAPI_H

#include "OrbiterAPI.h"

// The simulator-side interface of one vessel. A module derives its vessel class from
// VESSEL2 and calls these members on itself. VESSEL has no virtual destructor: a module
// deletes its objects through a pointer to its own class.
class OAPIFUNC VESSEL
{
    // version and flightmodel are private, so this is what lets VESSEL2 code reach them, for
    // instance to mark an object as a VESSEL2.
    friend class VESSEL2;

public:
    VESSEL(OBJHANDLE hVessel, int fmodel = 1);

    // Identity and state
    const OBJHANDLE GetHandle() const;
    char *GetName() const;
    char *GetClassName() const;
    int GetFlightModel() const;
    // VESSEL has no virtual functions, so dynamic_cast cannot tell the two classes apart. Check
    // this number before a static_cast from VESSEL to VESSEL2, because calling a clbk member on a
    // plain VESSEL is undefined.
    int Version() const; // 0 for a VESSEL, 1 for a VESSEL2
    // Look at status.status before using vrot: for a landed vessel vrot.x holds an altitude, not a
    // rate. GetAngularVel has no such double meaning.
    void GetStatus(VESSELSTATUS &status) const;
    void DefSetState(const VESSELSTATUS *status) const;
    // Test bit 0 with a mask rather than comparing the whole value with 1.
    DWORD GetFlightStatus() const; // bit 0: landed
    double GetAltitude() const;    // [m] above the body's mean radius
    double GetGroundspeed() const; // [m/s] relative to the surface
    double GetPitch() const;       // [rad] of the nose above the horizon
    double GetBank() const;        // [rad] about the nose, against the horizon

    // Class capabilities
    void SetSize(double size) const;
    double GetSize() const;
    void SetEmptyMass(double m) const;
    double GetEmptyMass() const;
    double GetMass() const;
    // The order is z forward, z backward, x, y, unlike the x, y, z of the vector setters. All four
    // are doubles, so swapped arguments compile without a warning.
    void SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const;
    void SetWingAspect(double aspect) const;
    void SetWingEffectiveness(double eff) const;
    void SetCrossSections(const VECTOR3 &cs) const;
    void SetRotDrag(const VECTOR3 &rd) const;
    void SetPitchMomentScale(double scale) const;
    void SetBankMomentScale(double scale) const;
    void SetPMI(const VECTOR3 &pmi) const;
    void SetTrimScale(double scale) const;
    void SetCameraOffset(const VECTOR3 &co) const;
    void SetCameraDefaultDirection(const VECTOR3 &cd) const;
    void SetCameraShiftRange(const VECTOR3 &fpos, const VECTOR3 &lpos, const VECTOR3 &rpos) const;
    void SetTouchdownPoints(const VECTOR3 &pt1, const VECTOR3 &pt2, const VECTOR3 &pt3) const;
    void GetTouchdownPoints(VECTOR3 &pt1, VECTOR3 &pt2, VECTOR3 &pt3) const;
    void EnableTransponder(bool enable) const;

    // Aerodynamics
    AIRFOILHANDLE CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3 &ref, AirfoilCoeffFuncEx cf,
                                 void *context, double c, double S, double A) const;
    void CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3 &ref,
                              int axis = AIRCTRL_AXIS_AUTO, UINT anim = (UINT)-1) const;
    // The simulator keeps the pointer and reads the drag level through it later, so the variable
    // must live as long as the vessel.
    void CreateVariableDragElement(const double *drag, double factor, const VECTOR3 &ref) const;
    // The overloads differ in the const of the pointer alone, so passing the address of an
    // ordinary double picks this one. Pass a const double pointer to reach the other.
    void CreateVariableDragElement(double *drag, double factor, const VECTOR3 &ref) const; // obsolete
    void SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const;
    double GetControlSurfaceLevel(AIRCTRL_TYPE type) const;

    // Lights
    void AddBeacon(BEACONLIGHTSPEC *bs);

    // Meshes
    UINT AddMesh(MESHHANDLE hMesh, const VECTOR3 *ofs = 0) const;
    // A char buffer or string literal selects this overload, while a MESHHANDLE, being a void
    // pointer, selects the other. A literal 0 is ambiguous. The index returned is the one
    // SetMeshVisibilityMode and the MGROUP transforms take.
    UINT AddMesh(const char *meshname, const VECTOR3 *ofs = 0) const;
    // mode is a set of MESHVIS bits. MESHVIS_ALWAYS is 0x01 | 0x02 = 0x03 and leaves out the
    // virtual cockpit; to include it, add MESHVIS_VC, giving 0x07.
    void SetMeshVisibilityMode(UINT idx, WORD mode) const;

    // Propellant and thrusters
    PROPELLANT_HANDLE CreatePropellantResource(double maxmass, double mass = -1.0,
                                               double efficiency = 1.0) const;
    double GetPropellantMass(PROPELLANT_HANDLE ph) const;
    // GetPropellantMass divided by this gives the fill level: 150 kg of 600 kg is 0.25. Guard the
    // division where the maximum can be zero.
    double GetPropellantMaxMass(PROPELLANT_HANDLE ph) const;
    THRUSTER_HANDLE CreateThruster(const VECTOR3 &pos, const VECTOR3 &dir, double maxth0,
                                   PROPELLANT_HANDLE hp = NULL, double isp0 = 0.0, double isp_ref = 0.0,
                                   double p_ref = 101.4e3) const;
    UINT AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, SURFHANDLE tex = 0) const;
    PSTREAM_HANDLE AddExhaustStream(THRUSTER_HANDLE th, PARTICLESTREAMSPEC *pss = 0) const;
    PSTREAM_HANDLE AddExhaustStream(THRUSTER_HANDLE th, const VECTOR3 &pos,
                                    PARTICLESTREAMSPEC *pss = 0) const;
    THGROUP_HANDLE CreateThrusterGroup(THRUSTER_HANDLE *th, int nth, THGROUP_TYPE thgt) const;
    double GetThrusterLevel(THRUSTER_HANDLE th) const;
    DWORD GetThrusterCount() const;
    THRUSTER_HANDLE GetThrusterHandleByIndex(DWORD idx) const;
    void SetThrusterLevel(THRUSTER_HANDLE th, double level) const;
    double GetThrusterGroupLevel(THGROUP_TYPE thgt) const;
    // Reads a group by the handle from CreateThrusterGroup, which tells apart several groups made
    // as THGROUP_USER.
    double GetThrusterGroupLevel(THGROUP_HANDLE thg) const;
    // There is no overload for a handle here, so a group known by its handle is driven through
    // SetThrusterLevel on its thrusters.
    void SetThrusterGroupLevel(THGROUP_TYPE thgt, double level) const;

    // Animations
    UINT CreateAnimation(double initial_state) const;
    // trans must outlive the animation, and so must its grp array, since MGROUP_TRANSFORM stores
    // that pointer without copying the array. state0 and state1 bound the part of the animation in
    // which this component moves: with 0.25 and 0.75, a state of 0.5 is half of its motion. A
    // parent must be added first, as its handle is needed here.
    ANIMATIONCOMPONENT_HANDLE AddAnimationComponent(UINT anim, double state0, double state1,
                                                    MGROUP_TRANSFORM *trans,
                                                    ANIMATIONCOMPONENT_HANDLE parent = NULL) const;
    bool SetAnimation(UINT anim, double state) const;
    double GetAnimation(UINT anim) const;

    // Scenario
    void SaveDefaultState(FILEHANDLE scn) const;
    // Takes the scenario lines a clbkLoadStateEx override does not recognise, along with the
    // status pointer that callback received. Dropping such lines loses the default state they
    // carry.
    void ParseScenarioLineEx(char *line, void *status) const;

    // Docking and attachments
    // A port made in clbkSetClassCaps comes before those of the class config.
    DOCKHANDLE CreateDock(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot) const;
    UINT DockCount() const;
    DOCKHANDLE GetDockHandle(UINT n) const;
    OBJHANDLE GetDockStatus(DOCKHANDLE hDock) const;
    ATTACHMENTHANDLE CreateAttachment(bool toparent, const VECTOR3 &pos, const VECTOR3 &dir,
                                      const VECTOR3 &rot, const char *id, bool loose = false) const;
    DWORD AttachmentCount(bool toparent) const;
    // Indices run from 0 to AttachmentCount(toparent) - 1, counted separately for each value of
    // toparent, so use the same flag in both calls.
    ATTACHMENTHANDLE GetAttachmentHandle(bool toparent, DWORD i) const;
    const char *GetAttachmentId(ATTACHMENTHANDLE attachment) const;
    void GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3 &pos, VECTOR3 &dir, VECTOR3 &rot) const;
    void SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3 &pos, const VECTOR3 &dir,
                             const VECTOR3 &rot) const;

    // Frames
    void GetAngularVel(VECTOR3 &avel) const;
    void GetRotationMatrix(MATRIX3 &R) const;
    void SetRotationMatrix(const MATRIX3 &R) const;
    // Rotates without shifting, so it suits directions; Local2Rel also adds the vessel's position
    // relative to its reference body.
    void GlobalRot(const VECTOR3 &rloc, VECTOR3 &rglob) const;
    void Local2Rel(const VECTOR3 &local, VECTOR3 &rel) const;
    // Subtracts the vessel's global position, then applies the inverse rotation. For a rotation
    // matrix the inverse is the transpose, which is what tmul applies.
    void Global2Local(const VECTOR3 &global, VECTOR3 &local) const;
    void GetGlobalPos(VECTOR3 &pos) const;

    // Input: the key goes to the vessel's clbkConsumeBufferedKey, whose answer comes back
    int SendBufferedKey(DWORD key, bool down = true, char *kstate = 0);

private:
    class Vessel *vessel; // the simulator's own record of this vessel
    short flightmodel;
    // These fields are part of the layout that derived classes in modules are compiled against, so
    // changing their size or order requires rebuilding those modules.
    short version; // 0 for VESSEL, 1 for VESSEL2
};

// The callback interface: the simulator calls these members of every vessel it drives.
class OAPIFUNC VESSEL2 : public VESSEL
{
public:
    // Overrides in a module's class are not reached by virtual calls made while this constructor
    // runs.
    VESSEL2(OBJHANDLE hVessel, int fmodel = 1);

    // The simulator calls these through the virtual table, so inserting, removing or reordering
    // them breaks modules already built. An override must repeat the signature exactly, or it
    // merely hides the function and is not called.
    virtual void clbkSetClassCaps(FILEHANDLE cfg);
    virtual void clbkSaveState(FILEHANDLE scn);
    virtual void clbkLoadStateEx(FILEHANDLE scn, void *status);
    virtual void clbkSetStateEx(const void *status);
    virtual void clbkPostCreation();
    virtual void clbkFocusChanged(bool getfocus, OBJHANDLE hNewVessel, OBJHANDLE hOldVessel);
    // simdt is the length of the step in seconds and varies, so scale rates by it: 0.5 per second
    // over a 0.02 s step is 0.01.
    virtual void clbkPreStep(double simt, double simdt, double mjd);
    virtual void clbkPostStep(double simt, double simdt, double mjd);
    virtual bool clbkPlaybackEvent(double simt, double event_t, const char *event_type, const char *event);
    virtual void clbkVisualCreated(VISHANDLE vis, int refcount);
    virtual void clbkVisualDestroyed(VISHANDLE vis, int refcount);
    // HUDPAINTSPEC gives Scale in pixels per degree, so convert radians with DEG first. With CX
    // 400 and Scale 20, a mark 3 degrees to the right lies at x = 460. Restore any GDI object
    // selected into hDC before returning.
    virtual void clbkDrawHUD(int mode, const HUDPAINTSPEC *hps, HDC hDC);
    virtual void clbkRCSMode(int mode);
    virtual void clbkADCtrlMode(DWORD mode);
    virtual void clbkHUDMode(int mode);
    virtual void clbkMFDMode(int mfd, int mode);
    virtual void clbkNavMode(int mode, bool active);
    virtual void clbkDockEvent(int dock, OBJHANDLE mate);
    virtual void clbkAnimate(double simt);
    // Test keys in kstate with KEYDOWN, whose result is 0x80 or 0, not 1.
    virtual int clbkConsumeDirectKey(char *kstate);
    // Called for press and release alike, so check down or an action runs twice. A nonzero answer
    // marks the key as consumed.
    virtual int clbkConsumeBufferedKey(DWORD key, bool down, char *kstate);
    virtual bool clbkLoadGenericCockpit();
    virtual bool clbkLoadPanel(int id);
    virtual bool clbkPanelMouseEvent(int id, int event, int mx, int my);
    virtual bool clbkPanelRedrawEvent(int id, int event, SURFHANDLE surf);
    virtual bool clbkLoadVC(int id);
    virtual bool clbkVCMouseEvent(int id, int event, VECTOR3 &p);
    virtual bool clbkVCRedrawEvent(int id, int event, SURFHANDLE surf);
};

#endif // !__VESSELAPI_H
