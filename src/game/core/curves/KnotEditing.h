#pragma once

#include "game/core/curves/Knot.h"

// Ways to shape a list of knots for `BezierCurve::SetKnots`.

namespace game {

/// A short S-bend to start from.
List<Knot> DefaultKnots();

/// Extends a curve of at least two knots straight on from its end.
void AddKnot(List<Knot>& knots);

/// Puts a knot halfway between two others, or extends the curve when `index` lies at either end.
void InsertKnot(List<Knot>& knots, int index);

/// Sets the handles of a knot as its `type` asks.
void UpdateKnot(List<Knot>& knots, int index);

/// Knots for the line that runs beside a track at `offset`, between two distances along it.
List<Knot> KnotsAlong(const Track& track, float from, float to, Vector3 offset);

} // namespace game
