#pragma once

#include "engine/data/Data.h"
#include "engine/math/Quaternion.h"

namespace engine {

/// Where one copy of something stands in its parent.
struct Placement {
    Pose At;
    Vector3 Scale = Vector3::One;

    /// Takes over those of "position", "rotation" and "scale" that a record has.
    void Read(const Data& record);
};

/// How many copies a record's "row" asks for; 1 without one.
int CountCopies(const Data& record);

/// The placement of one copy, after the record's "on" and "row".
Placement PlaceCopy(const Data& record, Placement base, int copy);

} // namespace engine
