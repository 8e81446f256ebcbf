/*
 * Builds what the player touches and sees of a rail, once, when the object is created. OnCreated
 * samples the rail, lays one trigger box along each nearly straight run of samples, and then
 * writes a tube for each curve into a single mesh. The object needs a RailSystem whose curves are
 * already set, and a RailCollision for the triggers to copy.
 */
#include "game/objects/rails/RailBuilder.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/curves/BezierCurve.h"
#include "game/core/helpers/Math3D.h"
#include "game/objects/TriggerBox.h"
#include "game/objects/rails/RailCollision.h"
#include "game/objects/rails/RailSystem.h"

namespace game {
namespace {

// A trigger has no cooldown. It lies below the rider's reach and stops short of the ends, so that one who jumps,
// switches or flies off is not caught again.
constexpr float TriggerDepth = 0.18f; ///< of its top, under the line
constexpr float TriggerHeight = 0.5f;
constexpr float SampleSpacing = 0.5f; ///< also what is left free at each end

/// Units by which the rail may stray from one straight trigger.
constexpr float Straightness = 0.03f;

constexpr std::uint32_t BarSides = 6;
constexpr float BarRingSpacing = 1;
constexpr int MostBarRings = 10'000;

// Checks the samples in between against the chord, and the normals of the two ends against each
// other, because one box can follow neither a bend nor a twist. Normals may differ by 0.03, which
// is about 1.7 degrees.
bool IsStraight(const List<RailData>& samples, int first, int last) {
    for (int index = first + 1; index < last; ++index) {
        const Vector3 point = samples[index].position;
        const Vector3 onChord = Math3D::ClosestPointOnLine(samples[first].position, samples[last].position, point);
        if (Distance(point, onChord) > Straightness) return false;
    }
    return Distance(samples[first].normal, samples[last].normal) <= Straightness;
}

void AddRing(Mesh& mesh, const Pose& frame, float radius, float along) {
    for (std::uint32_t side = 0; side < BarSides; ++side) {
        const Vector3 outward = AngleAxis(360.0f * static_cast<float>(side) / BarSides, Vector3::Forward) * Vector3::Up;
        mesh.Vertices.push_back({frame * (outward * radius), frame.Rotation * outward, {0, along}, Color::White});
    }
}

/// Joins the last two rings.
void AddWall(Mesh& mesh) {
    const auto far = static_cast<std::uint32_t>(mesh.Vertices.size()) - BarSides, near = far - BarSides;
    for (std::uint32_t side = 0; side < BarSides; ++side) {
        const std::uint32_t next = (side + 1) % BarSides;
        mesh.Indices.insert(mesh.Indices.end(),
                            {near + side, near + next, far + side, near + next, far + next, far + side});
    }
}

/// A closed tube whose top is the curve, in the space of `owner`.
void AddBar(Mesh& mesh, const SceneObject& owner, const BezierCurve& curve, float radius) {
    // At least one span keeps the division below from being by zero. A curve of 10.7 units gets 10
    // spans and, with both caps, 13 rings.
    const int spans = Clamp(TruncateToInt(curve.Length() / BarRingSpacing), 1, MostBarRings);
    for (int ring = -1; ring <= spans + 1; ++ring) {
        const float time = static_cast<float>(ring) / static_cast<float>(spans);
        const Quaternion heading = LookRotation(owner.InverseTransformDirection(curve.GetTangent(time)));
        // Lowering the centre by the radius puts the ring's first vertex, which points up, on the
        // curve itself.
        const Vector3 centre = owner.InverseTransformPoint(curve.GetPosition(time)) + heading * Vector3::Down * radius;
        // The rings before and after the curve shrink to a point and close the tube. Their times
        // lie outside 0 to 1, so the curve has to hold its ends there.
        const bool isCap = ring < 0 || ring > spans;
        AddRing(mesh, {centre, heading}, isCap ? 0 : radius, time * curve.Length());
        // The first ring has nothing to join. Without this check the second bar would be tied to
        // the end of the first.
        if (ring >= 0) AddWall(mesh);
    }
}

} // namespace

ENGINE_REGISTER(RailBuilder);

void RailBuilder::Register(ClassTable<RailBuilder>& table) {
    table.Field("Width", &RailBuilder::Width);
    table.Field("Radius", &RailBuilder::Radius);
}

void RailBuilder::OnCreated() {
    const auto rail = GetComponent<RailSystem>();
    // A length above zero also means that the curves used below exist.
    if (rail->Length() <= 0) return;
    AddTriggers(rail->GetRailDataArray(SampleSpacing));

    const auto renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    const auto bars = std::make_shared<Mesh>();
    AddBar(*bars, Object(), *rail->bezierCurve, Radius);
    if (rail->SplineMode == RailSystem::Mode::Dual) AddBar(*bars, Object(), *rail->bezierCurve_R, Radius);
    bars->Commit();
    renderer->Mesh = bars;
}

void RailBuilder::AddTriggers(const List<RailData>& samples) {
    // The first and last samples stay uncovered. Of 11 samples, 1 to 9 are used, and fewer than
    // four give no trigger.
    const int end = samples.Count() - 2;
    // The next box begins at the sample where the one before it ended, so the run has no gaps.
    for (int first = 1, last = 2; first < end; first = last++) {
        while (last < end && IsStraight(samples, first, last + 1)) ++last;
        AddTrigger(samples[first], samples[last]);
    }
}

void RailBuilder::AddTrigger(const RailData& from, const RailData& to) {
    const Quaternion rotation = LookRotation(to.position - from.position, from.normal + to.normal);
    const Vector3 centre =
        (from.position + to.position) / 2 + rotation * Vector3::Down * (TriggerDepth + TriggerHeight / 2);
    const Vector3 size{Width, TriggerHeight, Distance(from.position, to.position)};

    const auto pattern = GetComponent<RailCollision>();
    const auto trigger = AddTriggerBox(Object(), centre, rotation, size).AddComponent<RailCollision>();
    trigger->BezierScript = GetComponent<RailSystem>();
    trigger->RailType = pattern->RailType;
    trigger->Unswitchable = pattern->Unswitchable;
}

} // namespace game
