#pragma once

#include "game/player/attacks/HitInfo.h"

// What the things that get knocked about and broken have in common.

namespace engine {
class RigidBody;
}

namespace game {

class PlayerBase;

/// How far a blast reaches.
inline constexpr float BlastRadius = 5;

/// Gives a body the push of a hit, bent away from the hitter, so that what is hit together scatters.
void Launch(RigidBody& body, const HitInfo& hit, float multiplier = 1);

/// A blast's record holds its centre. This is the hit that it amounts to at `place`: away from the centre and upward,
/// and weaker with distance.
HitInfo BlastAsHit(const HitInfo& blast, Vector3 place);

/// The high-speed character, when `other` is that and runs fast enough to crash through props; else none.
Ref<PlayerBase> FindRammer(SceneObject& other);

/// The hit that such a crash deals.
HitInfo RamHit(PlayerBase& rammer);

/// Puts a template of pieces where `whole` is, without their colliding with it. They wait for "OnCreate".
Ref<SceneObject> SpawnPieces(const Asset<Template>& pieces, SceneObject& whole);

} // namespace game
