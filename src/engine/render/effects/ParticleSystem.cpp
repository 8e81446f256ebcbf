/*
 * Runs the clock and the emission cycle of particle systems. `Play`, `Stop`, `Clear` and
 * `IsPlaying` walk the object and everything below it, so that a tree of systems acts as one
 * effect, while ticks and counts concern a single system. `Begin` only sets flags, which
 * `RunCycle` uses up in later ticks. `LateFrameTick` advances `Time`, against which the particles'
 * births and lives are measured, before it emits.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/scene/ClassTable.h"
#include "engine/scene/CountField.h"
#include "engine/scene/Objects.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Action> void ForEachSystem(const SceneObject& object, Action action) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (component.Class().IsA(ClassOf<ParticleSystem>())) action(static_cast<ParticleSystem&>(component));
    }
    for (int index = 0; index < object.ChildCount(); ++index) ForEachSystem(object.Child(index), action);
}

} // namespace

static void Decode(const Data& data, FloatRange& range) {
    // A single number gives a range with equal ends: 2 becomes 2 to 2.
    const Vector2 ends = data.IsNumber() ? Vector2{data.Float(), data.Float()} : Decoded<Vector2>(data);
    range = {ends.x, ends.y};
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        // A system in mid-cycle is left alone, so a second `Play` neither repeats its delay nor
        // its burst.
        if (!system.IsCycling) system.Begin();
    });
}

void ParticleSystem::Stop() {
    // Ends emission only; particles that are already out live on.
    ForEachSystem(Object(), [](ParticleSystem& system) { system.IsCycling = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) {
        system.Particles.clear();
        system.LastDeath = 0;
    });
}

void ParticleSystem::Restart() {
    // Has to come first, because `Play` passes over systems that are still cycling.
    Stop();
    Clear();
    Play();
}

bool ParticleSystem::IsPlaying() const {
    bool playing = false;
    ForEachSystem(Object(), [&](const ParticleSystem& system) {
        playing = playing || (system.IsActiveAndEnabled() && (system.IsCycling || system.HasLivingParticles()));
    });
    return playing;
}

int ParticleSystem::ParticleCount() const {
    // The list may still hold dead particles, so the time decides: one born at 2 with a life of 3
    // counts until `Time` reaches 5.
    return static_cast<int>(
        std::ranges::count_if(Particles, [&](const Particle& p) { return p.Birth + p.Life > Time; }));
}

void ParticleSystem::OnEnterWorld() {
    EffectRenderer::OnEnterWorld();
    // Seeded by the creation index, so an object with the same index rolls the same numbers.
    Dice = RandomGenerator(CreationIndex());
    Particles.clear();
    // Room for as many as live at once at the rate and burst it has, so that the first showing allocates nothing.
    const float living = Rate * Lifetime.High + static_cast<float>(Burst);
    // A rate of 10, a longest life of 3 and a burst of 6 make 36 living, and room for 36 * 4 / 3 +
    // 16 = 64. The inner `Max` keeps the upper limit from falling below the lower one.
    Particles.reserve(static_cast<std::size_t>(Clamp(CeilToInt(living * 4 / 3) + 16, 16, Max(MaxParticles, 16))));
    LastDeath = 0;
    IsCycling = false;
    if (PlayOnStart) Begin();
}

void ParticleSystem::Begin() {
    IsCycling = IsFresh = BurstIsDue = HasPlayed = true;
    Owed = 0;
    // Forgets where the last cycle ended, so that the way from there emits nothing.
    LastPosition.reset();
}

void ParticleSystem::LateFrameTick() {
    const float seconds = DeltaTime();
    Time += seconds;
    if (IsCycling && seconds > 0) RunCycle(seconds, MeasureTravel());
    // `HasPlayed` spares an object that is still waiting for its first `Play`. `IsPlaying` comes
    // last, as it walks the whole tree: systems below must finish too, since they go with the
    // object.
    if (DestroyWhenDone && HasPlayed && !IsCycling && !HasLivingParticles() && !IsPlaying()) Destroy(Object());
}

Vector3 ParticleSystem::MeasureTravel() {
    // While `Emitting` is off no position is kept, so switching it on again starts with no travel.
    const auto before = std::exchange(LastPosition, Emitting ? std::optional(Position()) : std::nullopt);
    if (!before || !LastPosition || Distance(*before, *LastPosition) > LongestStride) return Vector3::Zero;
    return *LastPosition - *before;
}

void ParticleSystem::RunCycle(float seconds, Vector3 travel) {
    if (std::exchange(IsFresh, false)) {
        // The delay is time below zero: with 0.5 and frames of 0.2, the clock reads -0.3, -0.1 and
        // 0.1, and emission starts in the third frame. Later loops do not wait again.
        CycleTime = -Delay;
        // Emits a longest lifetime's worth at once, without waiting for the delay.
        if (Prewarm && Emitting) EmitAlong(Vector3::Zero, Lifetime.High);
    }
    CycleTime += seconds;
    if (CycleTime <= 0) return;

    // The flag is used up even while `Emitting` is off, so that burst is skipped and not put off.
    if (std::exchange(BurstIsDue, false) && Emitting) Emit(Burst);
    if (Emitting) EmitAlong(travel, seconds);
    if (CycleTime < Duration) return;
    // Keeps the overshoot, so that loops hold their beat: 5.1 in a cycle of 5 goes on from 0.1.
    CycleTime = Repeat(CycleTime, Duration);
    // Without `Loop` the cycle ends here; with it, the next frame that runs the cycle starts with
    // a burst.
    IsCycling = BurstIsDue = Loop;
}

void ParticleSystem::Register(ClassTable<ParticleSystem>& table) {
    table.Base<EffectRenderer>();
    table.Field("Emitting", &ParticleSystem::Emitting);
    table.Field("PlayOnStart", &ParticleSystem::PlayOnStart);
    table.Field("Loop", &ParticleSystem::Loop);
    table.Field("Prewarm", &ParticleSystem::Prewarm);
    table.Field("DestroyWhenDone", &ParticleSystem::DestroyWhenDone);
    table.Field("Duration", &ParticleSystem::Duration);
    table.Field("Delay", &ParticleSystem::Delay);
    table.Field("Rate", &ParticleSystem::Rate);
    table.Field("RateOverDistance", &ParticleSystem::RateOverDistance);
    table.Field("Burst", &ParticleSystem::Burst);
    CountField(table, "MaxParticles", &ParticleSystem::MaxParticles, 5000);
    table.Field("Shape", &ParticleSystem::Shape);
    table.Field("Radius", &ParticleSystem::Radius);
    table.Field("Angle", &ParticleSystem::Angle);
    table.Field("FromEdge", &ParticleSystem::FromEdge);
    table.Field("ShapeCenter", &ParticleSystem::ShapeCenter);
    table.Field("ShapeSize", &ParticleSystem::ShapeSize);
    table.Field("Space", &ParticleSystem::Space);
    table.Field("Lifetime", &ParticleSystem::Lifetime);
    table.Field("StartSpeed", &ParticleSystem::StartSpeed);
    table.Field("StartSize", &ParticleSystem::StartSize);
    table.Field("StartRotation", &ParticleSystem::StartRotation);
    table.Field("Spin", &ParticleSystem::Spin);
    table.Field("GravityScale", &ParticleSystem::GravityScale);
    table.Field("Drag", &ParticleSystem::Drag);
    table.Field("InheritVelocity", &ParticleSystem::InheritVelocity);
    table.Field("Drift", &ParticleSystem::Drift);
    table.Field("StartColor", &ParticleSystem::StartColor);
    table.Field("StartColor2", &ParticleSystem::StartColor2);
    table.Field("ColorOverLife", &ParticleSystem::ColorOverLife);
    table.Field("SizeOverLife", &ParticleSystem::SizeOverLife);
    table.Field("Facing", &ParticleSystem::Facing);
    table.Field("Stretch", &ParticleSystem::Stretch);
    table.ReadOnly("ParticleCount", &ParticleSystem::ParticleCount);
    table.Method("Play", &ParticleSystem::Play);
    table.Method("Stop", &ParticleSystem::Stop);
}
ENGINE_REGISTER(ParticleSystem);

} // namespace engine
