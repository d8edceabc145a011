// The aerodynamic half of class set-up: body constants, airfoils, control surfaces, drag elements.
#include "AirframeTable.h"

void RUDERO::defineAirframe()
{
    using namespace airframe;
    SetSize(VESSEL_SIZE);
    SetEmptyMass(EMPTY_MASS);
    SetCW(CW_Z_POS, CW_Z_NEG, CW_X, CW_Y);
    SetWingAspect(WING_ASPECT);
    SetWingEffectiveness(WING_EFFECTIVENESS);
    SetCrossSections(CROSS_SECTIONS);
    SetRotDrag(ROT_DRAG);
    // The easy flight model keeps the host's own moment scale. No bank moment scale: the simulator
    // applies it only to vessels without airfoils, and marks it obsolete in its log.
    if (GetFlightModel() >= 1) SetPitchMomentScale(MOMENT_SCALE);
    SetPMI(PMI);
    SetTrimScale(TRIM_SCALE);
    SetCameraOffset(FRONT_SEAT_CAMERA);
    SetTouchdownPoints(TOUCHDOWN_GEAR_DOWN[0], TOUCHDOWN_GEAR_DOWN[1], TOUCHDOWN_GEAR_DOWN[2]);
    EnableTransponder(true);

    for (const AirfoilRow &row : AIRFOILS)
        CreateAirfoil3(row.orientation, row.ref, row.coefficients, nullptr, row.chord, row.area, row.aspect);

    for (const ControlSurfaceRow &row : CONTROL_SURFACES) {
        const UINT anim = row.animation ? this->*row.animation : (UINT)-1;
        CreateControlSurface(row.type, row.area, row.dCl, row.ref, row.axis, anim);
    }

    // Through a pointer to const: the simulator's other overload, for a plain pointer, is obsolete.
    for (const DragElementRow &row : DRAG_ELEMENTS) {
        const double *level = &(this->*row.member);
        CreateVariableDragElement(level, row.factor, row.ref);
    }
}
