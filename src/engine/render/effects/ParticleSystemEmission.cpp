/*
 * Decides how many particles are born and gives each its values at birth. EmitAlong turns the
 * rates into whole particles and keeps the fraction in Owed; Emit takes a plain count. Both end in
 * EmitOne, which gets room from MakeRoom and a start from PickLaunch, then stores the particle in
 * the chosen space.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/scene/Clock.h"

namespace engine {

void ParticleSystem::Emit(int count) {
    for (int index = 0; index < Min(count, MaxParticles); ++index) EmitOne(Vector3::Zero, 0, Vector3::Zero);
}

// Each particle starts where and when it fell due, so a fast emitter leaves an even line and not a clump per frame.
void ParticleSystem::EmitAlong(Vector3 travel, float seconds) {
    const float earned = Clamp(Rate * seconds + RateOverDistance * Length(travel), 0.0f, static_cast<float>(MaxParticles));
    if (earned <= 0) return;
    for (Owed += earned; Owed >= 1; --Owed) {
        // With Owed at 0, 2.5 earned particles give lateness 0.6 and then 0.2, the oldest first,
        // and leave 0.5 owed for the next call.
        const float lateness = Clamp01((Owed - 1) / earned);
        EmitOne(travel * lateness, seconds * lateness, travel / seconds);
    }
}

void ParticleSystem::EmitOne(Vector3 behind, float age, Vector3 emitterVelocity) {
    if (!MakeRoom()) return;
    const Launch launch = PickLaunch();
    Particle particle{.Origin = ShapeCenter + launch.Position,
                      .Velocity = launch.Direction * Pick(StartSpeed),
                      .Birth = Time - age,
                      .Life = Pick(Lifetime),
                      .Size = Pick(StartSize),
                      .Rotation = Pick(StartRotation),
                      .Spin = Pick(Spin),
                      .Tint = StartColor2 ? Lerp(StartColor, *StartColor2, Dice.Value()) : StartColor};
    // Drift is divided by Life below, and age by Life when drawing, so a life of zero must not get
    // through.
    if (particle.Life <= 0) return;

    const Vector3 drift = Drift / particle.Life, fall = Vector3::Down * (Gravity * GravityScale);
    if (Space == ParticleSpace::World) {
        const Matrix4& toWorld = Object().LocalToWorld();
        particle.Origin = toWorld.TransformPoint(particle.Origin) - behind;
        particle.Velocity = toWorld.TransformVector(particle.Velocity) + emitterVelocity * InheritVelocity;
        particle.Acceleration = toWorld.TransformVector(drift) + fall;
    } else {
        particle.Acceleration = drift + Object().InverseTransformDirection(fall);
    }
    LastDeath = std::max(LastDeath, particle.Birth + particle.Life);
    Particles.push_back(particle);
}

bool ParticleSystem::MakeRoom() {
    // The dead are swept out only when the list is full or at MaxParticles. If the living alone
    // fill the limit, the new particle is dropped and no old one makes way.
    if (Particles.size() < Particles.capacity() && std::ssize(Particles) < MaxParticles) return true;
    std::erase_if(Particles, [&](const Particle& particle) { return particle.Birth + particle.Life <= Time; });

    // With room to spare, the next clearing is many particles away.
    if (Particles.size() * 4 >= Particles.capacity() * 3) Particles.reserve(Particles.size() * 2 + 16);
    return std::ssize(Particles) < MaxParticles;
}

ParticleSystem::Launch ParticleSystem::PickLaunch() {
    if (Shape == EmitterShape::Box) {
        const Vector3 inUnitBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        return {Scale(inUnitBox, ShapeSize), Vector3::Forward};
    }
    if (Shape == EmitterShape::Sphere || Shape == EmitterShape::Hemisphere) {
        Vector3 outward = Dice.OnUnitSphere();
        if (Shape == EmitterShape::Hemisphere) outward.y = Abs(outward.y);
        // The cube root spreads particles evenly through the volume; without it they would crowd
        // at the centre.
        return {outward * (FromEdge ? Radius : Radius * std::cbrt(Dice.Value())), outward};
    }

    const float turn = Pick({0, 2 * Pi}), reach = FromEdge ? 1 : Sqrt(Dice.Value());
    const Vector3 outward = Shape == EmitterShape::Circle ? Vector3{Cos(turn), 0, Sin(turn)} : Vector3{Cos(turn), Sin(turn), 0};
    if (Shape == EmitterShape::Circle) return {outward * (Radius * reach), outward};
    // A particle from the middle flies straight ahead and one from the rim at the full Angle: at
    // reach 0.5, 25 degrees become 12.5.
    const float lean = Angle * DegreesToRadians * reach;
    return {outward * (Radius * reach), outward * Sin(lean) + Vector3::Forward * Cos(lean)};
}

} // namespace engine
