/*
 * Catches objects, keeps them at hold points and throws them, singly or all at once by the charge.
 * PickedObjects and PickedObjectPoints run in parallel: Hold adds to both, a throw only empties
 * the entry, and ClearDeadEntries later removes the pair. DoPsychokinesis fills the lists from a
 * sweep, and DoPsychoThrow empties them or, with nothing held, strikes what is near. The Psycho
 * Smash and Grab All states build ThrowForce while X is down and hand it to DoPsychoThrow when X
 * comes up.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/rival/quellis/Quellis.h"
#include "game/characters/rival/quellis/QuellisEffects.h"
#include "game/characters/rival/quellis/QuellisTuning.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/enemies/EnemyBase.h"
#include "game/enemies/robots/Forearm.h"
#include "game/enemies/robots/Pod.h"
#include "game/enemies/shots/Bullet.h"
#include "game/enemies/shots/Missile.h"
#include "game/enemies/shots/TimedBomb.h"
#include "game/objects/props/Parasol.h"
#include "game/objects/props/PhysicsObj.h"
#include "game/objects/psychic/Gate.h"
#include "game/player/CommonTuning.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Quellis_Lua;

namespace {

constexpr float ChestHeight = 0.25f;
constexpr float GrabAllReach = 7.5f;
// The capsule's end centres lie 1 and 6.5 ahead with a radius of 1, so it spans from 0 to 7.5 in
// front of him, as far as the Grab All sphere reaches.
constexpr float SweepNear = 1, SweepFar = 6.5f, SweepRadius = 1;
constexpr float HoldHeight = 1.75f;
// Every 30 of charge takes 20 steps.
constexpr float ChargeStep = 1.5f; ///< a physics step
constexpr int SmashDamage = HitInfo::FatalDamage;

// Seconds.
constexpr float GroundSmashLength = 0.65f, AirSmashLength = 0.4f;
constexpr float GrabAllRest = 0.6f;

constexpr float SmashGravity = 25;
constexpr float HangEasing = 6;

// Voice groups.
constexpr int ChargeVoice = 8, SmashVoice = 6, GrabAllVoice = 7;

bool IsThrown(const SceneObject& object) {
    if (const auto prop = object.GetComponent<LooseProp>()) return prop->PsychoThrown;
    if (const auto shot = object.GetComponent<Ordnance>()) return shot->PsychoThrown;
    // Something with neither component counts as not thrown.
    return false;
}

/// Whether psychokinesis can take hold of it.
bool IsGrabbable(const SceneObject& object) {
    // A crate with a brokenPrefab is refused once thrown; one without can be caught again and
    // again. The answer for a crate is final, and the tests below do not run.
    if (const auto crate = object.GetComponent<PhysicsObj>()) return !crate->brokenPrefab || !crate->PsychoThrown;
    if (object.GetComponent<Parasol>() || object.GetComponent<Missile>() || object.GetComponent<TimedBomb>() ||
        object.GetComponent<Forearm>()) {
        return !IsThrown(object);
    }
    if (object.GetComponent<Pod>()) return true;
    const auto enemy = object.GetComponent<EnemyBase>();
    // An enemy has to be stunned, and a throw rules it out as long as PsychoThrown stays set.
    return enemy && enemy->Stuned && !enemy->PsychoThrown;
}

/// What a double tap gathers: the same, short of parasols, and thrown or not.
bool IsGatherable(const SceneObject& object) {
    if (object.GetComponent<PhysicsObj>() || object.GetComponent<Missile>() || object.GetComponent<TimedBomb>() ||
        object.GetComponent<Forearm>() || object.GetComponent<Pod>()) {
        return true;
    }
    const auto enemy = object.GetComponent<EnemyBase>();
    return enemy && enemy->Stuned;
}

/// The body that moves a breakable object: its own, or else one below it.
Ref<RigidBody> BodyOf(const SceneObject& object) {
    if (const auto own = object.GetComponent<RigidBody>()) return own;
    return object.GetComponentInChildren<RigidBody>(Search::All);
}

} // namespace

bool Quellis::IsHolding() const {
    return std::ranges::any_of(PickedObjects, [](const Ref<SceneObject>& held) { return static_cast<bool>(held); });
}

void Quellis::DropAll() {
    // The objects are told before their points are destroyed. Entries emptied by a throw are
    // skipped, but their points still go with the rest.
    for (const Ref<SceneObject>& held : PickedObjects) {
        if (held) held->Send("OnReleasePsycho");
    }
    PickedObjects.clear();
    for (const Ref<SceneObject>& point : PickedObjectPoints) {
        if (point) Destroy(*point);
    }
    PickedObjectPoints.clear();
}

void Quellis::ClearDeadEntries() {
    // Runs from the back so that an erase does not shift entries still to be visited. With A,
    // empty, B, empty it erases index 3, then 1, and leaves A and B in grab order. The test comes
    // before the decrement takes effect in the body, so an empty list ends at once.
    for (std::size_t index = PickedObjects.size(); index-- > 0;) {
        if (PickedObjects[index]) continue;
        // The point is removed at the same index, or the later objects would be paired with the
        // wrong points.
        if (index < PickedObjectPoints.size()) {
            if (PickedObjectPoints[index]) Destroy(*PickedObjectPoints[index]);
            PickedObjectPoints.erase(PickedObjectPoints.begin() + static_cast<std::ptrdiff_t>(index));
        }
        PickedObjects.erase(PickedObjects.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void Quellis::Hold(SceneObject& object, bool isPlaced) {
    const Ref<SceneObject> point =
        CreateObject(Format("PickedObjectPoint{}", PickedObjectPoints.size()), isPlaced ? Ref<SceneObject>(Object()) : Ref<SceneObject>());
    // A placed point is his child, 1.75 above him, and turned along the line from the object to
    // him. If the object is straight above or below, the point keeps the rotation it has.
    if (isPlaced) {
        point->SetPosition(Position() + Up() * HoldHeight);
        const Vector3 toHolder = Helper::MakePlanar(Position() - object.Position());
        if (toHolder != Vector3::Zero) point->SetRotation(LookRotation(toHolder));
    }
    PickedObjects.emplace_back(&object);
    // An unplaced object gets a point too, to keep both lists the same length.
    PickedObjectPoints.push_back(point);
    // Sent last, when the point already has its place. An unplaced object hears nothing, as it is
    // about to be thrown.
    if (isPlaced) object.Send("OnPsychokinesis", point);
}

void Quellis::DoPsychokinesis(Name radiusType) {
    if (!ManipulateObjects) return DropAll();
    // An empty gauge stops new catches but does not drop what is held. It is looked at once a
    // sweep, so one sweep can catch several objects.
    if (Gauge() <= 0) return;
    const Vector3 chest = Position() + Up() * ChestHeight;
    // A name other than "GrabAll" gives the capsule ahead of him.
    const Overlaps reached = radiusType == "GrabAll"
                                 ? OverlapSphere(chest, GrabAllReach, LayerMask::All())
                                 : OverlapCapsule(chest + Forward() * SweepNear, chest + Forward() * SweepFar,
                                                  SweepRadius, LayerMask::All());
    for (const Ref<Collider>& collider : reached) {
        if (!collider) continue;
        SceneObject& object = collider->Object();
        if (&object.Root() == &Object()) continue; // his own body, and his hold points
        // An object can have several colliders in reach and is met again on later sweeps. The
        // Contains test keeps it from being listed, and paid for, twice.
        if (IsGrabbable(object) && !PickedObjects.Contains(&object)) {
            HUD->DrainActionGauge(c_psi_gauge_catch_one);
            Hold(object, true);
        }
        // These are told of him directly, not of a hold point; they are neither listed nor paid
        // for, and hear it on each sweep that reaches them.
        if (object.GetComponent<Gate>() || object.GetComponent<Bullet>()) object.Send("OnPsychokinesis", Object());
    }
}

bool Quellis::OnGrabAll() {
    for (const Ref<Collider>& collider : OverlapSphere(Position() + Up() * ChestHeight, GrabAllReach, LayerMask::All())) {
        // One gatherable object is enough to begin. What is then caught is up to IsGrabbable, so a
        // parasol cannot start the move but is swept up once something else has.
        if (!collider || !IsGatherable(collider->Object())) continue;
        DoPsychokinesis("GrabAll");
        Enter(STATE(*this, StateGrabAll));
        return true;
    }
    return false;
}

// The entry at this index must be live; DoPsychoThrow checks that before it calls.
void Quellis::ThrowEntry(std::size_t index) {
    const Ref<SceneObject> held = PickedObjects[index];
    const Vector3 toTarget = HomingTarget ? Normalized(HomingTarget->Position() - held->Position()) : Vector3::Zero;
    // Without a target, or with one exactly where the object is, the throw goes straight ahead.
    const Vector3 direction = toTarget != Vector3::Zero ? toTarget : Forward();
    held->Send("OnPsychoThrow", direction * XJVLua::Common::c_psi_throw_speed);
    // Emptied and not erased, so the indices stay valid for the loop in DoPsychoThrow and the
    // points stay paired.
    PickedObjects[index] = nullptr;
}

void Quellis::DoPsychoThrow(Vector3 position, float radius) {
    if (IsHolding()) {
        // MoveTowards stops exactly at the full value, so a complete charge does meet this test.
        const bool isFull = ThrowForce >= c_psychosmash_power;
        for (std::size_t index = 0; index < PickedObjects.size(); ++index) {
            if (!PickedObjects[index]) continue; // thrown already, or gone
            ThrowEntry(index);
            // With three objects held, a part charge throws the one caught first and keeps two; a
            // full charge throws all three.
            if (!isFull) break; // one at a time, short of a full charge
        }
        return;
    }
    const bool isFull = ThrowForce >= c_psychosmash_power;
    // Used only for blows at full charge, where the damage is fatal; weaker blows push or flash.
    const HitInfo hit{Object(), Forward() * ThrowForce, SmashDamage};
    for (const Ref<Collider>& collider : OverlapSphere(position, radius, LayerMask::All())) {
        if (!collider) continue;
        SceneObject& object = collider->Object();
        if (object.GetLayer() == Layer("BreakableObj")) {
            if (isFull) {
                object.Send("OnHit", hit);
            } else if (const Ref<RigidBody> body = BodyOf(object)) {
                // A kinematic body stays put up to and including half charge. Above that it is
                // freed and pushed, while a body that is already dynamic is pushed at any part
                // charge.
                const bool isLeft = body->IsKinematic() && ThrowForce <= c_psychosmash_power / 2;
                if (!isLeft && body->IsKinematic()) {
                    body->SetKinematic(false);
                    body->SetUseGravity(true);
                }
                // The charge is multiplied by the full power, so the impulse grows in step with
                // how long X was held.
                if (!isLeft) body->AddForce(Forward() * ThrowForce * c_psychosmash_power, ForceMode::Impulse);
            }
        }
        const auto enemy = object.GetComponent<EnemyBase>();
        // An enemy that is not stunned only flashes, even at full charge.
        if (enemy && enemy->Stuned && isFull) object.Send("OnHit", hit);
        else object.Send("OnFlash");
    }
}

// ---- The charge sound

void Quellis::ChestCharge(bool isStarting) {
    // Both sources are needed. Start is for the first step of a charge, Sustain for the steps that
    // follow.
    if (!PsiChargeSources.WindUp || !PsiChargeSources.Loop) return;
    if (isStarting) PsiChargeSources.Start();
    else PsiChargeSources.Sustain();
}

// ---- Psycho Smash: a charged throw of what is held, or a blow before the hands

void Quellis::StatePsychoSmashStart() {
    PlayerState = "PsychoSmash";
    const bool isGrounded = IsGrounded();
    Animator->SetInteger("Smash Type", isGrounded ? 0 : 1);
    Animator->SetTrigger("On Psycho Smash");
    PSmashState = 0;
    // Kept for the whole smash, so a fall or a landing midway is noticed as a change and leads to
    // the other state.
    PSmashGrounded = isGrounded;
    ThrowForce = c_psychosmash_begin;
    ChestCharge(true);
    AirMotionVelocity = Velocity();
    if (isGrounded) PlayerVoice->PlayRandom(ChargeVoice, false, false);
    HasSmashed = PSmashSwitch = false;
    PSmashSwitchIndex = 0;
}

void Quellis::StatePsychoSmash() {
    PlayerState = "PsychoSmash";
    LockControls = PSmashGrounded && PSmashState == 1;
    if (PSmashState == 0) {
        // Runs before X is tested, so even the shortest tap throws with one step of charge above
        // the starting force.
        ThrowForce = MoveTowards(ThrowForce, c_psychosmash_power, ChargeStep);
        ChestCharge(false);
        if (!Controls().XButton.Holding && !HasSmashed) {
            HasSmashed = true;
            Animator->SetTrigger(PSmashSwitch ? "On Psycho Smash Switch Throw" : "On Psycho Smash Throw");
            PSmashTime = Now();
            PSmashState = 1;
            PlayerVoice->PlayRandom(SmashVoice, true, false);
            // The point lies before his hands and matters only for a blow; held objects are thrown
            // from where they are.
            DoPsychoThrow(Position() + Up() * 0.65f + Forward() * 1.25f, 0.85f);
            if (QuellisEffects) QuellisEffects->CreatePsychoSmashFX();
        }
    } else {
        HasSmashed = false;
        if (PsiChargeSources.WindUp) PsiChargeSources.Stop();
        // This wait is also the time in which SwitchThrow can put PSmashState back to 0 and begin
        // another charge without leaving the state.
        if (Since(PSmashTime) > (PSmashGrounded ? GroundSmashLength : AirSmashLength)) {
            Enter(PSmashGrounded ? STATE(*this, StateGround) : STATE(*this, StateAir));
        }
    }

    const bool isGrounded = IsGrounded();
    if (PSmashGrounded) {
        CurSpeed = 0;
        AirMotionVelocity = Vector3::Zero;
        if (!isGrounded) Enter(STATE(*this, StateAir));
    } else {
        CarryForward();
        // Asked after the throw, so he hangs in the air while something is left to throw and
        // starts to fall in the same step that the last one goes.
        if (IsHolding()) {
            CurSpeed = 0;
            AirMotionVelocity = AirMotionVelocity.WithY(Lerp(AirMotionVelocity.y, 0.0f, HangEasing * StepLength));
        } else {
            AirMotionVelocity.y -= SmashGravity * StepLength;
        }
        if (isGrounded) Enter(STATE(*this, StateGround));
    }
    SetVelocity(AirMotionVelocity);
    PoseMesh();
    if (isGrounded) AlignToGround();
    else TurnUpright();
}

void Quellis::StatePsychoSmashEnd() {
    // Being hit or falling can end the state in mid-charge, before the step method has stopped the
    // sound.
    if (PsiChargeSources.WindUp) PsiChargeSources.Stop();
}

void Quellis::SwitchThrow() {
    // Stays set until the next StatePsychoSmashStart, and makes the later releases use the switch
    // throw animation.
    PSmashSwitch = true;
    // A fresh throw: pressed before the step after the last one, the charge would otherwise never let go.
    HasSmashed = false;
    ThrowForce = c_psychosmash_begin;
    // Goes 1, 0, 1 and so on over a row of throws, so the animator gets a different index each
    // time.
    PSmashSwitchIndex = PSmashSwitchIndex == 0 ? 1 : 0;
    Animator->SetInteger("Psycho Smash Switch Index", PSmashSwitchIndex);
    Animator->SetTrigger("On Psycho Smash Switch");
    ChestCharge(true);
    if (PSmashGrounded) PlayerVoice->PlayRandom(ChargeVoice, false, false);
    PSmashState = 0;
}

// ---- Grab All: everything around, then one charged throw

void Quellis::StateGrabAllStart() {
    GrabAllReleasedKey = false;
    PlayerState = "GrabAll";
    PlayAnimation("Grab All Start", "On Grab All");
    ChargeGrabAll = false;
    ThrowForce = c_psychosmash_begin;
    if (QuellisEffects) QuellisEffects->CreateGrabAllActivateFX();
}

void Quellis::StateGrabAll() {
    PlayerState = "GrabAll";
    // Latches once the trigger has been seen up, and is cleared on the next start.
    if (!Controls().RightTrigger.Holding) GrabAllReleasedKey = true;
    CurSpeed = 0;
    PoseMesh();
    AlignToGround();
    SetVelocity(Vector3::Zero);

    // Charging needs both a live object and X. If the last object is destroyed while he charges,
    // the branch below lets go at once, and DoPsychoThrow strikes instead of throwing.
    if (IsHolding() && Controls().XButton.Holding) {
        ThrowForce = MoveTowards(ThrowForce, c_psychosmash_power, ChargeStep);
        // The exchange lets the start of the charge, its voice and its animation run on the first
        // step only.
        if (!std::exchange(ChargeGrabAll, true)) {
            ChestCharge(true);
            PlayerVoice->PlayRandom(ChargeVoice, false, false);
            PlayAnimation("Grab All Charge", "On Grab All Charge");
        }
        ChestCharge(false);
    } else {
        if (PsiChargeSources.WindUp) PsiChargeSources.Stop();
        // X has come up after a charge. A part charge throws a single object, and he stays in the
        // state with the others, free to charge again.
        if (ChargeGrabAll) {
            DoPsychoThrow(Position() + Up() * 0.5f + Forward() * 1.25f, 0.65f);
            ChargeGrabAll = false;
            ThrowForce = c_psychosmash_begin;
            GrabAllTime = Now();
            if (QuellisEffects) QuellisEffects->CreateGrabAllFX();
            PlayerVoice->PlayRandom(GrabAllVoice, true, false);
            PlayAnimation("Grab All Charge End", "On Grab All Throw");
        }
    }
    // GrabAllTime is set at the throw, so he stays 0.6 seconds after the last object has gone
    // before he returns to the ground state.
    if (!IsHolding() && !ChargeGrabAll && Since(GrabAllTime) > GrabAllRest) Enter(STATE(*this, StateGround));
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
}

void Quellis::StateGrabAllEnd() {
    // Needed when he leaves while still charging, for instance because the ground has gone from
    // under him.
    if (PsiChargeSources.WindUp) PsiChargeSources.Stop();
}

} // namespace game
