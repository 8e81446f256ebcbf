/*
 * Lights, times and puts out two kinds of torch, and moves the glow that either can send along a
 * curve. A torch's `Activate` stamps `StartTime` and flips its state, and the frame tick then
 * works out emission, light and expiry from that state. `FlameSequence` torches share one
 * `FlameSingleSwitch`, found at start, and tell it when they light and when they burn out; an
 * event signal hands the torch over from its frame tick to a fade routine. `FlameSingle` reports
 * to nobody and cycles between unlit, lit and destroyed.
 */
#include "game/setpieces/volcano/Flame.h"

#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/helpers/Helper.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/HitInfo.h"

namespace game {
namespace {

constexpr int PuzzleTorches = 5;
constexpr char PuzzleEvent[] = "door_open02";

void SetEmitting(const List<Ref<ParticleSystem>>& systems, bool on) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system) system->Emitting = on;
    }
}

/// The flicker's target, swinging between `low` and `high` twice a second and a bit.
float Flicker(float low, float high) { return Lerp(low, high, std::abs(std::cos(2 * Now()))); }

// Closes part of the gap to the target on each call, so light swells and dies softly instead of
// jumping. With a frame of 0.02 s the share is 0.1: from 0 toward 2 the first step gives 0.2, the
// next 0.38.
void Glow(Ref<engine::Light> light, bool lit, float target) {
    if (light) light->Intensity = Lerp(light->Intensity, lit ? target : 0, 5 * DeltaTime());
}

void Tag(Ref<SceneObject> object, Name tag) {
    if (object) object->SetTag(tag);
}

/// A guide sent from `origin` along `path`, or none when the torch has no path.
Ref<FlameGuide> SendGuide(const Asset<Template>& guide, Vector3 origin, const std::string& path, float speed) {
    if (path.empty() || !guide) return {};
    const auto sent = Instantiate(guide, origin);
    const auto flame = sent ? sent->GetComponent<FlameGuide>() : Ref<FlameGuide>{};
    if (!flame) return {};
    // The guide looks its track up by this name in `OnStarted`, so the name has to be in place
    // before that runs.
    flame->Spline = path;
    flame->Speed = speed;
    return flame;
}

} // namespace

ENGINE_REGISTER(FlameGuide);
ENGINE_REGISTER(FlameSingleSwitch);
ENGINE_REGISTER(FlameSequence);
ENGINE_REGISTER(FlameSingle);

void FlameGuide::Register(ClassTable<FlameGuide>& table) {
    table.Field("GuideType", &FlameGuide::GuideType);
    table.Field("FXs", &FlameGuide::FXs);
    table.Field("Speed", &FlameGuide::Speed);
    table.Field("Spline", &FlameGuide::Spline);
    table.ReadOnly("Finished", &FlameGuide::Finished);
    table.ReadOnly("Progress", &FlameGuide::Progress);
    table.Method("KillGuide", &FlameGuide::KillGuide);
}

// If the named object or its curve is not found, `Curve` stays empty and the frame tick leaves the
// guide where it was created.
void FlameGuide::OnStarted() {
    const auto holder = FindObject(Spline);
    if (holder) Curve = holder->GetComponent<BezierCurve>();
}

void FlameGuide::KillGuide() {
    SetEmitting(FXs, false);
    // The removal is delayed so that particles already in the air can die out after emission
    // stops.
    Destroy(Object(), FadeSeconds);
}

void FlameGuide::FrameTick() {
    // Also keeps the division by the length below from dividing by zero.
    if (!Curve || Curve->Length() <= 0) return;
    if (Progress > 1 && !Finished) {
        // Only a single torch's guide ends itself here. A sequence guide never sets `Finished`: it
        // is put back to 1 each time it passes the end, and so hovers there until `KillGuide`.
        if (GuideType == Type::Single) {
            SetEmitting(FXs, false);
            Destroy(Object(), FadeSeconds);
            Finished = true;
        }
        Progress = 1;
    } else if (!Finished) {
        // Dividing by the length turns units per second into a share of the track: speed 10 on a
        // track 50 long adds 0.2 a second and arrives after 5 seconds.
        Progress += Speed / Curve->Length() * DeltaTime();
    }
    // `Progress` can overshoot 1 for a frame before the branch above resets it, hence the clamp.
    SetPosition(Curve->GetPosition(std::min(Progress, 1.0f), true));
}

void FlameSingleSwitch::Register(ClassTable<FlameSingleSwitch>& table) {
    table.Base<EventStation>();
    table.ReadOnly("count_flame_switch_all", &FlameSingleSwitch::count_flame_switch_all);
    table.ReadOnly("count_flame_switch_current", &FlameSingleSwitch::count_flame_switch_current);
}

void FlameSingleSwitch::OnStarted() {
    count_flame_switch_all = PuzzleTorches;
    count_flame_switch_current = 0;
}

void FlameSingleSwitch::OnOff(bool on) {
    count_flame_switch_current += on ? 1 : -1;
    // Tested on every change, so the event can come more than once: a torch going out takes 5 to
    // 4, and lighting it again makes 5 and raises it anew.
    if (count_flame_switch_current == count_flame_switch_all) CallEvent(PuzzleEvent);
}

void FlameSequence::Register(ClassTable<FlameSequence>& table) {
    table.Base<ObjectBase>();
    table.Field("PrepareTime", &FlameSequence::PrepareTime);
    table.Field("Event", &FlameSequence::Event);
    table.Field("GuidePath", &FlameSequence::GuidePath);
    table.Field("GuideSpeed", &FlameSequence::GuideSpeed);
    table.Field("Animator", &FlameSequence::Animator);
    table.Field("ActivateFX", &FlameSequence::ActivateFX);
    table.Field("Light", &FlameSequence::Light);
    table.Field("HomingTarget", &FlameSequence::HomingTarget);
    table.Field("Renderer", &FlameSequence::Renderer);
    table.Field("FX", &FlameSequence::FX);
    table.Field("BeaconFX", &FlameSequence::BeaconFX);
    table.Field("GuideObj", &FlameSequence::GuideObj);
    table.ReadOnly("TurnedOn", &FlameSequence::TurnedOn);
    table.ReadOnly("Vanish", &FlameSequence::Vanish);
    table.Method("OnHit", &FlameSequence::OnHit);
    table.Method("OnFlash", &FlameSequence::Activate);
    table.Method("OnEventSignal", &FlameSequence::OnEventSignal);
}

void FlameSequence::OnStarted() { Constructor = FindComponent<FlameSingleSwitch>(); }

void FlameSequence::OnHit(const HitInfo&) { Activate(); }

// The state is checked only on entry; starting to glide when already inside does not light the
// torch.
void FlameSequence::OnVolumeEnter(Collider& other) {
    const auto player = GetPlayer(other);
    if (player && player->GetState() == "Glide") Activate();
}

void FlameSequence::Activate() {
    // A hit on a burning torch neither prolongs the burn nor counts twice, which keeps each report
    // of "on" paired with one "off".
    if (TurnedOn || Vanish) return;
    StartTime = Now();
    TurnedOn = true;
    Tag(HomingTarget, "Untagged");
    if (ActivateFX) Instantiate(ActivateFX, Position());
    Guide = SendGuide(GuideObj, Position(), GuidePath, GuideSpeed);
    // A new guide is of the single type by default and would remove itself at the end of its
    // track.
    if (Guide) Guide->GuideType = FlameGuide::Type::Sequence;
    ManageSequence(true);
}

// The text of `Event` only decides whether the torch counts; the switch raises its own fixed event
// name.
void FlameSequence::ManageSequence(bool on) {
    if (Event.empty() || !Constructor) return;
    Constructor->OnOff(on);
}

void FlameSequence::FrameTick() {
    // From here on `FadeAway` owns the light and the particles; this tick would otherwise turn
    // them back on.
    if (Vanish) return;
    if (TurnedOn && Since(StartTime) > PrepareTime) {
        Tag(HomingTarget, "HomingTarget");
        TurnedOn = false;
        if (Guide) Guide->KillGuide();
        Guide = {};
        ManageSequence(false);
    }
    SetEmitting(FX, TurnedOn);
    SetEmitting(BeaconFX, !TurnedOn);
    PingPongInt = Flicker(1.5f, 2);
    Glow(Light, TurnedOn, PingPongInt);
}

void FlameSequence::OnEventSignal() {
    if (!Vanish) StartRoutine(FadeAway());
}

Routine FlameSequence::FadeAway() {
    Vanish = true;
    if (Animator) Animator->SetTrigger("On Vanish");
    Guide = {};
    SetEmitting(FX, false);
    SetEmitting(BeaconFX, false);
    const float start = Now();
    for (;;) {
        const float seconds = Since(start);
        if (seconds > FadeSeconds) break;
        if (Renderer) {
            PropertyBlock& tint = Renderer->Properties();
            const Color current = tint.GetColor("_TintColor");
            // Each step starts from the colour the last one left, with a share that grows with
            // time: at 0.5 s it takes 3.75% of the remaining alpha. The fade therefore nears zero
            // without reaching it, and the removal ends it.
            tint.SetColor("_TintColor", Lerp(current, current.WithAlpha(0), 0.075f * seconds));
        }
        if (Light) Light->Intensity = Lerp(Light->Intensity, 0, 0.075f * seconds);
        co_await NextStep();
    }
    Destroy(Object());
}

void FlameSingle::Register(ClassTable<FlameSingle>& table) {
    table.Field("ShineTime", &FlameSingle::ShineTime);
    table.Field("Light_R", &FlameSingle::Light_R);
    table.Field("Light_G", &FlameSingle::Light_G);
    table.Field("Light_B", &FlameSingle::Light_B);
    table.Field("Light_Range", &FlameSingle::Light_Range);
    table.Field("GuidePath", &FlameSingle::GuidePath);
    table.Field("GuideSpeed", &FlameSingle::GuideSpeed);
    table.Field("ActivateObj", &FlameSingle::ActivateObj);
    table.Field("Colliders", &FlameSingle::Colliders);
    table.Field("Renderer", &FlameSingle::Renderer);
    table.Field("HomingTarget", &FlameSingle::HomingTarget);
    table.Field("Light", &FlameSingle::Light);
    table.Field("Pivot", &FlameSingle::Pivot);
    table.Field("BreakObj", &FlameSingle::BreakObj);
    table.Field("ActivateFX", &FlameSingle::ActivateFX);
    table.Field("DestroyFX", &FlameSingle::DestroyFX);
    table.Field("RespawnFX", &FlameSingle::RespawnFX);
    table.Field("GuideObj", &FlameSingle::GuideObj);
    table.Field("FX", &FlameSingle::FX);
    table.ReadOnly("Activated", &FlameSingle::Activated);
    table.ReadOnly("Destroyed", &FlameSingle::Destroyed);
    table.Method("OnHit", &FlameSingle::OnHit);
    table.Method("OnFlash", &FlameSingle::Activate);
}

void FlameSingle::OnStarted() {
    PitchX = Random().Range(0.0f, 360.0f);
    PitchY = Random().Range(0.0f, 360.0f);
    PitchZ = Random().Range(0.0f, 360.0f);
    if (Light) {
        Light->Color = Color{Light_R, Light_G, Light_B, 1};
        // The default `Light_Range` of 5 gives a range of 10.
        Light->Range = 2 * Light_Range;
    }
}

void FlameSingle::OnHit(const HitInfo&) { Activate(); }

void FlameSingle::Activate() {
    if (Activated || Destroyed) return;
    StartTime = Now();
    if (ActivateFX) Instantiate(ActivateFX, Position());
    // The guide is not kept, since a single guide removes itself at the end of its track.
    SendGuide(GuideObj, Position(), GuidePath, GuideSpeed);
    if (ActivateObj) ActivateObj->SetActive(true);
    Activated = true;
}

void FlameSingle::FrameTick() {
    SetEmitting(FX, Activated);
    PingPongInt = Flicker(1.5f, 2.5f);
    Glow(Light, Activated, PingPongInt);
    // `StartTime` means the lighting while the torch burns and the burst once it is destroyed.
    // With `ShineTime` 5, a torch lit at 100 s bursts just after 105 and is back just after 125.
    if (Destroyed && Since(StartTime) > RegrowSeconds) {
        Show(true);
        Tag(HomingTarget, "HomingTarget");
        if (RespawnFX) Instantiate(RespawnFX, Position());
        Destroyed = false;
    } else if (Activated && !Destroyed && Since(StartTime) > ShineTime) {
        Break();
    }
}

void FlameSingle::Break() {
    if (BreakObj) {
        const auto pieces = Instantiate(BreakObj, Position(), Rotation());
        if (pieces) pieces->Send("OnCreate", HitInfo{Object(), Vector3::Zero, 1}, Receiver::Required);
    }
    Activated = false;
    Show(false);
    Tag(HomingTarget, "Untagged");
    if (DestroyFX) Instantiate(DestroyFX, Position());
    // Restarts the clock for regrowing; without it the burn time would count toward the 20
    // seconds.
    StartTime = Now();
    Destroyed = true;
}

// Colliders and renderer go together, so a burst torch is neither seen nor touched. The light is
// left out because `Glow` dims it once `Activated` is false.
void FlameSingle::Show(bool shown) {
    for (const Ref<Collider>& collider : Colliders) {
        if (collider) collider->SetEnabled(shown);
    }
    if (Renderer) Renderer->SetEnabled(shown);
}

void FlameSingle::LateFrameTick() {
    // The three angles grow at the same rate and are not wrapped, so the random offsets from
    // `OnStarted` persist: 350 becomes 370 after two seconds.
    PitchX += SpinPerSecond * DeltaTime();
    PitchY += SpinPerSecond * DeltaTime();
    PitchZ += SpinPerSecond * DeltaTime();
    if (Pivot) Pivot->Rotate({PitchX, PitchY, PitchZ});
}

} // namespace game
