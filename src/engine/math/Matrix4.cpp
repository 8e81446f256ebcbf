/*
 * Products, inverses and projections go through glm and back. Both sides store columns one after
 * another, so the sixteen numbers are copied without a transpose.
 */
#include "engine/math/Matrix4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4& matrix) { return glm::make_mat4(matrix.Elements.data()); }

Matrix4 FromGlm(const glm::mat4& matrix) {
    Matrix4 result;
    std::copy_n(glm::value_ptr(matrix), result.Elements.size(), result.Elements.begin());
    return result;
}

} // namespace

// Scale acts first, then rotation, then translation: each of the first three columns is a turned
// axis stretched by its own factor.
Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 x = rotation * Vector3::Right * scale.x;
    const Vector3 y = rotation * Vector3::Up * scale.y;
    const Vector3 z = rotation * Vector3::Forward * scale.z;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1}};
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    // The floor on `aspect` keeps a view of zero width from dividing by zero.
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * DegreesToRadians, Max(aspect, 1e-4f), near, far));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const { return FromGlm(ToGlm(*this) * ToGlm(other)); }

// Leaves w undivided, so after a projection the caller still has to divide by it.
Vector4 Matrix4::operator*(Vector4 v) const {
    const glm::vec4 product = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {product.x, product.y, product.z, product.w};
}

Matrix4 Inverse(const Matrix4& matrix) {
    const glm::mat4 source = ToGlm(matrix);
    // Rejects determinants that are zero, subnormal, infinite or not a number. A uniform scale of
    // 1e-13 has about 1e-39, which is subnormal, and so yields the identity.
    return std::isnormal(glm::determinant(source)) ? FromGlm(glm::inverse(source)) : Matrix4{};
}

Matrix4 Transposed(const Matrix4& matrix) { return FromGlm(glm::transpose(ToGlm(matrix))); }

} // namespace engine
