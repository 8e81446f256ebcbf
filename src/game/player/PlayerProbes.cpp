#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerEvents.h"

namespace game {
namespace {

/// Ground whose normal rises more than this is walkable.
constexpr float WalkableNormalY = 0.5f;
constexpr float FrontalRayLength = 0.5f;
constexpr float GuideReach = 0.5f; ///< from the origin, enough to find a touched wall at a slant

/// The box with which the player enters stage volumes.
struct TriggerBox {
    float Height; ///< of its centre above the origin
    Vector3 HalfExtents;
};
constexpr TriggerBox NormalBox{0.24f, {0.3f, 0.6f, 0.3f}};
constexpr TriggerBox BigBox{0.49f, {0.4f, 0.8f, 0.4f}};

/// Looked up once for a run: the probes ask for them many times in every step.
struct ProbeMasks {
    LayerMask Ground{"Ignore Raycast", "Water", "UI", "PlayerCollision", "BreakableObj", "Object/PlayerOnlyCol"};
    LayerMask FastFrontal{"Default", "PlayerCollision", "Object/PlayerOnlyCol"};
    LayerMask Frontal = FastFrontal | LayerMask{"BreakableObj", "AttackableSolid"};
    LayerMask Guide{"PlayerGuide"};
    LayerMask JumpAttack{"EnemyTrigger"};
    LayerMask Trigger{"TriggerCollider"};
};

} // namespace

LayerMask PlayerBase::Collision_Mask() { return Service<ProbeMasks>().Ground; }
LayerMask PlayerBase::FrontalCol_Mask() { return Service<ProbeMasks>().Frontal; }
LayerMask PlayerBase::FastFrontalCol_Mask() { return Service<ProbeMasks>().FastFrontal; }
LayerMask PlayerBase::JumpAttack_Mask() { return Service<ProbeMasks>().JumpAttack; }
LayerMask PlayerBase::Trigger_Mask() { return Service<ProbeMasks>().Trigger; }

bool PlayerBase::IsGrounded() {
    if (!Raycast(Position(), -Up(), RaycastHit, MaxRayLenght - StandingHeight, Collision_Mask())) return false;
    PlayerManager->PlayerEvents->GroundTag = RaycastHit.Object()->Tag();
    return true;
}

bool PlayerBase::ShouldAlignOrFall(bool align) const {
    return align ? GroundNormal.y < WalkableNormalY : GroundNormal.y > WalkableNormalY;
}

void PlayerBase::PositionToPoint() {
    if (!IsGrounded()) return;
    const Vector3 place = RaycastHit.Point + Up() * StandingHeight;
    const Vector3 move = place - Position(), sideways = move.WithY(0);

    // On a bank the snap goes sideways too, and step by step would press a runner through the wall that guides him.
    const bool meetsGuide = Up().y > WalkableNormalY && sideways != Vector3::Zero &&
                            Raycast(Position(), sideways, GuideReach + Length(sideways), Service<ProbeMasks>().Guide);
    SetPosition(meetsGuide ? Position() + Vector3::Up * (Dot(move, Up()) / Up().y) : place);
}

void PlayerBase::SaveContactPoints(const Contact& contact) {
    for (const ContactPoint& point : contact.Points) Contacts.push_back(point.Normal);
}

void PlayerBase::ClearContactPoints() { Contacts.clear(); }

void PlayerBase::UpdateWallCollision() {
    WallNormal = Vector3::Zero;
    if (!Contacts.empty() && !IsGrounded()) {
        for (const Vector3 normal : Contacts) {
            if (normal.y > WallNormal.y) WallNormal = normal;
        }
    }
    ClearContactPoints();
}

Vector3 PlayerBase::GetPerpendicularDirection(Vector3 surfaceNormal) {
    return Normalized(Cross(Normalized(Cross(Vector3::Up, surfaceNormal)), surfaceNormal));
}

bool PlayerBase::CanSteerInAir() const { return Velocity() != Vector3::Zero || WallNormal != Vector3::Zero; }

void PlayerBase::DoWallNormal() {
    const Vector3 velocity = Velocity();
    if (velocity.y >= 0 || WallNormal == Vector3::Zero) return;
    SetVelocity(velocity.WithY(0) - GetPerpendicularDirection(WallNormal) * velocity.y);
    WallNormal = Vector3::Zero;
}

void PlayerBase::UpdateFrontalCollision() {
    // The high-speed character deals with walls itself.
    const bool isFast = PlayerPrefab == Prefab::varko_fast;
    const LayerMask layers = isFast ? FastFrontalCol_Mask() : FrontalCol_Mask();
    FrontalCollision = Raycast(BodyCentre(), Forward(), FrontalHit, FrontalRayLength, layers, TriggerQuery::Ignore);
    if (FrontalCollision && !isFast) CurSpeed = 0;
}

void PlayerBase::UpdateTrigger() {
    const TriggerBox& box = PlayerPrefab == Prefab::ironel ? BigBox : NormalBox;
    const Overlaps found = OverlapBox(Position() + Up() * box.Height, box.HalfExtents, Rotation(), Trigger_Mask());
    for (const Ref<Collider>& volume : found) {
        if (volume && !LastTriggers.Contains(volume)) volume->Object().Send("OnVolumeEnter", CapsuleCollider);
    }
    LastTriggers = found;
}

} // namespace game
