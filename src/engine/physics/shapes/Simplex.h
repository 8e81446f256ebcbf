#pragma once

#include <array>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine::physics {

using Precise = glm::dvec3;

/// Up to four corners of the difference of two convex shapes, and the point among them that is nearest the origin.
class Simplex {
public:
    struct Corner {
        Precise Difference;
        Precise OnOther; ///< the point of the second shape that gave it
    };

    explicit Simplex(const Corner& first) : Corners{first}, Closest(first.Difference) {}

    Precise Nearest() const { return Closest; }
    Precise NearestOnOther() const;

    /// Takes in a corner and drops those that no longer matter. False when that came no nearer.
    bool Improve(const Corner& newest);

private:
    Simplex() = default;

    /// Projects the origin on the corners' line, plane or space. False when it falls outside them.
    bool Solve();

    std::array<Corner, 4> Corners{};
    std::array<double, 4> Weights{1};
    int Count = 1;
    Precise Closest{};
};

} // namespace engine::physics
