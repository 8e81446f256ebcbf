/*
 * Notes the pose of bodies and smoothly moving objects before and after a physics step, then
 * shifts world matrices back to a pose between the two. BeginStep must run before EndStep, which
 * completes the same list, and Find relies on the order in which BeginStep sorts it.
 */
#include "engine/render/pipeline/MotionHistory.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Enabled.h"
#include "engine/render/SmoothMotion.h"

namespace engine {
namespace {

/// Units. What goes farther in one step was put there, and is not seen on its way.
constexpr float LongestStride = 6;

} // namespace

void MotionHistory::BeginStep() {
    Moves.clear();
    const auto watch = [&](SceneObject& object, Ref<SceneObject> follows) {
        const Pose pose{object.Position(), object.Rotation()};
        Moves.push_back({object.CreationIndex(), object, follows, pose, pose});
    };
    for (const RigidBody& body : AllEnabled<RigidBody>()) watch(body.Object(), nullptr);
    for (const SmoothMotion& smooth : AllEnabled<SmoothMotion>()) watch(smooth.Object(), smooth.Follows);
    // An object may be listed twice, as a body and as a follower. False sorts before true, so the
    // entry that follows comes first, and that is the one lower_bound finds.
    std::ranges::sort(Moves, {}, [](const Move& move) { return std::pair(move.Key, !move.Follows); });
}

void MotionHistory::EndStep() {
    for (Move& move : Moves) {
        if (move.Object) move.After = {move.Object->Position(), move.Object->Rotation()};
        if (Distance(move.Before.Position, move.After.Position) > LongestStride) move.Before = move.After;
    }
    // Followers stay even when still, because AsDrawn uses the move of what they follow. Erasing
    // keeps the rest sorted for Find.
    std::erase_if(Moves, [](const Move& move) {
        return !move.Follows && move.Before.Position == move.After.Position &&
               move.Before.Rotation == move.After.Rotation;
    });
}

const MotionHistory::Move* MotionHistory::Find(const SceneObject& object) const {
    if (Moves.empty()) return nullptr;
    for (const SceneObject* holder = &object; holder; holder = holder->Parent().Get()) {
        const auto found = std::ranges::lower_bound(Moves, holder->CreationIndex(), {}, &Move::Key);
        if (found != Moves.end() && found->Object == holder) return &*found;
    }
    return nullptr;
}

Matrix4 MotionHistory::AsDrawn(const SceneObject& object, const Matrix4& actual) const {
    const Move* move = Find(object);
    const bool follows = move && move->Follows;
    if (follows) move = Find(*move->Follows);
    if (!move) return actual;

    const float blend = World::Current().Time.StepBlend();
    // With Before at x = 2, After at x = 6 and a blend of 0.25, the lag is -4 * 0.75 = -3, which
    // draws the object at 3.
    const Vector3 lag = (move->Before.Position - move->After.Position) * (1 - blend);
    const Quaternion turn =
        follows ? Quaternion::Identity
                : Slerp(move->Before.Rotation, move->After.Rotation, blend) * Inverse(move->After.Rotation);
    const Vector3 pivot = move->Object->Position();
    // Turns about the object's own position instead of the world's origin: the pivot itself only
    // shifts by the lag. Multiplying from the left works in world space, so a child's matrix
    // swings along with its ancestor.
    return Matrix4::Compose(pivot - turn * pivot + lag, turn, Vector3::One) * actual;
}

} // namespace engine
