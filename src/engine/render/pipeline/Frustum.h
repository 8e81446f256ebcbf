#pragma once

#include "engine/math/Bounds.h"

namespace engine {

/// The space that a view-projection matrix maps into the picture.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& m) {
        for (int index = 0; index < 6; ++index) {
            const auto term = [&](int column) {
                return m.At(3, column) + m.At(index / 2, column) * (index % 2 ? -1.0f : 1.0f);
            };
            Planes[index] = {{term(0), term(1), term(2)}, term(3)};
        }
    }

    /// May be true for a box that lies just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vector3 center = box.Center(), extents = box.Extents();
        for (const Plane& plane : Planes) {
            if (Dot(plane.Inward, center) + Dot(Abs(plane.Inward), extents) + plane.Offset < 0) return false;
        }
        return true;
    }

private:
    struct Plane {
        Vector3 Inward;
        float Offset = 0;
    };
    std::array<Plane, 6> Planes;
};

/// True for a matrix that turns left hands into right ones, and so front faces into back ones.
inline bool Mirrors(const Matrix4& m) { return Dot(Cross(m.Column(0), m.Column(1)), m.Column(2)) < 0; }

} // namespace engine
