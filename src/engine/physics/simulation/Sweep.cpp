#include "engine/physics/simulation/Sweep.h"

#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/Clock.h"

namespace engine::physics {
namespace {

/// The swept shape is thinner than the real one by this much and its present overlap, so that it clears the
/// surface that it slides on, seams and all.
constexpr float Skin = 0.02f;

/// The most of its radius that a swept shape gives up.
constexpr float ThickestSkin = 0.4f;

/// A body that has not found its way after this many impacts is wedged, and stays.
constexpr int MaxImpacts = 12;

/// Units per second; slower impacts do not bounce.
constexpr float SlowestBounce = 1;

struct Obstacle {
    Impact Where{.Fraction = Infinity};
    Fixture* Own = nullptr;
    Fixture* Other = nullptr;
    float Overlap = 0; ///< of the real shape, when the swept one touches
};

Vector3 VelocityOf(const Fixture& fixture) {
    return fixture.Carrier && fixture.Carrier->IsPrepared() ? fixture.Carrier->Owner.Velocity() : Vector3::Zero;
}

/// The fixtures still stand where the step began, so all places here are offsets from there.
class Slide {
public:
    Slide(Simulation& simulation, Body& body)
        : Home(simulation), Mover(body), Velocity(body.Owner.Velocity()),
          Offset(body.End.Position - body.Start.Position - Velocity * StepLength) {}

    void Run() {
        for (int impacts = 0; impacts < MaxImpacts && TimeLeft > 0; ++impacts) {
            const Obstacle obstacle = FindObstacle();
            Advance(Min(obstacle.Where.Fraction, 1.0f));
            if (obstacle.Other) Deflect(obstacle);
        }
        Mover.End.Position = Mover.Start.Position + Offset;
    }

private:
    Obstacle FindObstacle() const {
        Obstacle first;
        if (Length(Velocity) * TimeLeft < Skin) return first;
        for (Fixture* own : Mover.Fixtures()) {
            if (!own->Is(Role::Solid)) continue;
            Convex core = own->Form.RoundCore().Shifted(Offset);
            const Bounds covered = Swept(core.WorldBounds(), Velocity * TimeLeft);
            const float skin = Min(Skin + Mover.Depth, core.Radius * ThickestSkin);
            core.Radius -= skin;
            Home.ForEachPartner(*own, covered, Role::Solid, [&](Fixture& other) {
                const Impact impact = FirstImpact(core, other);
                if (impact.Fraction < first.Where.Fraction) first = {impact, own, &other, impact.StartedInside ? 0 : skin};
            });
        }
        return first;
    }

    /// Seen from the other fixture, which may be moving too.
    Impact FirstImpact(const Convex& core, const Fixture& other) const {
        const Convex start = core.Shifted(VelocityOf(other) * (TimeLeft - StepLength));
        const Vector3 motion = (Velocity - VelocityOf(other)) * TimeLeft;
        Impact first{.Fraction = Infinity};
        other.Form.ForEachPiece(Swept(start.WorldBounds(), motion), [&](const Convex& piece) {
            const auto impact = Cast(start, motion, piece);
            const bool closesIn = impact && Dot(motion, impact->Normal) < -Skin * Skin;
            if (closesIn && impact->Fraction < first.Fraction) first = *impact;
        });
        return first;
    }

    void Advance(float fraction) {
        const Vector3 from = Mover.Start.Position + Offset;
        Offset += Velocity * (TimeLeft * fraction);
        TimeLeft *= 1 - fraction;
        Mover.Path.push_back({from, Mover.Start.Position + Offset});
    }

    void Deflect(const Obstacle& obstacle) {
        const Vector3 normal = obstacle.Where.Normal;
        const float closing = Dot(VelocityOf(*obstacle.Other) - Velocity, normal);
        Offset += normal * obstacle.Overlap;
        Velocity += normal * closing;
        Home.Touching.AddImpact(*obstacle.Own, *obstacle.Other, obstacle.Where);

        // Against another dynamic body it only waits: the solver shares out their momentum in the next step.
        if (obstacle.Other->Is(Role::Dynamic)) return;
        const float bounciness = Max(obstacle.Own->Owner.Bounciness, obstacle.Other->Owner.Bounciness);
        if (closing > SlowestBounce) Velocity += normal * (closing * bounciness);
        Mover.Redirect(Velocity);
    }

    Simulation& Home;
    Body& Mover;
    Vector3 Velocity;
    Vector3 Offset;
    float TimeLeft = StepLength; ///< seconds
};

} // namespace

void SweepAndSlide(Simulation& simulation, Body& body) { Slide(simulation, body).Run(); }

} // namespace engine::physics
