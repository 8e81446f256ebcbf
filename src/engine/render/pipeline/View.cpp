/*
 * Derives the matrices, eye axes and frustum of a view from a single camera-to-world matrix, so
 * that they agree with one another.
 */
#include "engine/render/pipeline/View.h"

#include "engine/render/pipeline/MotionHistory.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Matrix4 CameraToWorld(const Camera& camera) {
    // The override maps world to camera, hence the inverse. It also bypasses the motion history.
    if (camera.ViewOverride) return Inverse(*camera.ViewOverride);
    const Matrix4 pose = Matrix4::Compose(camera.Position(), camera.Rotation(), Vector3::One);
    return Service<MotionHistory>().AsDrawn(camera.Object(), pose);
}

} // namespace

View::View(const Camera& camera, PixelSize size)
    : Source(camera), Size(size), Projection(camera.ProjectionMatrix(size.Aspect())) {
    const Matrix4 toWorld = CameraToWorld(camera);
    Eye = {toWorld.Column(3), toWorld.Column(0), toWorld.Column(1), toWorld.Column(2)};
    ViewProjection = Projection * Inverse(toWorld);
    Volume = Frustum(ViewProjection);
    // Two flips cancel: a mirrored pose under a projection that flips one axis is not mirrored.
    Mirrored = Mirrors(toWorld) != (Projection.At(0, 0) * Projection.At(1, 1) < 0);
}

Vector2 View::HalfSizeAt(float depth) const {
    // The clip-space w at that depth. With w at 10 and a horizontal scale of 2, half the width is
    // 5.
    const float w = Projection.At(3, 2) * depth + Projection.At(3, 3);
    return {Abs(w / Projection.At(0, 0)), Abs(w / Projection.At(1, 1))};
}

} // namespace engine
