/*
 * Runs a magnet through off, attracting and, for Type2, repelling. A hit moves it forward through
 * OnHit, and FrameTick switches it off by time. SwitchOn gathers the bodies in reach once, and
 * PhysicsTick then pulls or pushes that fixed list, so later arrivals are not affected. StartTime
 * is the start of the present mode and is reset on entering each of the two active ones.
 */
#include "game/setpieces/waterbase/Magnet.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float RepelDelay = 1;    ///< seconds on before a second hit repels
constexpr float RepelTime = 1.5f;  ///< seconds of pushing
constexpr float WarningTime = 3;   ///< seconds before a timed magnet switches off

} // namespace

ENGINE_REGISTER(Uxe_Magnet);

void Uxe_Magnet::Register(ClassTable<Uxe_Magnet>& table) {
    table.Base<ObjectBase>();
    table.Field("Kind", &Uxe_Magnet::Kind);
    table.Field("Radius", &Uxe_Magnet::Radius);
    table.Field("Force", &Uxe_Magnet::Force);
    table.Field("OffTime", &Uxe_Magnet::OffTime);
    table.Field("Audio", &Uxe_Magnet::Audio);
    table.Field("AudioLoop", &Uxe_Magnet::AudioLoop);
    table.Field("Clips", &Uxe_Magnet::Clips);
    table.Field("LoopClips", &Uxe_Magnet::LoopClips);
    table.Field("AttractPoint", &Uxe_Magnet::AttractPoint);
    table.Field("OffMagnets", &Uxe_Magnet::OffMagnets);
    table.Field("OnMagnets", &Uxe_Magnet::OnMagnets);
    table.Field("RepelMagnets", &Uxe_Magnet::RepelMagnets);
    table.Field("AttractStartFX", &Uxe_Magnet::AttractStartFX);
    table.Field("RepelStartFX", &Uxe_Magnet::RepelStartFX);
    table.Field("AttractFX", &Uxe_Magnet::AttractFX);
    table.Field("RepelFX", &Uxe_Magnet::RepelFX);
    table.ReadOnly("Activated", &Uxe_Magnet::Activated);
    table.ReadOnly("RepelMode", &Uxe_Magnet::RepelMode);
    table.Method("OnHit", &Uxe_Magnet::OnHit);
    table.Method("OnFlash", &Uxe_Magnet::OnFlash);
}

void Uxe_Magnet::OnStarted() {
    ManageModels(false, false);
    ObjsToAttract.clear();
}

// Shows exactly one of the three looks: off, on or repelling. Kind is the index into each list,
// and a missing model is passed over.
void Uxe_Magnet::ManageModels(bool on, bool repel) {
    const int kind = static_cast<int>(Kind);
    const auto show = [&](const List<Ref<SceneObject>>& models, bool shown) {
        if (models.HasIndex(kind) && models[kind]) models[kind]->SetActive(shown);
    };
    show(OffMagnets, !on);
    show(OnMagnets, on && !repel);
    show(RepelMagnets, on && repel);
}

// Triggers the same model that ManageModels has just shown, so both calls need the same arguments.
void Uxe_Magnet::PlayMagnetAnim(bool on, bool repel) {
    const int kind = static_cast<int>(Kind);
    const List<Ref<SceneObject>>& models = repel ? RepelMagnets : on ? OnMagnets : OffMagnets;
    if (!models.HasIndex(kind) || !models[kind]) return;
    if (const auto animator = models[kind]->GetComponent<engine::Animator>()) animator->SetTrigger("On Activated");
}

void Uxe_Magnet::PlayClip(int index) {
    if (Audio && Clips.HasIndex(index)) Audio->PlayOneShot(Clips[index]);
}

void Uxe_Magnet::OnHit(const HitInfo& hit) {
    if (!Activated) {
        // Type1 reacts only to this first hit. A Type2 switched on at 0 seconds ignores a hit at
        // 0.8, repels on one at 4 and goes off shortly after 5.5.
        SwitchOn(hit);
    } else if (Kind == Type::Type2 && !RepelMode && Since(StartTime) > RepelDelay) {
        ManageModels(true, true);
        PlayMagnetAnim(true, true);
        if (Audio) Audio->Stop();
        PlayClip(3);
        // RepelTime is counted from here, not from the switching on.
        StartTime = Now();
        if (RepelStartFX && AttractPoint) Instantiate(RepelStartFX, AttractPoint->Position(), AttractPoint->Rotation());
        RepelMode = true;
    }
}

// A flash counts as a hit. Of this HitInfo only the player is used, to be named in the enemies'
// destruction, and it may be null.
void Uxe_Magnet::OnFlash() {
    const auto player = FindComponent<PlayerBase>();
    OnHit({player ? &player->Object() : nullptr, Vector3::Zero, HitInfo::FatalDamage});
}

void Uxe_Magnet::SwitchOn(const HitInfo& hit) {
    if (!AttractPoint) return; // nothing to pull toward
    ManageModels(true, false);
    PlayMagnetAnim(true, false);
    PlayClip(0);
    if (AudioLoop && LoopClips.HasIndex(0)) {
        // Played once, so that it runs out; FrameTick notices the silence and goes over to the
        // looping hum.
        AudioLoop->Loop = false;
        AudioLoop->SetClip(LoopClips[0]);
        AudioLoop->Play();
    }
    // Arms the countdown warning again for this run.
    PlayTimerCountdownSound = false;
    ObjsToAttract.clear();
    // An enemy with several colliders is found several times but must get the command once.
    List<Ref<EnemyBase>> commanded;
    for (const Ref<Collider>& collider : OverlapSphere(AttractPoint->Position(), Radius, LayerMask::All())) {
        if (!collider) continue;
        SceneObject& object = collider->Object();
        if (const Ref<EnemyBase> enemy = object.GetComponentInParent<EnemyBase>(); enemy && !commanded.Contains(enemy)) {
            commanded.push_back(enemy);
            enemy->Object().Send("OnCommandDestroy", HitInfo{hit.player, Vector3::Zero, HitInfo::FatalDamage});
        }
        if (object.Tag() == "Magnetable") {
            // Duplicates are kept out because PhysicsTick pushes once per entry: a body with three
            // colliders would otherwise get three times the force.
            if (const Ref<RigidBody> body = collider->AttachedBody(); body && !ObjsToAttract.Contains(body)) {
                ObjsToAttract.push_back(body);
            }
        }
    }
    StartTime = Now();
    if (AttractStartFX) Instantiate(AttractStartFX, AttractPoint->Position(), AttractPoint->Rotation());
    Activated = true;
}

void Uxe_Magnet::FrameTick() {
    if (Activated) {
        if (AudioLoop && !AudioLoop->IsPlaying() && LoopClips.HasIndex(1)) {
            AudioLoop->Loop = true;
            AudioLoop->SetClip(LoopClips[1]);
            AudioLoop->Play();
        }
        const bool timedOut = Kind == Type::Type1 && OffTime != 0 && Since(StartTime) > OffTime;
        // Type1 ends by OffTime, where 0 means it stays on; Type2 ends only by way of the
        // repelling phase.
        if (timedOut || (RepelMode && Since(StartTime) > RepelTime)) {
            ManageModels(false, false);
            PlayMagnetAnim(false, false);
            PlayClip(2);
            if (AudioLoop) AudioLoop->Stop();
            RepelMode = Activated = false;
        } else if (Kind == Type::Type1 && OffTime != 0 && Since(StartTime) > OffTime - WarningTime &&
                   !std::exchange(PlayTimerCountdownSound, true)) {
            PlayClip(1);
        }
    }
    for (const auto& fx : AttractFX) fx->Emitting = Activated && !RepelMode;
    // Type1 has no repelling mode, so its RepelFX are left alone.
    if (Kind == Type::Type2) {
        for (const auto& fx : RepelFX) fx->Emitting = Activated && RepelMode;
    }
}

void Uxe_Magnet::PhysicsTick() {
    if (!Activated || !AttractPoint) return;
    const Vector3 center = AttractPoint->Position();
    for (const Ref<RigidBody>& body : ObjsToAttract) {
        // A captured body may have been destroyed since the magnet was switched on.
        if (!body) continue;
        const Vector3 toward = Normalized(center - body->Position());
        // The direction has unit length, so distance does not weaken the pull. An impulse changes
        // velocity by force over mass: Force 1 on a mass of 2 adds 0.5 units per second in every
        // physics step.
        body->AddForce(toward * (RepelMode ? -Force : Force), ForceMode::Impulse);
    }
}

} // namespace game
