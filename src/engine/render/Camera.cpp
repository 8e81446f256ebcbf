/*
 * Works out how a camera sees the world and maps points between the world, its viewport and the
 * screen. The view and projection matrices are computed anew at each call, from the pose and lens
 * fields or from their overrides, and the point conversions build on them, so a changed field
 * counts at once. The free functions at the end make matrices for views cut off at a plane or
 * mirrored in one.
 */
#include "engine/render/Camera.h"

#include "engine/render/Enabled.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float SmallestDivisor = 1e-6f;

float Divisor(float w) { return Sign(w) * Max(Abs(w), SmallestDivisor); }

} // namespace

Ref<Camera> Camera::Main() {
    static const Name mainTag = "MainCamera";
    Camera* last = nullptr;
    for (Camera& camera : AllEnabled<Camera>()) {
        // A tagged camera wins at once, even one with a Target. Failing that, cameras with a
        // Target are passed over, and >= lets the later of two with equal Depth win.
        if (camera.Object().Tag() == mainTag) return camera;
        if (!camera.Target && (!last || camera.Depth >= last->Depth)) last = &camera;
    }
    return last;
}

PixelSize Camera::Size() const { return Target ? Target->Size() : Service<Screen>().Size(); }

Matrix4 Camera::ViewMatrix() const {
    return ViewOverride ? *ViewOverride : Inverse(Matrix4::Compose(Position(), Rotation(), Vector3::One));
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    if (ProjectionOverride) return *ProjectionOverride;
    if (!Orthographic) return Matrix4::Perspective(FieldOfView, aspect, NearClip, FarClip);
    const float halfWidth = OrthographicSize * aspect;
    return Matrix4::Orthographic(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClip, FarClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = ViewMatrix().TransformPoint(point);
    const Vector4 clip = ProjectionMatrix() * Vector4{seen.x, seen.y, seen.z, 1};
    // With clip.x = 3 and clip.w = 4, x is (0.75 + 1) / 2 = 0.875. The z is the distance in the
    // camera's space, not the clip depth, because ViewportToWorldPoint needs it back in that form.
    return {(clip.x / Divisor(clip.w) + 1) / 2, (clip.y / Divisor(clip.w) + 1) / 2, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Matrix4 lens = ProjectionMatrix();
    // Relies on w being the same across one depth, as in both lenses above. This point on the axis
    // supplies it, along with any shift of the centre.
    const Vector4 axis = lens * Vector4{0, 0, point.z, 1};
    const Vector3 seen{((point.x * 2 - 1) * axis.w - axis.x) / Divisor(lens.At(0, 0)),
                       ((point.y * 2 - 1) * axis.w - axis.y) / Divisor(lens.At(1, 1)), point.z};
    return Inverse(ViewMatrix()).TransformPoint(seen);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Vector2 size = Size().AsVector();
    return Scale(point, {size.x, size.y, 1});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Vector2 size = Size().AsVector();
    return Unscaled(point, {size.x, size.y, 1});
}

void Camera::Register(ClassTable<Camera>& table) {
    table.Field("FieldOfView", &Camera::FieldOfView);
    table.Field("NearClip", &Camera::NearClip);
    table.Field("FarClip", &Camera::FarClip);
    table.Field("Orthographic", &Camera::Orthographic);
    table.Field("OrthographicSize", &Camera::OrthographicSize);
    table.Field("CullingMask", &Camera::CullingMask);
    table.Field("Clear", &Camera::Clear);
    table.Field("Background", &Camera::Background);
    table.Field("Depth", &Camera::Depth);
    table.Field("DrawShadows", &Camera::DrawShadows);
    table.Field("DrawsWholeMeshes", &Camera::DrawsWholeMeshes);
    table.Field("Skybox", &Camera::Skybox);
    table.Field("Replacement", &Camera::Replacement);
    table.Field("ReplacementTag", &Camera::ReplacementTag);
}
ENGINE_REGISTER(Camera);

namespace {
float SignOf(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }
float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
} // namespace

Matrix4 ObliqueProjection(Matrix4 projection, Vector4 clipPlane) {
    const Vector4 corner = Inverse(projection) * Vector4{SignOf(clipPlane.x), SignOf(clipPlane.y), 1, 1};
    // Row 2 becomes the scaled plane minus row 3, so clip z is -w, the near limit, exactly on the
    // plane. The 2 keeps the far corner at the far limit: its w is 1, and z is 2 - 1 = 1.
    const float scale = 2 / Dot(clipPlane, corner);
    const Vector4 scaled{clipPlane.x * scale, clipPlane.y * scale, clipPlane.z * scale, clipPlane.w * scale};
    projection.At(2, 0) = scaled.x - projection.At(3, 0);
    projection.At(2, 1) = scaled.y - projection.At(3, 1);
    projection.At(2, 2) = scaled.z - projection.At(3, 2);
    projection.At(2, 3) = scaled.w - projection.At(3, 3);
    return projection;
}

// Moves a point p to p - 2 * (dot(xyz, p) + w) * xyz. For the plane y = 2, given as (0, 1, 0, -2),
// row 1 turns y into -y + 4, so 3 goes to 1.
Matrix4 ReflectionMatrix(Vector4 p) {
    Matrix4 m;
    m.At(0, 0) = 1 - 2 * p.x * p.x;
    m.At(0, 1) = -2 * p.x * p.y;
    m.At(0, 2) = -2 * p.x * p.z;
    m.At(0, 3) = -2 * p.w * p.x;
    m.At(1, 0) = -2 * p.y * p.x;
    m.At(1, 1) = 1 - 2 * p.y * p.y;
    m.At(1, 2) = -2 * p.y * p.z;
    m.At(1, 3) = -2 * p.w * p.y;
    m.At(2, 0) = -2 * p.z * p.x;
    m.At(2, 1) = -2 * p.z * p.y;
    m.At(2, 2) = 1 - 2 * p.z * p.z;
    m.At(2, 3) = -2 * p.w * p.z;
    return m;
}

} // namespace engine
