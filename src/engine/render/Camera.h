#pragma once

#include "engine/core/Enum.h"
#include "engine/core/List.h"
#include "engine/data/Resources.h"
#include "engine/math/Color.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Material;
class Renderer;

/// What a camera starts its picture from. `Depth` keeps the colours that are there, `Nothing` their depth too.
ENGINE_ENUM(ClearMode, Sky, Color, Depth, Nothing)

/// Draws what lies along its object's forward, in every frame while it is enabled.
class Camera : public Component {
public:
    float FieldOfView = 60; ///< degrees, bottom to top
    float NearClip = 0.3f;
    float FarClip = 1000;
    bool Orthographic = false;
    float OrthographicSize = 5; ///< half the height seen, in units
    LayerMask CullingMask = LayerMask::All();
    ClearMode Clear = ClearMode::Sky;
    Color Background = Color::Black;
    int Depth = 0; ///< lower cameras draw first
    bool DrawShadows = true;
    /// Draws every mesh with all its triangles, however small it shows: a camera whose picture is measured, rather
    /// than looked at, would read the error of a simpler level as a change in what it measures.
    bool DrawsWholeMeshes = false;
    Asset<RenderTexture> Target; ///< none is the screen

    /// Stand in for the object's pose and for the lens. A mirrored view needs nothing more: faces keep their fronts.
    std::optional<Matrix4> ViewOverride, ProjectionOverride;

    /// Drawn in place of the scene's sky when the camera clears to the sky: a full-screen material whose shader gets
    /// "RayRight" and "RayUp" as the sky's does (see "shaders/Sky.glsl"). None draws the sky of the `Environment`.
    Asset<Material> Skybox;

    /// Draws every surface in place of its own material; with a tag, only those whose material has that tag.
    Asset<Material> Replacement;
    Name ReplacementTag;

    /// When set, it draws only the surfaces whose renderer's properties or material hold this value, and no shadows.
    Name DrawsOnlyWith;

    /// With `DrawsOnlyListed`, it draws these renderers (those enabled and on its layers) and nothing else of the scene.
    bool DrawsOnlyListed = false;
    List<Ref<Renderer>> Listed;

    /// The first enabled camera tagged "MainCamera", or else the last to draw on the screen. May be none.
    static Ref<Camera> Main();

    /// The size of the target, or of the screen.
    PixelSize Size() const;

    /// From the world to the camera's space, in which it looks along +z.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const { return ProjectionMatrix(Size().Aspect()); }
    Matrix4 ProjectionMatrix(float aspect) const;

    // From the bottom left, a viewport point runs 0 to 1 and a screen point counts pixels. In both, z is the
    // distance in front of the camera: negative behind it.
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

    static void Register(ClassTable<Camera>& table);
};

/// The projection with its near plane moved onto a plane given in the camera's space (x, y, z, w: the points p where
/// dot(xyz, p) + w = 0, the side that is kept in front): nothing behind that plane is drawn, as under a mirror.
Matrix4 ObliqueProjection(Matrix4 projection, Vector4 clipPlane);

/// The matrix that mirrors points in a plane (x, y, z, w as above, with xyz of unit length).
Matrix4 ReflectionMatrix(Vector4 plane);

} // namespace engine
