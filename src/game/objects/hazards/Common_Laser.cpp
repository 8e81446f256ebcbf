/*
 * Runs a laser fence between two posts that take different paths each frame: the driving post
 * keeps time and switches both, while its partner shimmers and fades its beams by its own
 * IsTurnedOn. Both make their emitters by the partner's numbers, and both lists must exist before
 * the driving post can stretch the volume and aim the emitters across the gap. A cycling fence
 * starts with its off time, as IsTurnedOn begins false.
 */
#include "game/objects/hazards/Common_Laser.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "engine/scene/CountField.h"
#include "game/core/flow/GameManager.h"
#include "game/effects/glow/Glow.h"

namespace game {
namespace {

// Indexes into Clips, so the order must match that list.
enum Clip { SwitchOn, Hum, SwitchOff };

constexpr float Thickness = 0.25f;       ///< of the hurting volume
constexpr float BeamScalePerUnit = 6.3f; ///< a beam's mesh is one over this long
constexpr float GlowRate = 15;           ///< per second
constexpr float ThinnestBeam = 0.85f;
constexpr float SlowestShimmer = 12.5f; ///< radians per second
constexpr float FastestShimmer = 25;

} // namespace

ENGINE_REGISTER(Common_Laser);

void Common_Laser::Register(ClassTable<Common_Laser>& table) {
    CountField(table, "Num", &Common_Laser::Num, 100);
    table.Field("Interval", &Common_Laser::Interval);
    table.Field("OnTime", &Common_Laser::OnTime);
    table.Field("OffTime", &Common_Laser::OffTime);
    table.Field("PairSettings", &Common_Laser::PairSettings);
    table.Field("LaserOutput", &Common_Laser::LaserOutput);
    table.Field("Collider", &Common_Laser::Collider);
    table.Field("Clips", &Common_Laser::Clips);
    table.Field("Audio", &Common_Laser::Audio);
    table.Field("Pair", &Common_Laser::Pair);
    table.Field("Range", &Common_Laser::Range);
    table.Field("Speed", &Common_Laser::Speed);
    table.Field("RadRange", &Common_Laser::RadRange);
    table.Field("RadSpeed", &Common_Laser::RadSpeed);
    table.ReadOnly("IsTurnedOn", &Common_Laser::IsTurnedOn);
    table.ReadOnly("StartTime", &Common_Laser::StartTime);
    table.Method("GateClose", &Common_Laser::GateClose);
    table.Method("GateOpen", &Common_Laser::GateOpen);
}

void Common_Laser::CreateEmitters() {
    // Reached from OnCreated and also from the driving post's OnStarted, in either order; without
    // this test the partner would get a second set of emitters.
    if (!OutputObjs.empty()) return;
    const Common_Laser& ruler = PairSettings ? *PairSettings : *this;
    // With Num 3 and Interval 0.5 the emitters stand 0, 0.5 and 1 above the origin.
    for (int index = 0; index < ruler.Num; ++index) {
        const Vector3 place = Position() + Up() * (ruler.Interval * static_cast<float>(index));
        OutputObjs.push_back(Instantiate(LaserOutput, place, Rotation(), Object()));
        RenderObjs.push_back(OutputObjs.back()->Child(0).GetComponent<Renderer>());
    }
}

void Common_Laser::OnStarted() {
    if (!IsAudible()) Audio->SetEnabled(false);
    if (!PairSettings) return;

    PairSettings->CreateEmitters(); // the partner may not be awake yet
    // Drive never switches a fence that has a zero time, so its state is settled here, with the
    // glow set outright instead of fading in. With both times 0 the fence is on.
    if (!PairSettings->Cycles()) {
        const bool isOn = PairSettings->OffTime == 0;
        PairSettings->ManageLaserGlow(true, isOn ? 1 : 0);
        SwitchFence(isOn);
    }
    SpanGap();
    StartTime = Now();
}

// For 3 emitters 0.5 apart and a gap of 4, the volume measures 0.25 by 1.25 by 4 and moves 2
// forward and 0.5 up. The move adds to its present place, so a second call would shift it again.
void Common_Laser::SpanGap() {
    const int count = Min(OutputObjs.Count(), PairSettings->OutputObjs.Count());
    if (count == 0) return;
    const float gap = Distance(Position(), PairSettings->Position());
    const float height = PairSettings->Interval * static_cast<float>(count - 1);
    SceneObject& volume = Collider->Object();
    Collider->SetSize({Thickness, height + Thickness, gap});
    // Turned before the move, which follows the volume's new forward.
    volume.SetForward(PairSettings->Position() - Position());
    volume.Translate(volume.Forward() * gap / 2 + volume.Up() * height / 2);

    for (int index = 0; index < count; ++index) {
        SceneObject &own = *OutputObjs[index], &facing = *PairSettings->OutputObjs[index];
        facing.Child(0).SetLocalScale({1, 1, BeamScalePerUnit * Distance(own.Position(), facing.Position())});
        own.LookAt(facing.Position());
        facing.LookAt(own.Position());
    }
}

void Common_Laser::Switch(bool on) {
    IsTurnedOn = on;
    Collider->SetEnabled(on);
    if (!IsAudible()) return;
    Audio->Stop();
    Audio->PlayOneShot(Clips.OrNone(on ? SwitchOn : SwitchOff));
}

// Both posts need the state: the driving one picks its period by it, the partner its shimmer and
// glow. The partner switches silently, since IsAudible needs PairSettings.
void Common_Laser::SwitchFence(bool on) {
    Switch(on);
    PairSettings->Switch(on);
}

void Common_Laser::FrameTick() {
    if (PairSettings) return Drive();
    if (IsTurnedOn) Shimmer();
    ManageLaserGlow(false, 0);
}

void Common_Laser::Drive() {
    if (IsTurnedOn && IsAudible() && !Audio->IsPlaying() && !GameManager::IsPaused()) {
        Audio->SetClip(Clips.OrNone(Hum));
        Audio->Loop = true;
        Audio->Play();
    }
    const float period = IsTurnedOn ? PairSettings->OnTime : PairSettings->OffTime;
    if (!PairSettings->Cycles() || Since(StartTime) <= period) return;
    // Counted from this frame, not from the moment the period ran out, so each period lasts up to
    // a frame longer than its setting.
    StartTime = Now();
    SwitchFence(!IsTurnedOn);
}

void Common_Laser::Shimmer() {
    // The rate is drawn anew each frame, so the width flickers between 0.85 and 1 instead of
    // pulsing evenly. A cosine of 0.5 gives 0.925, and all beams share the result. Their z scale
    // is kept because SpanGap stores the length there.
    const float width = Lerp(1, ThinnestBeam, Abs(Cos(Now() * Random().Range(SlowestShimmer, FastestShimmer))));
    for (const Ref<Renderer>& beam : RenderObjs)
        beam->Object().SetLocalScale({width, width, beam->Object().LocalScale().z});
}

void Common_Laser::ManageLaserGlow(bool set, float intensity) {
    for (const Ref<Renderer>& beam : RenderObjs) {
        if (set) beam->Properties().SetFloat("_Intensity", intensity);
        else Glow::Ease(beam->Properties(), "_Intensity", IsTurnedOn ? 1.0f : 0.0f, GlowRate);
    }
}

} // namespace game
