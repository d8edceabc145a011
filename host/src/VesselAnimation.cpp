// VesselAnimation.cpp: VESSEL's animations: ids for the vessel's life, transforms kept by reference.
#include "SimulationImpl.h"
#include "VesselAPI.h"

// Keeps a vessel's animations and their components. An animation's id is its index in the list,
// while a component's handle is its address. Components live in one list for the whole vessel, and
// each animation holds pointers to its own. Calls are logged before the id is checked, so refused
// ones show in the log too.
UINT VESSEL::CreateAnimation(double initial_state) const
{
    if (!vessel) return 0;
    vessel->log("CreateAnimation", {initial_state});
    vessel->animations.push_back(host::Animation{initial_state, initial_state, {}});
    return (UINT)(vessel->animations.size() - 1);
}

ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(UINT anim, double state0, double state1,
                                                        MGROUP_TRANSFORM *trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) const
{
    if (!vessel) return nullptr;
    // A parent not found among this vessel's components gives a negative index, and the component
    // is then added without a parent.
    int parentIndex = vessel->animationComponentIndex(parent);
    vessel->log("AddAnimationComponent", {(double)anim, state0, state1, (double)parentIndex});
    if (anim >= vessel->animations.size()) return nullptr; // no such animation: nothing to add to
    host::AnimationComponent *p = parentIndex < 0 ? nullptr : &vessel->animationComponents[parentIndex];
    vessel->animationComponents.push_back(host::AnimationComponent{anim, state0, state1, trans, p});
    // This address is the module's handle and is also kept by the animation and by child
    // components, so entries must not move when the list grows.
    host::AnimationComponent *c = &vessel->animationComponents.back();
    vessel->animations[anim].components.push_back(c);
    return c;
}

bool VESSEL::SetAnimation(UINT anim, double state) const
{
    if (!vessel) return false;
    vessel->log("SetAnimation", {(double)anim, state});
    // UINT has no negative values, so this one comparison covers every bad id.
    if (anim >= vessel->animations.size()) return false;
    vessel->animations[anim].state = state; // stored as given: the module decides the range
    return true;
}

double VESSEL::GetAnimation(UINT anim) const
{
    if (!vessel) return 0;
    vessel->log("GetAnimation", {(double)anim});
    return anim < vessel->animations.size() ? vessel->animations[anim].state : 0.0;
}
