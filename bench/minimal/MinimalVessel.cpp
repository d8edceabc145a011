// MinimalVessel.cpp: the yardstick of a RUDERO's per-step update. Its clbkPostStep makes the host
// calls a RUDERO's makes in level flight, with the same arguments and in the same order, and does
// nothing else: what a RUDERO costs beyond it is the module's own work.
//
// The benchmark gives it everything in its scenario block, from a RUDERO it recorded:
//   THRUSTERS <n>, GROUP <type> <thruster>..., ANIMATIONS <n>   the RUDERO's layout, so that each
//                                                               host call finds what it finds there
//   MAIN_THRUSTER <i>, AFTERBURNERS <i> <j> <level>             the thrusters the update reads and sets
//   ANIMATION_IDS <throttle> <gear lever> <stick pitch> <stick roll> <airbrake> <pedal> <pedal>
//   LEVERS <gear lever> <airbrake>                              what stays the same from step to step
//   STEP <scans 0|1> <stick pitch> <stick roll> <pedal>         one per step, in order; then again
#define STRICT
#define ORBITER_MODULE
#include <stdio.h>
#include <string.h>

#include "Orbitersdk.h"

namespace
{

const int MAX_THRUSTERS = 64;
const int MAX_STEPS = 256;

// What changes from step to step.
struct StepArguments {
    int scans; // the crew's arrival scan runs in this step
    double stickPitch, stickRoll, pedal;
};

} // namespace

class MinimalVessel final : public VESSEL2
{
public:
    MinimalVessel(OBJHANDLE hVessel, int flightmodel) : VESSEL2(hVessel, flightmodel), self(hVessel) {}

    void clbkSetClassCaps(FILEHANDLE) override
    {
        SetEmptyMass(1000);
        SetSize(5);
    }

    void clbkLoadStateEx(FILEHANDLE scn, void *status) override
    {
        char *line;
        while (oapiReadScenario_nextline(scn, line))
            if (!readLine(line)) ParseScenarioLineEx(line, status);
    }

    void clbkPostStep(double, double, double) override
    {
        const StepArguments &a = steps[next];
        next = next + 1 < stepCount ? next + 1 : 0;

        oapiGetSimStep();
        if (a.scans) scanVessels();
        oapiDebugString();
        SetAnimation(animThrottle, GetThrusterLevel(mainThruster));
        SetAnimation(animGearLever, gearLever);
        GetThrusterLevel(mainThruster);
        GetThrusterLevel(mainThruster);
        SetThrusterLevel(afterburners[0], afterburnerLevel);
        SetThrusterLevel(afterburners[1], afterburnerLevel);
        GetThrusterGroupLevel(THGROUP_ATT_PITCHUP);
        GetThrusterGroupLevel(THGROUP_ATT_PITCHDOWN);
        SetAnimation(animStickPitch, a.stickPitch);
        GetThrusterGroupLevel(THGROUP_ATT_BANKRIGHT);
        GetThrusterGroupLevel(THGROUP_ATT_BANKLEFT);
        SetAnimation(animStickRoll, a.stickRoll);
        SetAnimation(animAirbrake, airbrake);
        GetThrusterGroupLevel(THGROUP_ATT_YAWRIGHT);
        GetThrusterGroupLevel(THGROUP_ATT_YAWLEFT);
        SetAnimation(animPedalA, a.pedal);
        SetAnimation(animPedalB, a.pedal);
    }

private:
    // The scan's calls when no vessel is a person of the crew add-on: each is asked its class.
    void scanVessels()
    {
        GetName();
        const int vessels = (int)oapiGetVesselCount();
        for (int i = 0; i < vessels; i++) {
            OBJHANDLE vessel = oapiGetVesselByIndex(i);
            if (!vessel || vessel == self) continue;
            VESSEL *other = oapiGetVesselInterface(vessel);
            if (other) other->GetClassName();
        }
    }

    // Takes one of the benchmark's lines; false for a line of the default parser.
    bool readLine(const char *line)
    {
        int n = 0, consumed = 0;
        if (sscanf(line, "THRUSTERS %d", &n) == 1) {
            for (int i = 0; i < n && thrusterCount < MAX_THRUSTERS; i++)
                thrusters[thrusterCount++] = CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 0);
            return true;
        }
        int type = 0;
        if (sscanf(line, "GROUP %d%n", &type, &consumed) == 1) {
            THRUSTER_HANDLE members[MAX_THRUSTERS];
            int count = 0, index = 0;
            for (const char *p = line + consumed; count < MAX_THRUSTERS && sscanf(p, "%d%n", &index, &n) == 1;
                 p += n)
                if (index >= 0 && index < thrusterCount) members[count++] = thrusters[index];
            CreateThrusterGroup(members, count, (THGROUP_TYPE)type);
            return true;
        }
        if (sscanf(line, "ANIMATIONS %d", &n) == 1) {
            for (int i = 0; i < n; i++)
                CreateAnimation(0);
            return true;
        }
        int i = 0, j = 0;
        if (sscanf(line, "MAIN_THRUSTER %d", &i) == 1) {
            mainThruster = thruster(i);
            return true;
        }
        if (sscanf(line, "AFTERBURNERS %d %d %lf", &i, &j, &afterburnerLevel) == 3) {
            afterburners[0] = thruster(i);
            afterburners[1] = thruster(j);
            return true;
        }
        if (sscanf(line, "ANIMATION_IDS %u %u %u %u %u %u %u", &animThrottle, &animGearLever, &animStickPitch,
                   &animStickRoll, &animAirbrake, &animPedalA, &animPedalB) == 7)
            return true;
        if (sscanf(line, "LEVERS %lf %lf", &gearLever, &airbrake) == 2) return true;
        StepArguments s;
        if (sscanf(line, "STEP %d %lf %lf %lf", &s.scans, &s.stickPitch, &s.stickRoll, &s.pedal) == 4) {
            if (stepCount < MAX_STEPS) steps[stepCount++] = s;
            return true;
        }
        return false;
    }

    THRUSTER_HANDLE thruster(int i) const { return i >= 0 && i < thrusterCount ? thrusters[i] : nullptr; }

    OBJHANDLE self;
    THRUSTER_HANDLE thrusters[MAX_THRUSTERS] = {};
    int thrusterCount = 0;
    THRUSTER_HANDLE mainThruster = nullptr;
    THRUSTER_HANDLE afterburners[2] = {nullptr, nullptr};
    double afterburnerLevel = 0;
    UINT animThrottle = 0, animGearLever = 0, animStickPitch = 0, animStickRoll = 0, animAirbrake = 0,
         animPedalA = 0, animPedalB = 0;
    double gearLever = 0, airbrake = 0;
    StepArguments steps[MAX_STEPS] = {{0, 0, 0, 0}};
    int stepCount = 0; // without STEP lines, every step is the first, all zeros
    int next = 0;
};

DLLCLBK VESSEL *ovcInit(OBJHANDLE hvessel, int flightmodel)
{
    return new MinimalVessel(hvessel, flightmodel);
}

DLLCLBK void ovcExit(VESSEL *vessel)
{
    if (vessel) delete static_cast<MinimalVessel *>(vessel);
}
