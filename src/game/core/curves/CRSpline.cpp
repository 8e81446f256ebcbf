/*
 * Evaluates a Catmull-Rom spline from the four knots around a place. Position and tangent both
 * take their coefficients from SpanAt, and halve the result because those are stored doubled.
 */
#include "game/core/curves/CRSpline.h"

namespace game {
namespace {

/// Twice the polynomial of one segment, and the place `S` on it.
struct Span {
    Vector3 Constant, Linear, Quadratic, Cubic;
    float S = 0;
};

Span SpanAt(const List<Vector3>& knots, float t) {
    const int segmentCount = knots.Count() - 3;
    if (segmentCount < 1) return {};

    const float scaled = std::isfinite(t) ? static_cast<float>(segmentCount) * t : 0;
    // Only the index is clamped, so the place may leave 0..1 and extend the outermost segment.
    // With 5 knots, t = 0.75 gives segment 1 at 0.5, and t = 1.25 gives segment 1 at 1.5.
    const int index = Clamp(FloorToInt(scaled), 0, segmentCount - 1);
    const Vector3 p0 = knots[index], p1 = knots[index + 1], p2 = knots[index + 2], p3 = knots[index + 3];
    return {2 * p1, p2 - p0, 2 * p0 - 5 * p1 + 4 * p2 - p3, -p0 + 3 * p1 - 3 * p2 + p3,
            scaled - static_cast<float>(index)};
}

} // namespace

Vector3 CRSpline::GetPosition(float t) const {
    const auto [constant, linear, quadratic, cubic, s] = SpanAt(knots, t);
    return 0.5f * (constant + linear * s + quadratic * (s * s) + cubic * (s * s * s));
}

Vector3 CRSpline::GetTangent(float t) const {
    const auto [constant, linear, quadratic, cubic, s] = SpanAt(knots, t);
    return Normalized(0.5f * (linear + quadratic * (2 * s) + cubic * (3 * s * s)));
}

} // namespace game
