#pragma once

#include "engine/scene/ClassTable.h"

namespace engine {

/// Lets a line of joints trail and swing behind the animated pose: a scarf, an ear, a tail.
/// The line runs from `Root` through each joint's first child that has children itself.
class BoneChain final : public Component {
public:
    Ref<SceneObject> Root;    ///< this object when left out
    float Elasticity = 0.15f; ///< share of the way back to the animated pose made each 1/60 s
    float Damping = 0.2f;     ///< share of its speed that a bone loses each 1/60 s
    float Stiffness = 0;      ///< for every bone: 0 swings freely, 1 keeps the animated pose
    float Inertia = 0.1f;     ///< share of the root's travel that the bones are left behind by
    Vector3 Force;            ///< an outer pull such as wind or weight, in units per second squared

    void OnStarted() override;
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    static void Register(ClassTable<BoneChain>& table);

private:
    friend class AnimationSystem;

    struct Bone {
        Ref<SceneObject> Joint;
        Vector3 LocalTip;
        Quaternion Posed; ///< the joint's local rotation before the chain bent it
        Vector3 Tip;      ///< in the world
        Vector3 Velocity;
    };

    void Unbend();
    void Advance();
    void Swing(Bone& bone, Vector3 origin, Vector3 goal, Vector3 lag, float seconds) const;

    std::vector<Bone> Bones;
    Vector3 LastRootPosition;
    bool Bent = false;
};

} // namespace engine
