// Defines the fourteen animations. Their transforms are module-wide: the host keeps a
// reference to each for the life of every vessel, so one set serves all vessels.
#include "AnimationTable.h"

#include <new>

namespace
{

// Room for one transform of either kind, built in place the first time a vessel needs it.
union TransformSlot {
    TransformSlot() {}
    ~TransformSlot() {} // never destroyed: the host may still hold references at unload
    MGROUP_ROTATE rotate;
    MGROUP_TRANSLATE translate;
};

TransformSlot transformSlots[anim::COMPONENT_COUNT];
MGROUP_TRANSFORM *transforms[anim::COMPONENT_COUNT];
bool transformsBuilt = false;

void buildTransforms()
{
    int i = 0;
    for (const AnimationRow &animation : anim::ANIMATIONS) {
        for (int c = 0; c < animation.componentCount; c++, i++) {
            const AnimationComponentRow &row = animation.components[c];
            // The SDK takes the group list as non-const; the host only reads it.
            UINT *groups = const_cast<UINT *>(row.groups);
            const VECTOR3 first = _V(row.refOrShift.x, row.refOrShift.y, row.refOrShift.z);
            if (row.kind == TransformKind::ROTATION)
                transforms[i] = new (&transformSlots[i].rotate)
                    MGROUP_ROTATE(0, groups, row.groupCount, first, _V(row.axis.x, row.axis.y, row.axis.z),
                                  (float)(row.angleDeg * RAD));
            else
                transforms[i] =
                    new (&transformSlots[i].translate) MGROUP_TRANSLATE(0, groups, row.groupCount, first);
        }
    }
    transformsBuilt = true;
}

} // namespace

void RUDERO::defineAnimations()
{
    if (!transformsBuilt) buildTransforms();
    int i = 0;
    for (const AnimationRow &animation : anim::ANIMATIONS) {
        const UINT id = CreateAnimation(animation.initialState);
        this->*animation.member = id;
        for (int c = 0; c < animation.componentCount; c++, i++) {
            const AnimationComponentRow &row = animation.components[c];
            AddAnimationComponent(id, row.state0, row.state1, transforms[i]);
        }
    }
}
