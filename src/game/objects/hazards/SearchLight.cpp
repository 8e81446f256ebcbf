/*
 * Moves a lamp between three states held in Target and Destroyed: sweeping while neither is set,
 * following while Target is set, and broken for good once Destroyed is. The volume callbacks lead
 * from sweeping to following, Follow goes back when the target is too far off, and OnHit ends
 * both. The sweeps keep their values while the lamp follows, so the search resumes from the angles
 * at which it broke off.
 */
#include "game/objects/hazards/SearchLight.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/core/helpers/ExtensionMethods.h"
#include "game/effects/glow/Glow.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/HitInfo.h"

namespace game {
namespace {

constexpr float FollowSpeed = 15; ///< degrees per second
constexpr float LoseDistancePerLength = 5;
constexpr int BreakScore = 1000;
constexpr float GlassPush = 2.5f;
constexpr int PillarLampSlot = 1;
constexpr float BlinkRate = 18;
constexpr float Brightest = 3;

// The step is scaled by the frame time, so a quarter turn takes 6 seconds at any frame rate.
void TurnToward(SceneObject& part, Vector3 direction) {
    part.SetRotation(RotateTowards(part.Rotation(), LookRotation(direction), FollowSpeed * DeltaTime()));
}

} // namespace

ENGINE_REGISTER(SearchLight);

void SearchLight::Register(ClassTable<SearchLight>& table) {
    table.Base<EventStation>();
    table.Field("PitchAngle", &SearchLight::PitchAngle);
    table.Field("PitchRange", &SearchLight::PitchRange);
    table.Field("PitchSpeed", &SearchLight::PitchSpeed);
    table.Field("PitchTime", &SearchLight::PitchTime);
    table.Field("YawAngle", &SearchLight::YawAngle);
    table.Field("YawRange", &SearchLight::YawRange);
    table.Field("YawSpeed", &SearchLight::YawSpeed);
    table.Field("YawTime", &SearchLight::YawTime);
    table.Field("FindTime", &SearchLight::FindTime);
    table.Field("LoseLength", &SearchLight::LoseLength);
    table.Field("OnIntersect", &SearchLight::OnIntersect);
    table.Field("BrokenHead", &SearchLight::BrokenHead);
    table.Field("AllBrk", &SearchLight::AllBrk);
    table.Field("HeadPoint", &SearchLight::HeadPoint);
    table.Field("LightPoint", &SearchLight::LightPoint);
    table.Field("PillarRenderer", &SearchLight::PillarRenderer);
    table.Field("HeadModels", &SearchLight::HeadModels);
    table.Field("BrkGlassPoint", &SearchLight::BrkGlassPoint);
    table.Field("BrokenGlass", &SearchLight::BrokenGlass);
    table.Field("Audio", &SearchLight::Audio);
    table.ReadOnly("FoundFirst", &SearchLight::FoundFirst);
    table.ReadOnly("Destroyed", &SearchLight::Destroyed);
    table.ReadOnly("Target", &SearchLight::Target);
    table.ReadOnly("FindWaitTime", &SearchLight::FindWaitTime);
    table.Method("OnHit", &SearchLight::OnHit);
}

void SearchLight::FrameTick() {
    if (Target) Follow();
    else if (!Destroyed) Search();
    ShowPillar();
}

void SearchLight::Search() {
    Head.Advance(YawRange, YawSpeed, YawTime);
    Beam.Advance(PitchRange, PitchSpeed, PitchTime);
    Aim();
}

void SearchLight::Aim() {
    HeadPoint->SetLocalRotation(Euler(0, YawAngle + Head.Value, 0));
    LightPoint->SetLocalRotation(Euler(PitchAngle + Beam.Value, 0, 0));
}

void SearchLight::Follow() {
    const Vector3 toTarget = Target->Position() - LightPoint->Position();
    // Dropping the height makes the head turn in yaw alone; the light takes the full direction,
    // pitch included.
    TurnToward(*HeadPoint, toTarget.WithY(0));
    TurnToward(*LightPoint, toTarget);
    // A LoseLength of 4 lets the player go beyond 20 units.
    if (Length(toTarget) <= LoseLength * LoseDistancePerLength) return;
    // Cuts short a rest that was under way at the find. Advance has already flipped Reverse by
    // then, so the sweep leaves for its other end.
    Head.IsMoving = Beam.IsMoving = true;
    Target = nullptr;
}

void SearchLight::ShowPillar() {
    PropertyBlock& lamp = PillarRenderer->Properties(PillarLampSlot);
    if (Destroyed) Glow::Ease(lamp, "_Intensity", 0.0f, 1);
    else lamp.SetFloat("_Intensity", Target ? PingPong(Now() * BlinkRate, Brightest) : 1);
}

void SearchLight::OnVolumeEnter(Collider& other) {
    if (IsSearching() && GetPlayer(other)) FindWaitTime = Now();
}

void SearchLight::OnVolumeStay(Collider& other) {
    // The wait counts from the entry noted in OnVolumeEnter and must be exceeded, not just met.
    if (!IsSearching() || !GetPlayer(other) || Since(FindWaitTime) <= FindTime) return;
    // Later finds set Target again, but without the sound or the event.
    if (!std::exchange(FoundFirst, true)) {
        Audio->Play();
        CallEvent(OnIntersect);
    }
    Target = other.Object();
}

void SearchLight::OnHit(const HitInfo& hit) {
    // A broken lamp ignores further hits, so the score, the glass and the event come once.
    if (std::exchange(Destroyed, true)) return;
    // A hit that GetPlayer traces to no player still breaks the lamp, but scores nothing.
    if (const auto player = GetPlayer(hit.player)) player->AddScore(BreakScore);
    if (const auto whole = HeadModels.OrNone(0)) whole->SetActive(false);
    if (const auto broken = HeadModels.OrNone(1)) broken->SetActive(true);
    ScatterGlass(hit.player);
    CallEvent(BrokenHead);
    // FrameTick tests Target before Destroyed, so a target left here would keep the broken lamp
    // turning.
    Target = nullptr;
}

void SearchLight::ScatterGlass(Ref<SceneObject> hitter) {
    const auto glass = Instantiate(BrokenGlass, BrkGlassPoint->Position(), BrkGlassPoint->Rotation());
    ExtensionMethods::SetBrokenColFix(*glass, Object());
    glass->Send("OnCreate", HitInfo{hitter, BrkGlassPoint->Forward() * GlassPush, 1});
}

} // namespace game
