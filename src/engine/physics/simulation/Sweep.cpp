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

/// Shorter moves are not worth a sweep.
constexpr float ShortestSweep = Skin / 4;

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
    Slide(Simulation& simulation, Body& body) : Home(simulation), Mover(body), Velocity(body.Owner.Velocity()) {}

    void Run() {
        Nudge(Mover.End.Position - Mover.Start.Position - Velocity * StepLength);
        for (int impacts = 0; impacts < MaxImpacts && TimeLeft > 0; ++impacts) {
            const Obstacle obstacle = FindObstacle(Velocity * TimeLeft, TimeLeft);
            Advance(Min(obstacle.Where.Fraction, 1.0f));
            if (obstacle.Other) Deflect(obstacle);
        }
        Mover.End.Position = Mover.Start.Position + Offset;
    }

private:
    /// `seconds` is how long the move takes, and so how far other bodies get meanwhile.
    Obstacle FindObstacle(Vector3 motion, float seconds) const {
        Obstacle first;
        if (Length(motion) < ShortestSweep) return first;
        for (Fixture* own : Mover.Fixtures()) {
            if (!own->Is(Role::Solid)) continue;
            Convex core = own->Form.RoundCore().Shifted(Offset);
            const Bounds covered = Swept(core.WorldBounds(), motion);
            const float skin = Min(Skin + Mover.Depth, core.Radius * ThickestSkin);
            core.Radius -= skin;
            Home.ForEachPartner(*own, covered, Role::Solid, [&](Fixture& other) {
                const Impact impact = FirstImpact(core, motion - VelocityOf(other) * seconds, other);
                if (impact.Fraction < first.Where.Fraction)
                    first = {impact, own, &other, impact.StartedInside ? 0 : skin};
            });
        }
        return first;
    }

    /// Seen from the other fixture, which may be moving too.
    Impact FirstImpact(const Convex& core, Vector3 motion, const Fixture& other) const {
        const Convex start = core.Shifted(VelocityOf(other) * (TimeLeft - StepLength));
        Impact first{.Fraction = Infinity};
        other.Form.ForEachPieceAlong(start.WorldBounds(), motion, [&](const Convex& piece) {
            const auto impact = Cast(start, motion, piece);
            const bool closesIn = impact && Dot(motion, impact->Normal) < -Skin * Skin;
            if (closesIn && impact->Fraction < first.Fraction) first = *impact;
        });
        return first;
    }

    /// Undoes an overlap, but not through something else, such as the other side of a narrow corner.
    void Nudge(Vector3 push) { Offset += push * Min(FindObstacle(push, 0).Where.Fraction, 1.0f); }

    void Advance(float fraction) {
        const Vector3 from = Mover.Start.Position + Offset;
        Offset += Velocity * (TimeLeft * fraction);
        TimeLeft *= 1 - fraction;
        Mover.Path.push_back({from, Mover.Start.Position + Offset});
    }

    void Deflect(const Obstacle& obstacle) {
        const Vector3 normal = obstacle.Where.Normal;
        const float closing = Dot(VelocityOf(*obstacle.Other) - Velocity, normal);
        Nudge(normal * obstacle.Overlap);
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
