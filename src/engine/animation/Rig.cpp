/*
 * Ties animation targets to the joints and components that they name, and writes pose slots onto
 * them. Binding records each joint's local pose and active flag as its rest, so it must happen
 * while the joints are unposed. Write then applies a slot relative to that rest, using the index
 * in which the target was added.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

using Kind = AnimationTarget::Kind;

/// The first name of a path may lie anywhere below the root.
Ref<SceneObject> FindJoint(SceneObject& root, std::string_view path) {
    if (path.empty()) return root;
    // An exact path from the root wins over a joint of the same name deeper down.
    if (const auto direct = root.FindChild(path)) return direct;
    const std::size_t slash = path.find('/');
    const auto first = root.FindDescendant(path.substr(0, slash));
    // For "Arm/Hand", Arm is sought at any depth and Hand must then be found from it. Without a
    // slash the descendant itself is the answer.
    return first && slash != path.npos ? first->FindChild(path.substr(slash + 1)) : first;
}

/// Far finer than the equality of rotations, which would make a slow sway move in steps.
bool IsUnchanged(Quaternion a, Quaternion b) {
    // Compared with a squared distance, so it stands for a difference of about a millionth. A
    // quaternion and its negative count as different, which costs only a write.
    constexpr float Tolerance = 1e-12f;
    return Square(a.x - b.x) + Square(a.y - b.y) + Square(a.z - b.z) + Square(a.w - b.w) < Tolerance;
}

} // namespace

Rig::Rig(SceneObject& root, std::span<const AnimationTarget> targets, bool partial) {
    Bindings.reserve(targets.size());
    for (const AnimationTarget& target : targets) Add(root, target, partial);
}

void Rig::Add(SceneObject& root, const AnimationTarget& target, bool partial) {
    const Binding& binding = Bindings.emplace_back(Bind(root, target));
    const bool isFound = binding.Joint && (binding.Holder || !target.Class);
    // WhatIsMissing repeats the same binding, so it has a text to give whenever isFound is false.
    if (!isFound && !partial) LogWarning("{}", *WhatIsMissing(root, target));
}

std::optional<std::string> Rig::WhatIsMissing(SceneObject& root, const AnimationTarget& target) {
    const Binding binding = Bind(root, target);
    if (!binding.Joint) return Format("{}: no joint \"{}\" to animate", root.Path(), target.Joint);
    if (!target.Class || binding.Holder) return std::nullopt;
    return Format("{}: no {} to animate", binding.Joint->Path(), target.Class->ClassName);
}

Rig::Binding Rig::Bind(SceneObject& root, const AnimationTarget& target) {
    const auto joint = FindJoint(root, target.Joint.Text());
    // A target without a joint still takes its place in Bindings, which keeps the indices in line
    // with the targets; Write skips it.
    if (!joint) return {target};
    return {target,
            joint,
            target.Class ? joint->FindComponent(*target.Class) : nullptr,
            target.Property == Kind::Scale ? joint->LocalScale() : joint->LocalPosition(),
            joint->LocalRotation(),
            joint->IsActiveSelf()};
}

// What has not changed is not written: a moved joint costs its renderers and colliders an update.
void Rig::Write(std::size_t index, const PoseSlot& slot) {
    Binding& binding = Bindings[index];
    SceneObject* joint = binding.Joint.Get();
    if (!joint) return;
    switch (binding.Target.Property) {
    case Kind::Rotation:
        if (const auto goal = binding.RestRotation * slot.AsRotation(); !IsUnchanged(goal, joint->LocalRotation())) {
            joint->SetLocalRotation(goal);
        }
        break;
    case Kind::Position:
        if (const auto goal = binding.RestVector + slot.AsVector(); goal != joint->LocalPosition())
            joint->SetLocalPosition(goal);
        break;
    case Kind::Scale:
        // Scale multiplies the rest where position adds to it: a rest of 2 and a slot of 1.5 give
        // 3.
        if (const auto goal = Scale(binding.RestVector, slot.AsVector()); goal != joint->LocalScale())
            joint->SetLocalScale(goal);
        break;
    case Kind::Active:
        // A flag on which no layer has a say falls back to its rest.
        if (const bool goal = slot.Weight > 0 ? slot.Value[0] > 0.5f : binding.RestActive;
            goal != joint->IsActiveSelf())
            joint->SetActive(goal);
        break;
    case Kind::Field: WriteField(binding, slot); break;
    }
}

void Rig::WriteField(Binding& binding, const PoseSlot& slot) {
    Component* holder = binding.Holder.Get();
    if (!holder || slot.Weight <= 0) return;
    // Offers fewer numbers until the field accepts them, and remembers the width: a field that
    // refuses 4 but takes 3 is offered 3 from then on.
    for (; binding.Width > 0; --binding.Width) {
        if (binding.Target.Field->Animate(holder, std::span(slot.Value).first(binding.Width))) return;
    }
    // Without a holder later writes return early, so the error is logged once per binding and not
    // at each write.
    binding.Holder = nullptr;
    LogError("{}: the field {} cannot be animated", holder->Object().Path(), binding.Target.Field->FieldName);
}

void Rig::ReturnToRest() {
    // A field's rest slot has weight 0, so WriteField leaves the field at its last animated value;
    // joints and flags do go back.
    for (std::size_t index = 0; index < Bindings.size(); ++index)
        Write(index, PoseSlot::AtRest(Bindings[index].Target));
}

} // namespace engine
