/*
 * Turns hits, blasts and crashes into pushes on props, and puts broken pieces in a prop's place.
 * Launch takes a finished hit, so a blast has to go through BlastAsHit first, where its force
 * field changes from a position into a push. FindRammer picks out the player whom RamHit then
 * describes.
 */
#include "game/objects/props/Pushes.h"

#include "engine/physics/RigidBody.h"
#include "game/core/helpers/ExtensionMethods.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float ScatterBend = 0.75f; ///< from along the hit (0) to straight away from the hitter (1)
constexpr float RamSpeed = 30;

// A blast's push at its centre and at its edge, in units per second.
constexpr float InnerBlastPush = 16;
constexpr float OuterBlastPush = 8;
constexpr float BlastLift = 0.5f; ///< rise for each unit outward

} // namespace

void Launch(RigidBody& body, const HitInfo& hit, float multiplier) {
    const Vector3 along = Normalized(hit.force);
    const Vector3 away = hit.player ? Normalized(body.WorldCenterOfMass() - hit.player->Position()) : along;
    // Adding the hit's own direction once more halves the bend. When `away` is at right angles to
    // `along`, Slerp gives 67.5 degrees and the sum 33.75.
    const Vector3 direction = Normalized(Normalized(Slerp(along, away, ScatterBend)) + along);
    body.AddForce(direction * (Length(hit.force) * multiplier), ForceMode::VelocityChange);
}

HitInfo BlastAsHit(const HitInfo& blast, Vector3 place) {
    const Vector3 offset = place - blast.force;
    const float strength = Lerp(InnerBlastPush, OuterBlastPush, Length(offset) / BlastRadius);
    // The outer normalizing keeps the lift from adding to the strength. Halfway out, at 2.5 units,
    // the push is 12.
    return {.player = {},
            .force = Normalized(Normalized(offset) + Vector3::Up * BlastLift) * strength,
            .damage = blast.damage};
}

Ref<PlayerBase> FindRammer(SceneObject& other) {
    const auto player = ObjectBase::GetPlayer(other);
    return player && player->Is(PlayerBase::Prefab::varko_fast) && player->CurSpeed >= RamSpeed ? player : nullptr;
}

HitInfo RamHit(PlayerBase& rammer) { return {rammer.Object(), rammer.Forward() * rammer.CurSpeed, 1}; }

Ref<SceneObject> SpawnPieces(const Asset<Template>& pieces, SceneObject& whole) {
    const auto spawned = Instantiate(pieces, whole.Position(), whole.Rotation());
    ExtensionMethods::SetBrokenColFix(whole, *spawned);
    return spawned;
}

} // namespace game
