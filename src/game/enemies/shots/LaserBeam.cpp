/*
 * Moves a beam's width through its phases in each physics step and shows the result. The one phase
 * change made here is from `Growing` to `On`; the others are left to whoever writes `State`. Width
 * goes into the object's own scale and length into the shaft and the box, so aiming and growing do
 * not disturb each other.
 */
#include "game/enemies/shots/LaserBeam.h"

#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"

namespace game {
namespace {

constexpr float GrowthRate = 5;  ///< per second
constexpr float ShrinkRate = 10; ///< per second

// Swings between 0.4 and 1.2, about eight times a second. The clamp in `PhysicsTick` cuts the top
// at 1, so the beam rests at full width for part of each swing.
float Flicker() { return Sin(Now() * 50) / 2.5f + 0.8f; }

} // namespace

ENGINE_REGISTER(LaserBeam);

void LaserBeam::Register(ClassTable<LaserBeam>& table) {
    table.Field("BoxCollider", &LaserBeam::BoxCollider);
    table.Field("Shaft", &LaserBeam::Shaft);
    table.Field("BeamTip", &LaserBeam::BeamTip);
    table.Field("Audio", &LaserBeam::Audio);
    table.Field("Particles", &LaserBeam::Particles);
    table.Field("Thickness", &LaserBeam::Thickness);
    table.Field("DynamicScale", &LaserBeam::DynamicScale);
    table.Field("BeamScale", &LaserBeam::BeamScale);
    table.Field("State", &LaserBeam::State);
}

void LaserBeam::PhysicsTick() {
    switch (State) {
    case Phase::Growing:
        // From 0 to full width takes 0.2 seconds; shrinking takes 0.1.
        BeamScale += StepLength * GrowthRate;
        if (BeamScale >= 1) State = Phase::On;
        if (!Audio->IsPlaying()) Audio->Play();
        break;
    case Phase::On: BeamScale = DynamicScale ? Flicker() : 1; break;
    case Phase::Off:
        BeamScale -= StepLength * ShrinkRate;
        Audio->Stop();
        break;
    }
    // `Off` goes on subtracting in each step, so this also holds the scale at 0.
    BeamScale = Clamp01(BeamScale);
    Show();
}

void LaserBeam::Show() {
    const float width = BeamScale * Thickness;
    Object().SetLocalScale({width, width, 1});
    // Follows the phase and not the width: a beam told to stop is harmless at once, though still
    // seen shrinking.
    BoxCollider->SetEnabled(State == Phase::On);
    Particles.Emit(State == Phase::On);
}

void LaserBeam::UpdateBeam(Vector3 end) {
    const float length = Distance(Position(), end);
    Object().LookAt(end);
    BeamTip->SetPose(end, Rotation());
    Shaft->SetLocalScale({1, 1, length});
    // A box is placed by its middle: for a length of 8 the centre is at 4, and the box spans 0 to
    // 8.
    BoxCollider->SetCenter({0, 0, length / 2});
    BoxCollider->SetSize({1, 1, length});
}

} // namespace game
