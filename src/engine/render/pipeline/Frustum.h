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

    /// The part of this space between two depths, in units along a unit vector from a point.
    Frustum Between(Vector3 from, Vector3 forward, float near, float far) const {
        Frustum slice = *this;
        slice.Planes[4] = {forward, -Dot(forward, from) - near};
        slice.Planes[5] = {-forward, Dot(forward, from) + far};
        return slice;
    }

    /// This space swept along a direction without end: what stands in it shades this space from a light that lies
    /// that way. Only the sides that face away from the direction still bound it.
    Frustum SweptToward(Vector3 direction) const {
        Frustum swept = *this;
        for (Plane& plane : swept.Planes) {
            if (Dot(plane.Inward, direction) < 0) plane = {};
        }
        return swept;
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
