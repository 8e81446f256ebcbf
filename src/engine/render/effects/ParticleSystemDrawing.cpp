/*
 * Turns the birth values of particles into bounds and quads. A particle's place, size and colour
 * are worked out from its age each time they are needed and are not written back, so WorldBounds
 * and Draw leave the system as it was. Both go through PlaceAt and SizeAt, in the emitter's space
 * or the world's, and both skip the dead that still lie in the list.
 */
#include "engine/render/DrawList.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Under this, the formula for drag would only amplify rounding.
constexpr float SlightestDrag = 0.01f;

/// The distance that a unit of starting speed covers.
float Glide(float age, float drag) { return drag < SlightestDrag ? age : -std::expm1(-drag * age) / drag; }

float LargestScale(const SceneObject& object) {
    const Vector3 scale = Abs(object.WorldScale());
    return Max(scale.x, Max(scale.y, scale.z));
}

/// From the centre of a quad to the middles of two of its sides.
struct Spread {
    Vector3 Along, Across;
};

Spread Turned(Vector3 right, Vector3 up, float degrees, float size) {
    const float cosine = Cos(degrees * DegreesToRadians) * size / 2, sine = Sin(degrees * DegreesToRadians) * size / 2;
    return {right * cosine + up * sine, up * cosine - right * sine};
}

Spread Stretched(Vector3 streak, Vector3 sight, const Viewpoint& eye, float size) {
    const Vector3 across = Normalized(Cross(sight, streak));
    // There is no across when the particle stands still or flies straight along the line of sight,
    // so it is drawn as an unturned quad.
    if (across == Vector3::Zero) return Turned(eye.Right, eye.Up, 0, size);

    // The particle's own size lies square to the view, so that one which flies at the camera keeps its body.
    return {(streak + Normalized(Cross(across, sight)) * size) / 2, across * (size / 2)};
}

} // namespace

// Solves motion under constant acceleration and a drag proportional to speed. With drag 1 at age
// 1, Glide is 0.63: a speed of 10 has covered 6.3 units, and the acceleration counts 0.37 times
// instead of 0.5.
Vector3 ParticleSystem::Particle::PositionAt(float age, float drag) const {
    const float glide = Glide(age, drag);
    return Origin + Velocity * glide + Acceleration * (drag < SlightestDrag ? age * age / 2 : (age - glide) / drag);
}

// The derivative of PositionAt. From SlightestDrag up, 1 - drag * glide is the e^(-drag * age)
// that is left of the starting speed.
Vector3 ParticleSystem::Particle::VelocityAt(float age, float drag) const {
    const float glide = Glide(age, drag);
    return Velocity * (1 - drag * glide) + Acceleration * glide;
}

Vector3 ParticleSystem::PlaceAt(const Particle& particle, float age) const {
    const Vector3 flown = particle.PositionAt(age, Drag);
    if (Course.Count() < 2) return flown;
    const float place = age / particle.Life * static_cast<float>(Course.Count() - 1);
    // With 3 offsets at three quarters of a life, place is 1.5: halfway from Course[1] to
    // Course[2]. The clamp keeps index + 1 inside the list at the very end of the life.
    const int index = Clamp(FloorToInt(place), 0, Course.Count() - 2);
    return flown + Lerp(Course[index], Course[index + 1], place - static_cast<float>(index));
}

float ParticleSystem::SizeAt(const Particle& particle, float age) const {
    return SizeOverLife.Keys.empty() ? particle.Size : particle.Size * SizeOverLife.Evaluate(age / particle.Life);
}

Color ParticleSystem::ColorAt(const Particle& particle, float age) const {
    const float progress = age / particle.Life;
    return particle.Tint * (ColorOverLife.Keys.empty() ? Color::White.WithAlpha(1 - Square(progress))
                                                       : ColorOverLife.Evaluate(progress));
}

Bounds ParticleSystem::WorldBounds() const {
    if (!HasLivingParticles()) return {};
    Bounds box;
    float margin = 0;
    for (const Particle& particle : Particles) {
        const auto age = static_cast<float>(Time - particle.Birth);
        if (age >= particle.Life) continue;
        box.Include(PlaceAt(particle, age));
        const float streak = Facing == ParticleFacing::Velocity ? Length(particle.VelocityAt(age, Drag)) * Stretch : 0;
        // The whole size and not half of it, since the corner of a turned quad lies 0.71 of its
        // size from the centre.
        margin = Max(margin, SizeAt(particle, age) * LargestScale(Object()) + streak);
    }
    // The margin is in world units already, so it is added only after the box has left the
    // object's space.
    if (Space == ParticleSpace::Local) box = box.Transformed(Object().LocalToWorld());
    return box.IsEmpty() ? box : Bounds::Around(box.Center(), box.Extents() + Vector3::One * margin);
}

void ParticleSystem::Draw(DrawList& list) const {
    // An emitter that is drawn between two steps must not be outrun by what it has emitted since.
    const Matrix4 drawn = list.DrawnMatrix(Object());
    const bool lags = Space == ParticleSpace::World && drawn.Column(3) != Position();
    // With a StepBlend of 0.25 the particles are shown as they were three quarters of a step ago,
    // so isAlive must also refuse those born since.
    const double time = lags ? Time - (1 - World::Current().Time.StepBlend()) * StepLength : Time;
    const auto isAlive = [&](const Particle& p) { return p.Birth <= time && time < p.Birth + p.Life; };
    // The quads are reserved before they are filled, so the loop below must pass exactly the
    // particles counted here.
    const auto count = static_cast<int>(std::ranges::count_if(Particles, isAlive));
    if (count == 0) return;

    const Matrix4 toWorld = Space == ParticleSpace::Local ? drawn : Matrix4();
    const float scale = LargestScale(Object());
    const Vector3 right = Facing == ParticleFacing::Flat ? Right() : list.Eye.Right;
    const Vector3 up = Facing == ParticleFacing::Flat ? Forward() : list.Eye.Up;
    const Vector2 low = SpriteUv(0, 0), high = SpriteUv(1, 1);
    auto vertex = AddQuads(list, count, drawn.Column(3)).begin();
    for (const Particle& particle : Particles) {
        if (!isAlive(particle)) continue;
        const auto age = static_cast<float>(time - particle.Birth);
        const Vector3 center = toWorld.TransformPoint(PlaceAt(particle, age));
        const float size = SizeAt(particle, age) * scale;
        const auto [along, across] = Facing == ParticleFacing::Velocity
                                         ? Stretched(toWorld.TransformVector(particle.VelocityAt(age, Drag)) * Stretch,
                                                     center - list.Eye.Position, list.Eye, size)
                                         : Turned(right, up, particle.Rotation + particle.Spin * age, size);
        const Color tint = ColorAt(particle, age);
        *vertex++ = {.Position = center - along - across, .Uv = low, .Tint = tint};
        *vertex++ = {.Position = center - along + across, .Uv = {low.x, high.y}, .Tint = tint};
        *vertex++ = {.Position = center + along + across, .Uv = high, .Tint = tint};
        *vertex++ = {.Position = center + along - across, .Uv = {high.x, low.y}, .Tint = tint};
    }
}

} // namespace engine
