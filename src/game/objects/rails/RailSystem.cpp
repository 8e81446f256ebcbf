/*
 * Works out points on a rail from one curve or two, and finds where a rider joins it. OnLoaded
 * fills in a missing curve, OnStarted stores samples about one unit apart, and Locate searches
 * those alone. GetRailData goes back to the curves and needs no stored path. While the path is
 * empty, Locate gives the start of the rail.
 */
#include "game/objects/rails/RailSystem.h"

#include "game/core/curves/BezierCurve.h"
#include "game/core/helpers/Math3D.h"

#include <algorithm>

namespace game {
namespace {

constexpr int MostSpans = 20'000;

/// What `sample` gives at even fractions from 0 to 1. A line shorter than `spacing` has only its start.
template <class Sampler> auto SampleEvenly(float length, float spacing, Sampler sample) {
    // Rounding down makes the steps a little longer than asked, not shorter: 10.7 units at 0.5
    // give 21 spans of about 0.51. A spacing of zero or less skips the division and leaves one
    // sample.
    const int spans = spacing > 0 ? TruncateToInt(length / spacing) : 0;
    if (spans > MostSpans) throw DataError("this rail is too long");
    List<decltype(sample(0.0f))> samples{sample(0.0f)};
    for (int index = 1; index <= spans; ++index) {
        samples.push_back(sample(static_cast<float>(index) / static_cast<float>(spans)));
    }
    return samples;
}

} // namespace

ENGINE_REGISTER(RailSystem);

void RailSystem::Register(ClassTable<RailSystem>& table) {
    table.Field("bezierCurve", &RailSystem::bezierCurve);
    table.Field("bezierCurve_R", &RailSystem::bezierCurve_R);
    table.Field("SplineMode", &RailSystem::SplineMode);
    table.Field("ColliderWidth", &RailSystem::ColliderWidth);
    table.ReadOnly("Length", &RailSystem::Length);
}

void RailSystem::OnLoaded() {
    if (!bezierCurve) bezierCurve = GetComponent<BezierCurve>();
}

void RailSystem::OnStarted() {
    // A path that is already filled is kept. Without curves it becomes a single sample at this
    // object.
    if (RailPathData.empty()) RailPathData = GetRailDataArray(1);
}

bool RailSystem::HasCurves() const { return bezierCurve && (SplineMode == Mode::Single || bezierCurve_R); }

float RailSystem::Length() const {
    if (!HasCurves()) return 0;
    return SplineMode == Mode::Single ? bezierCurve->Length() : (bezierCurve->Length() + bezierCurve_R->Length()) / 2;
}

RailData RailSystem::GetRailData(float time) const {
    if (!HasCurves()) return {Position(), Vector3::Up, Forward()};
    const RailData first{bezierCurve->GetPosition(time), Vector3::Up, bezierCurve->GetTangent(time)};
    if (SplineMode == Mode::Single) return first;

    const Vector3 second = bezierCurve_R->GetPosition(time);
    const Vector3 middle = (first.position + second) / 2;
    const Vector3 tangent = Normalized((first.tangent + bezierCurve_R->GetTangent(time)) / 2);
    // The order of the factors decides which way is up: a tangent of (0, 0, 1) with the second
    // curve toward (1, 0, 0) gives (0, 1, 0).
    return {middle, Cross(tangent, Normalized(second - middle)), tangent};
}

List<RailData> RailSystem::GetRailDataArray(float distance) const {
    return SampleEvenly(Length(), distance, [this](float time) { return GetRailData(time); });
}

List<Vector3> RailSystem::TangentArray(float distance) const {
    if (!bezierCurve) return {};
    return SampleEvenly(bezierCurve->Length(), distance, [this](float time) { return bezierCurve->GetTangent(time); });
}

RailSystem::Place RailSystem::Locate(Vector3 position, Vector3 heading) const {
    if (RailPathData.empty()) return {};
    const auto nearest = std::ranges::min_element(
        RailPathData, {}, [&](const RailData& sample) { return SquaredLength(sample.position - position); });
    const auto index = static_cast<int>(nearest - RailPathData.begin());
    // A sample that lies ahead of the position means that the position falls between it and the
    // one before.
    const int neighbour = Dot(nearest->position - position, nearest->tangent) > 0 ? index - 1 : index + 1;
    const int last = RailPathData.Count() - 1;
    // With a single sample either neighbour is out of range, so the division by `last` below does
    // not meet zero.
    if (neighbour < 0) return {0, 1};
    if (neighbour > last) return {1, -1};

    const Vector3 from = nearest->position, to = RailPathData[neighbour].position;
    const float share =
        InverseLerp(0, Distance(from, to), Distance(from, Math3D::ClosestPointOnLine(from, to, position)));
    // For index 4, neighbour 3, a share of 0.25 and a last index of 10, Time is 3.75 / 10 = 0.375.
    // A heading square to the rail counts as against it.
    return {.Time = Lerp(static_cast<float>(index), static_cast<float>(neighbour), share) / static_cast<float>(last),
            .Direction = Dot(heading, nearest->tangent) > 0 ? 1.0f : -1.0f};
}

} // namespace game
