#pragma once

#include "engine/math/Quaternion.h"

#include <array>

namespace engine {

/// Column-major, applied to column vectors. Starts as the identity.
struct Matrix4 {
    std::array<float, 16> Elements{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    // Projections look along +z and map depth to -1..1.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    float& At(int row, int column) { return Elements[column * 4 + row]; }
    float At(int row, int column) const { return Elements[column * 4 + row]; }

    /// The first three rows of a column: an axis, or the translation for column 3.
    Vector3 Column(int column) const { return {At(0, column), At(1, column), At(2, column)}; }

    Vector3 TransformVector(Vector3 v) const { return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z; }

    /// For matrices without a projection.
    Vector3 TransformPoint(Vector3 point) const { return TransformVector(point) + Column(3); }

    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4&) const = default;
};

/// The identity for a matrix that has no inverse.
Matrix4 Inverse(const Matrix4& matrix);
Matrix4 Transposed(const Matrix4& matrix);

} // namespace engine
