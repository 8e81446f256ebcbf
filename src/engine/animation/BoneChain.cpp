#include "engine/animation/BoneChain.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A long frame is split into swings of about a step, so that a chain moves alike at every frame rate.
constexpr int MostSwingsPerFrame = 4;

/// The share that remains after `seconds`, of something that loses `share` each step.
float Remaining(float share, float seconds) { return std::pow(1 - Clamp01(share), seconds / StepLength); }

/// The share of the way that a spring pulls in `seconds`, if it pulls `share` in a step. Like any acceleration, its
/// effect grows with the square of the time.
float SpringShare(float share, float seconds) {
    const float pull = Clamp01(share) * Square(seconds / StepLength);
    return pull / (pull + 1 - Clamp01(share));
}

/// Children without children of their own are a joint's meshes.
SceneObject* NextJoint(const SceneObject& joint) {
    for (int index = 0; index < joint.ChildCount(); ++index) {
        if (joint.Child(index).ChildCount() > 0) return &joint.Child(index);
    }
    return nullptr;
}

} // namespace

void BoneChain::OnStarted() {
    if (!Root) Root = Object();
    LastRootPosition = Root->Position();
    for (SceneObject* joint = Root.Get(); joint && joint->ChildCount() > 0; joint = NextJoint(*joint)) {
        const SceneObject* next = NextJoint(*joint);
        const SceneObject& tip = next ? *next : joint->Child(0);
        if (tip.LocalPosition() != Vector3::Zero) Bones.push_back({joint, tip.LocalPosition(), {}, tip.Position()});
    }
}

void BoneChain::OnEnterWorld() { Service<AnimationSystem>().BoneChains.Add(*this); }

void BoneChain::OnLeaveWorld() {
    Service<AnimationSystem>().BoneChains.Remove(*this);
    Unbend();
}

void BoneChain::Unbend() {
    if (!std::exchange(Bent, false)) return;
    for (const Bone& bone : Bones) {
        if (bone.Joint) bone.Joint->SetLocalRotation(bone.Posed);
    }
}

void BoneChain::Advance() {
    if (!Root) return;
    const Vector3 travel = Root->Position() - LastRootPosition;
    LastRootPosition = Root->Position();
    const int swings = DeltaTime() > 0 ? Clamp(RoundToInt(DeltaTime() / StepLength), 1, MostSwingsPerFrame) : 0;
    const float share = 1 / static_cast<float>(Max(swings, 1));
    for (Bone& bone : Bones) {
        SceneObject* joint = bone.Joint.Get();
        if (!joint) continue;
        bone.Posed = joint->LocalRotation();
        bone.Tip += travel;
        const Vector3 origin = joint->Position();
        const Vector3 goal = joint->TransformPoint(bone.LocalTip);
        for (int swing = 0; swing < swings; ++swing)
            Swing(bone, origin, goal, travel * Inertia * share, DeltaTime() * share);
        joint->SetRotation(FromToRotation(goal - origin, bone.Tip - origin) * joint->Rotation());
    }
    Bent = true;
}

// `lag` is how far the root's travel leaves the tip behind in this time.
void BoneChain::Swing(Bone& bone, Vector3 origin, Vector3 goal, Vector3 lag, float seconds) const {
    const float length = Distance(origin, goal);
    const Vector3 start = bone.Tip - lag;
    Vector3 tip = start + (bone.Velocity * Remaining(Damping, seconds) + Force * seconds) * seconds;
    tip = Lerp(tip, goal, SpringShare(Elasticity, seconds));
    tip = goal + ClampLength(tip - goal, 2 * length * (1 - Clamp01(Stiffness)));
    tip = origin + Normalized(tip - origin) * length;
    // A teleport must not fling the bone: it never moves by more than its own length.
    bone.Velocity = ClampLength(tip - start, length) / seconds;
    bone.Tip = tip;
}

void BoneChain::Register(ClassTable<BoneChain>& table) {
    table.Field("Root", &BoneChain::Root);
    table.Field("Elasticity", &BoneChain::Elasticity);
    table.Field("Damping", &BoneChain::Damping);
    table.Field("Stiffness", &BoneChain::Stiffness);
    table.Field("Inertia", &BoneChain::Inertia);
    table.Field("Force", &BoneChain::Force);
}

ENGINE_REGISTER(BoneChain);

} // namespace engine
