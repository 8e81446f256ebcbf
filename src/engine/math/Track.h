#pragma once

#include "engine/math/Quaternion.h"

#include <span>
#include <vector>

namespace engine {

/// A line through space with an orientation all along it, measured by distance. One track in a scene file
/// shapes a road's mesh and places the rings, rails and scenery that follow it.
class Track {
public:
    /// One stretch of a track that is laid like a toy railway, each piece starting where the last one ends.
    struct Piece {
        float Length = 0; ///< units along the track
        float Turn = 0;   ///< degrees of heading gained about world up; positive turns right
        float Pitch = 0;  ///< degrees of climb gained; 360 is a loop
        float Bank = 0;   ///< degrees of roll gained; positive lowers the right edge
        float Shift = 0;  ///< units moved to the right, eased, so that a loop clears its own entry
        float Rise = 0;   ///< units moved up, eased: a hill that ends at the pitch that it began with
    };

    /// `startAngles` are Euler angles.
    static Track FromPieces(Vector3 start, Vector3 startAngles, std::span<const Piece> pieces);

    /// A smooth line through the points, kept as upright as its direction allows.
    static Track ThroughPoints(std::span<const Vector3> points);

    float Length() const { return Distances.empty() ? 0 : Distances.back(); }

    /// Forward runs along the track and up is its surface normal. Past either end the track goes straight on.
    Pose At(float distance) const;

    /// The distance along the track, within `from`..`to`, at which it comes nearest to `point`.
    float Nearest(Vector3 point, float from = 0, float to = Infinity) const;

private:
    std::vector<Pose> Samples;
    std::vector<float> Distances;
};

} // namespace engine
