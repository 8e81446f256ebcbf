/*
 * Two kinds of volume command the followers. One is spent when a living player enters: it finds
 * the companions standing at `Target`, then either builds a follower from the template in their
 * place, or dismisses the running followers and lets a companion's `AmigoSwitch` take over as the
 * player. The other locks, releases, removes or moves a follower that already runs. Running
 * followers are told from standing companions by which component is enabled, so `SpawnFollower`
 * turns the switch off and the follower on as its last steps.
 */
#include "game/characters/followers/AmigoTriggers.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/followers/AmigoAI.h"
#include "game/characters/followers/AmigoSwitch.h"
#include "game/core/stage/PlayerStart.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

// With a radius of 1, this lift makes the search reach from 0.75 below the target to 1.25 above
// it.
constexpr Vector3 TargetLift{0, 0.25f, 0};
constexpr float SearchRadius = 1;
constexpr float MarkerReach = 0.1f;

/// The standing companions at `target`, by their touch boxes.
List<Ref<AmigoSwitch>> SwitchesAt(Vector3 target) {
    List<Ref<AmigoSwitch>> found;
    const LayerMask layers{"Default", "TriggerCollider"};
    for (const Ref<Collider>& collider : OverlapSphere(target + TargetLift, SearchRadius, layers)) {
        if (!collider) continue;
        const auto standing = collider->Object().GetComponentInParent<AmigoSwitch>();
        // A companion with several colliders in the sphere turns up once for each, hence
        // `Contains`. The root of a spawned follower is passed over, as `SpawnFollower` disables
        // its switch.
        if (standing && standing->IsEnabled() && !found.Contains(standing)) found.push_back(standing);
    }
    return found;
}

/// The model of the template that a start marker at `target` names, if any.
Ref<SceneObject> ModelFor(const AmigoSwitch& follower, Vector3 target) {
    for (const auto& marker : FindComponents<PlayerStart>()) {
        if (Distance(marker->Position(), target) > MarkerReach) continue;
        for (const auto& model : follower.Characters) {
            if (model && model->GetName() == marker->Player_Name) return model;
        }
    }
    return {};
}

} // namespace

ENGINE_REGISTER(AmigoCollision);

void AmigoCollision::Register(ClassTable<AmigoCollision>& table) {
    table.Base<ObjectBase>();
    table.Field("Target", &AmigoCollision::Target);
    table.Field("Chase", &AmigoCollision::Chase);
    table.Field("ActivateObjects", &AmigoCollision::ActivateObjects);
    table.Field("DisableObjects", &AmigoCollision::DisableObjects);
    table.Field("Amigo", &AmigoCollision::Amigo);
    table.ReadOnly("Triggered", &AmigoCollision::Triggered);
}

void AmigoCollision::SetParameters(Vector3 target, bool chase) {
    Target = target;
    Chase = chase;
}

Ref<AmigoAIBase> AmigoCollision::SpawnFollower(PlayerBase& player) {
    const auto standing = SwitchesAt(Target);
    Vector3 position = player.Position();
    Quaternion rotation = player.Rotation();
    // Of several companions the last gives the pose. With none, the player's own pose stands in
    // until the follow point can be worked out below.
    for (const auto& companion : standing) {
        position = companion->Position();
        rotation = companion->Rotation();
    }

    // Check the model before anything is spent: a follower without one would have no speeds to run by.
    const auto made = Instantiate(Amigo, position, rotation);
    const auto root = made->GetComponent<AmigoSwitch>();
    const auto model = root ? ModelFor(*root, Target) : Ref<SceneObject>();
    const auto follower = made->GetComponentInChildren<AmigoAIBase>(Search::All);
    const auto params = model ? model->GetComponent<AmigoParams>() : Ref<AmigoParams>();
    if (!follower || !params) {
        LogError("{}: no start marker at ({}, {}, {}) names a model of the follower template", Object().GetName(), Target.x,
                 Target.y, Target.z);
        DestroyImmediately(made);
        return {};
    }
    for (const auto& companion : standing) Destroy(companion->Object());

    ++player.AmigoIndex;
    if (const auto box = made->GetComponent<BoxCollider>()) box->SetEnabled(false);
    follower->SwitchTransform = made;
    follower->Object().SetParent(nullptr); // stands on its own, for platforms to carry
    follower->CapsuleCollider->SetEnabled(true);
    if (follower->PushCollider) follower->PushCollider->SetActive(true);
    follower->_Rigidbody->SetKinematic(false);
    follower->FollowTarget = player;
    follower->TopSpeed = player.TopSpeed;
    follower->PlayerAmigoIndex = player.AmigoIndex;
    // Has to come after `FollowTarget` and `PlayerAmigoIndex` are set: the point lies beside the
    // player followed, and the first follower's differs from that of later ones.
    if (standing.empty()) follower->SetPosition(follower->AmigoPoint());

    model->SetActive(true);
    follower->Animator = model->GetComponent<engine::Animator>();
    follower->Params = params;
    params->AB = follower;
    // `Switched` ends the root's `FrameTick`, which would otherwise go on setting "On Ground" on
    // the active model's animator every frame.
    root->Switched = true;
    root->SetEnabled(false);
    follower->SetEnabled(true);
    return follower;
}

void AmigoCollision::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    if (!player || Triggered || !AmigoSwitch::MayUse(*player)) return;
    // Latched before the work, so that another entry before the volume is gone does nothing. An
    // entry refused by `MayUse`, such as one during the talk state, leaves it unset, and a later
    // one can still count.
    Triggered = true;
    if (Chase) {
        SpawnFollower(*player);
    } else {
        // Dismissed before the change, because `SwitchToAmigo` hands enabled followers of the old
        // player on to the new character.
        for (const auto& follower : FindComponents<AmigoAI>()) {
            if (follower->IsEnabled()) follower->DestroyAmigo();
        }
        // One character change: the first companion found.
        for (const auto& companion : SwitchesAt(Target)) {
            // A companion whose template is lacking returns false, and the next one gets its turn.
            if (companion->SwitchToAmigo(player->Object())) break;
        }
    }
    for (const auto& object : ActivateObjects) {
        if (object) object->SetActive(true);
    }
    for (const auto& object : DisableObjects) {
        if (object) object->SetActive(false);
    }
    Destroy(Object());
}

ENGINE_REGISTER(AmigoArea);

void AmigoArea::Register(ClassTable<AmigoArea>& table) {
    table.Field("Behaviour", &AmigoArea::Behaviour);
    table.Field("NewPos", &AmigoArea::NewPos);
    table.Field("TriggerByPlayer", &AmigoArea::TriggerByPlayer);
}

void AmigoArea::OnArea(Ref<AmigoAIBase> amigo) {
    if (!amigo) return;
    switch (Behaviour) {
    case Type::Delete: amigo->DestroyAmigo(); break;
    case Type::Wait: amigo->TotalControlLock = true; break;
    case Type::Follow: amigo->TotalControlLock = false; break;
    }
    // Together with `Wait` this parks the follower at a chosen spot, since the lock also stops its
    // return to the player.
    if (NewPos != Vector3::Zero) amigo->SetPosition(NewPos);
}

void AmigoArea::OnVolumeEnter(Collider& other) {
    if (!TriggerByPlayer) {
        // Something other than a follower yields an empty reference here, which `OnArea` ignores.
        OnArea(other.GetComponent<AmigoAIBase>());
        return;
    }
    if (!ObjectBase::GetPlayer(other)) return;
    // A standing companion's follower component is there but off: only a running follower counts.
    for (const auto& follower : FindComponents<AmigoAIBase>()) {
        if (follower->IsEnabled()) {
            OnArea(follower);
            return;
        }
    }
}

} // namespace game
