/*
 * Runs a rideable strip of wind through a cycle of disabled, fading in, enabled and fading out.
 * Creation settles the rail's curve first, because the leaf particles are then laid along that
 * rail. Orders to enable or disable change the state and the remaining time; the physics step
 * advances the fades and the countdown. Each frame copies the resulting `IsOn` and `Alpha` to the
 * wind effect and the surface.
 */
#include "game/objects/wind/WindRoad.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/curves/BezierCurve.h"
#include "game/objects/rails/RailSystem.h"

namespace game {
namespace {

constexpr float FadeInTime = 0.5f; ///< seconds
constexpr float FadeOutTime = 1;   ///< seconds
constexpr float LeafOvershoot = 5; ///< units that a leaf flies beyond the road's length
constexpr float TangentSpacing = 2;

/// The line of that length that starts at zero and runs along each of the tangents in turn.
List<Vector3> FollowTangents(const List<Vector3>& tangents, float length) {
    List<Vector3> line{Vector3::Zero};
    for (int index = 1; index < tangents.Count(); ++index) {
        const float stride = length / static_cast<float>(tangents.Count() - 1);
        line.push_back(line.back() + (tangents[index - 1] + tangents[index]) / 2 * stride);
    }
    return line;
}

} // namespace

ENGINE_REGISTER(WindRoad);

void WindRoad::Register(ClassTable<WindRoad>& table) {
    table.Priority(-1); // the rail must have its curve before it builds itself
    table.Field("AppearTime", &WindRoad::AppearTime);
    table.Field("DisappearTime", &WindRoad::DisappearTime);
    table.Field("Path", &WindRoad::Path);
    table.Field("StateMachine", &WindRoad::StateMachine);
    table.Field("WindRoadLeavesFX", &WindRoad::WindRoadLeavesFX);
    table.Field("WindFX", &WindRoad::WindFX);
    table.Field("Road", &WindRoad::Road);
    table.ReadOnly("IsOn", &WindRoad::IsOn);
    table.ReadOnly("Alpha", &WindRoad::Alpha);
    table.ReadOnly("Timer", &WindRoad::Timer);
    table.ReadOnly("StateStartTime", &WindRoad::StateStartTime);
    // `WindSwitch` sends its orders by these two names, so they must stay the same on both sides.
    table.Method("OnPathEnable", &WindRoad::OnPathEnable);
    table.Method("OnPathDisable", &WindRoad::OnPathDisable);
    table.Method("StateDisabledStart", &WindRoad::StateDisabledStart);
    table.Method("StateFadeInStart", &WindRoad::StateFadeInStart);
    table.Method("StateFadeOutStart", &WindRoad::StateFadeOutStart);
}

void WindRoad::OnCreated() {
    if (const auto line = Path.empty() ? nullptr : FindObject(Path))
        Road->bezierCurve = line->GetComponent<BezierCurve>();
    Targets = Object().FindChild("targets");
    Surface = Object().GetComponentInChildren<MeshRenderer>();
    CreateParticlesSystem();
    StateMachine->Initialize(STATE(*this, StateDisabled));
}

// The rail's triggers exist only now.
void WindRoad::OnStarted() { Switch(IsOn); }

void WindRoad::CreateParticlesSystem() {
    const auto leaves = Instantiate(WindRoadLeavesFX, Road->GetRailData(0).position, {}, Object());
    leaves->SetActive(false);
    ParticleSys = leaves->GetComponent<ParticleSystem>();
    // The template's speed is read before it is zeroed, since from here on it only sets the timing
    // along `Course`.
    const float speed = std::exchange(ParticleSys->StartSpeed, 0).High;
    if (speed <= 0) return;

    const float length = Road->Length() + LeafOvershoot;
    ParticleSys->Lifetime = length / speed;
    // At speed 10 a leaf stays white for 0.9 of its life and fades over the last tenth. Speeds
    // below 1 clamp to 0 and fade from the start.
    ParticleSys->ColorOverLife.Keys = {{Clamp01(1 - 1 / speed), Color::White}, {1, Color::White.WithAlpha(0)}};
    ParticleSys->Course = FollowTangents(Road->TangentArray(TangentSpacing), length);
    ParticleSys->Prewarm = true;
}

void WindRoad::Switch(bool on) {
    IsOn = on;
    for (const auto& trigger : Object().GetComponentsInChildren<Collider>(Search::All)) trigger->SetEnabled(on);
    if (Targets) Targets->SetActive(on);
    if (Surface) Surface->SetEnabled(on);
}

void WindRoad::FrameTick() {
    if (WindFX) WindFX->Emitting = IsOn;
    if (Surface) Surface->Properties().SetColor("_TintColor", Color::White.WithAlpha(Alpha));
}

void WindRoad::OnPathEnable() {
    if (!IsOn) StateMachine->ChangeState(STATE(*this, StateFadeIn));
    // Repeated orders add up to a cap: with 5 to add and at most 8, two in a row leave 8, not 10.
    // Only `StateEnabled` counts down, so the fade-in costs no time.
    Timer = Clamp(Timer + AppearTime, 0.0f, DisappearTime);
}

void WindRoad::OnPathDisable() {
    if (IsOn) StateMachine->ChangeState(STATE(*this, StateFadeOut));
    Timer = 0;
    // Targets go at once, while the colliders and the surface stay on until `StateDisabledStart`.
    if (Targets) Targets->SetActive(false);
}

void WindRoad::StateFadeInStart() {
    StateStartTime = Now();
    ParticleSys->Object().SetActive(true);
    Switch(true);
}

void WindRoad::StateFadeIn() {
    Alpha = Clamp01(Since(StateStartTime) / FadeInTime);
    // The exact comparison works because `Clamp01` returns exactly 1 once the time is up.
    if (Alpha == 1) StateMachine->ChangeState(STATE(*this, StateEnabled));
}

void WindRoad::StateEnabled() {
    Timer -= StepLength;
    // Running out takes the same way out as an order from the switch.
    if (Timer <= 0) OnPathDisable();
}

void WindRoad::StateFadeOutStart() {
    StateStartTime = Now();
    // The leaves vanish as the fade begins; only the surface fades with `Alpha`.
    ParticleSys->Object().SetActive(false);
}

void WindRoad::StateFadeOut() {
    Alpha = 1 - Clamp01(Since(StateStartTime) / FadeOutTime);
    if (Alpha == 0) StateMachine->ChangeState(STATE(*this, StateDisabled));
}

} // namespace game
