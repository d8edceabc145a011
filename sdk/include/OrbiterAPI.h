// OrbiterAPI.h: the simulator's types, constants and oapi functions as a module sees them.
#ifndef __ORBITERAPI_H
#define __ORBITERAPI_H

#include <windows.h>
#include <math.h>

#ifdef OAPI_IMPLEMENTATION
#define OAPIFUNC __declspec(dllexport)
#else
#define OAPIFUNC __declspec(dllimport)
#endif
#define DLLEXPORT __declspec(dllexport)
#define DLLCLBK extern "C" __declspec(dllexport)

// ----------------------------------------------------------------------------
// Constants
const double PI = 3.14159265358979323846;   // pi
const double PI05 = 1.57079632679489661923; // pi/2
const double PI2 = 6.28318530717958647693;  // 2 pi
const double RAD = PI / 180.0;              // degrees to radians
const double DEG = 180.0 / PI;              // radians to degrees
const double C0 = 299792458.0;              // speed of light [m/s]
const double TAUA = 499.004783806;          // light time of one astronomical unit [s]
const double AU = C0 * TAUA;                // astronomical unit [m]
const double GGRAV = 6.67259e-11;           // gravitational constant [m^3 kg^-1 s^-2]
const double G = 9.81;                      // gravitational acceleration at sea level [m/s^2]
const double ATMP = 101.4e3;                // atmospheric pressure at sea level [Pa]
const double ATMD = 1.293;                  // atmospheric density at sea level [kg/m^3]

// ----------------------------------------------------------------------------
// Handles
typedef void *OBJHANDLE;
typedef void *VISHANDLE;
typedef void *MESHHANDLE;
typedef void *DEVMESHHANDLE;
typedef void *SURFHANDLE;
typedef void *FILEHANDLE;
typedef void *THRUSTER_HANDLE;
typedef void *THGROUP_HANDLE;
typedef void *PROPELLANT_HANDLE;
typedef void *ATTACHMENTHANDLE;
typedef void *DOCKHANDLE;
typedef void *PSTREAM_HANDLE;
typedef void *AIRFOILHANDLE;
typedef void *CTRLSURFHANDLE;
typedef void *ANIMATIONCOMPONENT_HANDLE;

// ----------------------------------------------------------------------------
// Vectors and matrices
typedef union {
    double data[3];
    struct {
        double x, y, z;
    };
} VECTOR3;

typedef union {
    double data[9]; // row-major
    struct {
        double m11, m12, m13, m21, m22, m23, m31, m32, m33;
    };
} MATRIX3;

inline VECTOR3 _V(double x, double y, double z)
{
    VECTOR3 v;
    v.x = x;
    v.y = y;
    v.z = z;
    return v;
}

inline MATRIX3 _M(double m11, double m12, double m13, double m21, double m22, double m23, double m31,
                  double m32, double m33)
{
    MATRIX3 m;
    // clang-format off
    m.m11 = m11; m.m12 = m12; m.m13 = m13;
    m.m21 = m21; m.m22 = m22; m.m23 = m23;
    m.m31 = m31; m.m32 = m32; m.m33 = m33;
    // clang-format on
    return m;
}

inline VECTOR3 operator+(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.x + b.x, a.y + b.y, a.z + b.z);
}
inline VECTOR3 operator-(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.x - b.x, a.y - b.y, a.z - b.z);
}
inline VECTOR3 operator-(const VECTOR3 &a)
{
    return _V(-a.x, -a.y, -a.z);
}
inline VECTOR3 operator*(const VECTOR3 &a, double f)
{
    return _V(a.x * f, a.y * f, a.z * f);
}
inline VECTOR3 operator/(const VECTOR3 &a, double f)
{
    return _V(a.x / f, a.y / f, a.z / f);
}
inline VECTOR3 &operator+=(VECTOR3 &a, const VECTOR3 &b)
{
    a.x += b.x;
    a.y += b.y;
    a.z += b.z;
    return a;
}
inline VECTOR3 &operator-=(VECTOR3 &a, const VECTOR3 &b)
{
    a.x -= b.x;
    a.y -= b.y;
    a.z -= b.z;
    return a;
}
inline VECTOR3 &operator*=(VECTOR3 &a, double f)
{
    a.x *= f;
    a.y *= f;
    a.z *= f;
    return a;
}

inline double dotp(const VECTOR3 &a, const VECTOR3 &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline VECTOR3 crossp(const VECTOR3 &a, const VECTOR3 &b)
{
    return _V(a.y * b.z - b.y * a.z, a.z * b.x - b.z * a.x, a.x * b.y - b.x * a.y);
}
inline double length(const VECTOR3 &a)
{
    return sqrt(dotp(a, a));
}
inline VECTOR3 unit(const VECTOR3 &a)
{
    return a / length(a);
}

// Matrix times vector.
inline VECTOR3 mul(const MATRIX3 &m, const VECTOR3 &a)
{
    return _V(m.m11 * a.x + m.m12 * a.y + m.m13 * a.z, m.m21 * a.x + m.m22 * a.y + m.m23 * a.z,
              m.m31 * a.x + m.m32 * a.y + m.m33 * a.z);
}
// Transposed matrix times vector.
inline VECTOR3 tmul(const MATRIX3 &m, const VECTOR3 &a)
{
    return _V(m.m11 * a.x + m.m21 * a.y + m.m31 * a.z, m.m12 * a.x + m.m22 * a.y + m.m32 * a.z,
              m.m13 * a.x + m.m23 * a.y + m.m33 * a.z);
}
inline MATRIX3 mul(const MATRIX3 &a, const MATRIX3 &b)
{
    MATRIX3 r;
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            r.data[i * 3 + j] = a.data[i * 3] * b.data[j] + a.data[i * 3 + 1] * b.data[3 + j] +
                                a.data[i * 3 + 2] * b.data[6 + j];
    return r;
}

// ----------------------------------------------------------------------------
// Vessel status, as the simulator hands it to oapiCreateVessel and GetStatus
typedef struct {
    VECTOR3 rpos;      // position relative to rbody [m]
    VECTOR3 rvel;      // velocity relative to rbody [m/s]
    VECTOR3 vrot;      // angular velocity [rad/s]; landed: vrot.x is the altitude of the centre of gravity
    VECTOR3 arot;      // orientation (Euler angles) [rad]
    double fuel;       // fuel level, 0 to 1
    double eng_main;   // main engine level
    double eng_hovr;   // hover engine level
    OBJHANDLE rbody;   // reference body
    OBJHANDLE base;    // surface base when landed
    int port;          // base landing pad
    int status;        // 0 in flight, 1 landed
    VECTOR3 vdata[10]; // vdata[0] landed: longitude, latitude, heading [rad]
    double fdata[10];
    DWORD flag[10];
} VESSELSTATUS;

// ----------------------------------------------------------------------------
// Lights and effects
#define BEACONSHAPE_COMPACT 0
#define BEACONSHAPE_DIFFUSE 1
#define BEACONSHAPE_STAR 2

typedef struct {
    DWORD shape;     // BEACONSHAPE_*
    VECTOR3 *pos;    // position, read by the simulator every frame
    VECTOR3 *col;    // colour (r, g, b), read by the simulator every frame
    double size;     // radius [m]
    double falloff;  // brightness falloff with distance
    double period;   // strobe period [s]; 0 for steady
    double duration; // strobe flash duration [s]
    double tofs;     // strobe time offset [s]
    bool active;     // lit?
} BEACONLIGHTSPEC;

typedef struct {
    DWORD flags;
    double srcsize;     // particle size at creation [m]
    double srcrate;     // particles created per second
    double v0;          // emission velocity [m/s]
    double srcspread;   // velocity spread
    double lifetime;    // particle lifetime [s]
    double growthrate;  // particle growth [m/s]
    double atmslowdown; // slowdown in atmosphere
    enum LTYPE { EMISSIVE, DIFFUSE } ltype;
    enum LEVELMAP { LVL_FLAT, LVL_LIN, LVL_SQRT, LVL_PLIN, LVL_PSQRT } levelmap;
    double lmin, lmax;
    enum ATMSMAP { ATM_FLAT, ATM_PLIN, ATM_PLOG } atmsmap;
    double amin, amax;
    SURFHANDLE tex; // particle texture; 0 for the default
} PARTICLESTREAMSPEC;

// ----------------------------------------------------------------------------
// Cockpit
typedef struct {
    int W, H;     // HUD size [pixel]
    int CX, CY;   // HUD centre [pixel]
    double Scale; // pixels per degree
    int Markersize;
} HUDPAINTSPEC;

typedef struct {
    DWORD nmesh, ngroup; // mesh and group that show the MFD
} VCMFDSPEC;

#define MFD_LEFT 0
#define MFD_RIGHT 1

// ----------------------------------------------------------------------------
// The simulator's folders a file name can be relative to. The enumerators are global names: a
// module's own names must not repeat them.
typedef enum { ROOT, CONFIG, SCENARIOS, TEXTURES, TEXTURES2, MESHES, MODULES } PathRoot;

// ----------------------------------------------------------------------------
// Mesh visibility
#define MESHVIS_NEVER 0x00
#define MESHVIS_EXTERNAL 0x01
#define MESHVIS_COCKPIT 0x02
#define MESHVIS_ALWAYS (MESHVIS_EXTERNAL | MESHVIS_COCKPIT)
#define MESHVIS_VC 0x04

// ----------------------------------------------------------------------------
// Thrusters and aerodynamics
typedef enum {
    THGROUP_MAIN,
    THGROUP_RETRO,
    THGROUP_HOVER,
    THGROUP_ATT_PITCHUP,
    THGROUP_ATT_PITCHDOWN,
    THGROUP_ATT_YAWLEFT,
    THGROUP_ATT_YAWRIGHT,
    THGROUP_ATT_BANKLEFT,
    THGROUP_ATT_BANKRIGHT,
    THGROUP_ATT_RIGHT,
    THGROUP_ATT_LEFT,
    THGROUP_ATT_UP,
    THGROUP_ATT_DOWN,
    THGROUP_ATT_FORWARD,
    THGROUP_ATT_BACK,
    THGROUP_USER = 0x40
} THGROUP_TYPE;

typedef enum { LIFT_VERTICAL, LIFT_HORIZONTAL } AIRFOIL_ORIENTATION;

typedef enum {
    AIRCTRL_ELEVATOR,
    AIRCTRL_RUDDER,
    AIRCTRL_AILERON,
    AIRCTRL_FLAP,
    AIRCTRL_ELEVATORTRIM,
    AIRCTRL_RUDDERTRIM
} AIRCTRL_TYPE;

#define AIRCTRL_AXIS_AUTO 0
#define AIRCTRL_AXIS_YPOS 1
#define AIRCTRL_AXIS_YNEG 2
#define AIRCTRL_AXIS_XPOS 3
#define AIRCTRL_AXIS_XNEG 4

class VESSEL;
typedef void (*AirfoilCoeffFuncEx)(VESSEL *v, double aoa, double M, double Re, void *context, double *cl,
                                   double *cm, double *cd);

// ----------------------------------------------------------------------------
// Animation transforms. The simulator keeps a reference to each one for as long as
// the animation that uses it exists. Type() is the one virtual function, in the first slot, where
// the simulator and its graphics clients call it; there is no virtual destructor, so a module
// destroys a transform through its own type.
class MGROUP_TRANSFORM
{
public:
    enum TYPE { NULLTRANSFORM, ROTATE, TRANSLATE, SCALE };
    MGROUP_TRANSFORM() : mesh(0), grp(0), ngrp(0) {}
    MGROUP_TRANSFORM(UINT _mesh, UINT *_grp, UINT _ngrp) : mesh(_mesh), grp(_grp), ngrp(_ngrp) {}
    virtual TYPE Type() const { return NULLTRANSFORM; }
    UINT mesh;
    UINT *grp;
    UINT ngrp;
};

class MGROUP_ROTATE : public MGROUP_TRANSFORM
{
public:
    MGROUP_ROTATE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_ref, const VECTOR3 &_axis, float _angle)
        : MGROUP_TRANSFORM(_mesh, _grp, _ngrp), ref(_ref), axis(_axis), angle(_angle)
    {
    }
    TYPE Type() const { return ROTATE; }
    VECTOR3 ref;
    VECTOR3 axis;
    float angle;
};

class MGROUP_TRANSLATE : public MGROUP_TRANSFORM
{
public:
    MGROUP_TRANSLATE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_shift)
        : MGROUP_TRANSFORM(_mesh, _grp, _ngrp), shift(_shift)
    {
    }
    TYPE Type() const { return TRANSLATE; }
    VECTOR3 shift;
};

class MGROUP_SCALE : public MGROUP_TRANSFORM
{
public:
    MGROUP_SCALE(UINT _mesh, UINT *_grp, UINT _ngrp, const VECTOR3 &_ref, const VECTOR3 &_scale)
        : MGROUP_TRANSFORM(_mesh, _grp, _ngrp), ref(_ref), scale(_scale)
    {
    }
    TYPE Type() const { return SCALE; }
    VECTOR3 ref;
    VECTOR3 scale;
};

// ----------------------------------------------------------------------------
// Keyboard
#define OAPI_KEY_ESCAPE 0x01
#define OAPI_KEY_1 0x02
#define OAPI_KEY_2 0x03
#define OAPI_KEY_3 0x04
#define OAPI_KEY_4 0x05
#define OAPI_KEY_5 0x06
#define OAPI_KEY_6 0x07
#define OAPI_KEY_7 0x08
#define OAPI_KEY_8 0x09
#define OAPI_KEY_9 0x0A
#define OAPI_KEY_0 0x0B
#define OAPI_KEY_MINUS 0x0C
#define OAPI_KEY_EQUALS 0x0D
#define OAPI_KEY_BACK 0x0E
#define OAPI_KEY_TAB 0x0F
#define OAPI_KEY_Q 0x10
#define OAPI_KEY_W 0x11
#define OAPI_KEY_E 0x12
#define OAPI_KEY_R 0x13
#define OAPI_KEY_T 0x14
#define OAPI_KEY_Y 0x15
#define OAPI_KEY_U 0x16
#define OAPI_KEY_I 0x17
#define OAPI_KEY_O 0x18
#define OAPI_KEY_P 0x19
#define OAPI_KEY_LBRACKET 0x1A
#define OAPI_KEY_RBRACKET 0x1B
#define OAPI_KEY_RETURN 0x1C
#define OAPI_KEY_LCONTROL 0x1D
#define OAPI_KEY_A 0x1E
#define OAPI_KEY_S 0x1F
#define OAPI_KEY_D 0x20
#define OAPI_KEY_F 0x21
#define OAPI_KEY_G 0x22
#define OAPI_KEY_H 0x23
#define OAPI_KEY_J 0x24
#define OAPI_KEY_K 0x25
#define OAPI_KEY_L 0x26
#define OAPI_KEY_SEMICOLON 0x27
#define OAPI_KEY_APOSTROPHE 0x28
#define OAPI_KEY_GRAVE 0x29
#define OAPI_KEY_LSHIFT 0x2A
#define OAPI_KEY_BACKSLASH 0x2B
#define OAPI_KEY_Z 0x2C
#define OAPI_KEY_X 0x2D
#define OAPI_KEY_C 0x2E
#define OAPI_KEY_V 0x2F
#define OAPI_KEY_B 0x30
#define OAPI_KEY_N 0x31
#define OAPI_KEY_M 0x32
#define OAPI_KEY_COMMA 0x33
#define OAPI_KEY_PERIOD 0x34
#define OAPI_KEY_SLASH 0x35
#define OAPI_KEY_RSHIFT 0x36
#define OAPI_KEY_MULTIPLY 0x37
#define OAPI_KEY_LALT 0x38
#define OAPI_KEY_SPACE 0x39
#define OAPI_KEY_RCONTROL 0x9D
#define OAPI_KEY_RALT 0xB8

#define KEYDOWN(buf, key) (buf[key] & 0x80)

// ----------------------------------------------------------------------------
// oapi functions exported by the simulator
OAPIFUNC SURFHANDLE oapiRegisterExhaustTexture(char *name);
OAPIFUNC SURFHANDLE oapiRegisterParticleTexture(char *name);
OAPIFUNC const MESHHANDLE oapiLoadMeshGlobal(const char *fname);

OAPIFUNC double oapiGetInducedDrag(double cl, double A, double e);
OAPIFUNC double oapiGetWaveDrag(double M, double M1, double M2, double M3, double cmax);

OAPIFUNC double oapiGetSimTime();
OAPIFUNC double oapiGetSimStep();
OAPIFUNC double oapiGetSysTime();
OAPIFUNC double oapiGetSimMJD();
OAPIFUNC double oapiRand();

OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line);
// The value of the first "item = value" line of a class config (the handle of clbkSetClassCaps),
// the key in any case, blanks and a ';' comment taken off, into string (give it 256 characters);
// false when there is none.
OAPIFUNC bool oapiReadItem_string(FILEHANDLE f, char *item, char *string);
OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char *item, char *string);
OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, char *item, int i);
OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, char *item, double d);

OAPIFUNC void oapiOpenInputBox(char *title, bool (*Clbk)(void *id, char *str, void *usrdata), char *buf = 0,
                               int vislen = 20, void *usrdata = 0);

OAPIFUNC OBJHANDLE oapiCreateVessel(const char *name, const char *classname, const VESSELSTATUS &status);
OAPIFUNC bool oapiDeleteVessel(OBJHANDLE hVessel, OBJHANDLE hAlternativeCameraTarget = 0);
OAPIFUNC OBJHANDLE oapiGetObjectByName(char *name);
OAPIFUNC OBJHANDLE oapiGetVesselByName(char *name);
OAPIFUNC OBJHANDLE oapiGetFocusObject();
OAPIFUNC OBJHANDLE oapiSetFocusObject(OBJHANDLE hObj);
OAPIFUNC VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel);
OAPIFUNC VESSEL *oapiGetFocusInterface();
OAPIFUNC DWORD oapiGetVesselCount();
OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index);
OAPIFUNC bool oapiIsVessel(OBJHANDLE hVessel);
OAPIFUNC void oapiGetObjectName(OBJHANDLE hObj, char *name, int n);
// The vessel's heading [rad, 0 north, pi/2 east]; FALSE for a handle that is no vessel.
OAPIFUNC BOOL oapiGetHeading(OBJHANDLE hVessel, double *heading);
OAPIFUNC void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3 *pos);
OAPIFUNC void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3 *vel);
OAPIFUNC double oapiGetEmptyMass(OBJHANDLE hVessel);
OAPIFUNC void oapiSetEmptyMass(OBJHANDLE hVessel, double mass);
OAPIFUNC double oapiGetMass(OBJHANDLE hObj);

OAPIFUNC char *oapiDebugString();

OAPIFUNC void oapiCameraSetCockpitDir(double polar, double azimuth, bool transition = false);
OAPIFUNC void oapiVCSetNeighbours(int left, int right, int top, int bottom);
OAPIFUNC void oapiVCRegisterMFD(int mfd, const VCMFDSPEC *spec);

#endif // !__ORBITERAPI_H
