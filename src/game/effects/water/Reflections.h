#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/Engine.h"

namespace engine {
class Renderer;
}

namespace game {

/// What both kinds of reflection share: a texture, a hidden camera for each camera that they draw for, and the step
/// that draws the world mirrored in a plane into that texture.
class PlanarReflection : public Component {
public:
    int m_TextureSize = 2;           ///< sixths of the camera's size: the option `Reflections`
    float m_clipPlaneOffset = 0.07f; ///< how far above the plane the mirror starts
    LayerMask m_ReflectLayers = LayerMask::All();

    /// The texture that the reflection is drawn into, once made.
    const std::shared_ptr<RenderTexture>& Texture() const { return m_ReflectionTexture; }

    void OnDisabled() override;
    static void Register(ClassTable<PlanarReflection>& table);

protected:
    /// Makes the texture at the camera's size, and the camera's reflection camera, when they are missing. True when
    /// the texture was made anew.
    bool CreateSurfaceObjects(const Camera& currentCamera, Ref<Camera>& reflectionCamera);
    static void UpdateCameraModes(const Camera& src, Camera& dest);

    /// Draws what `camera` sees mirrored in the plane through `pos` with the unit normal `normal`, leaving out what
    /// lies below it, into the texture. `surfaces` are the materials that show the reflection: they show none while it
    /// is drawn, since nothing may read the texture that is being drawn into.
    void Mirror(const Camera& camera, Camera& reflection, Vector3 pos, Vector3 normal, float offset,
                std::span<const Asset<Material>> surfaces);

    /// Gives the materials that show the reflection its texture and the size of the picture they lie in.
    void ShowOn(std::span<const Asset<Material>> surfaces, const Camera& camera) const;

    std::unordered_map<const Camera*, Ref<Camera>> m_ReflectionCameras;
    std::shared_ptr<RenderTexture> m_ReflectionTexture;
    int m_OldReflectionTextureSize = 0;
};

/// A reflective object: whenever a camera is about to draw it, it mirrors the world in its own plane.
class SurfaceReflection : public PlanarReflection {
public:
    bool m_NormalsFromMesh = false;
    bool m_BaseClipOffsetFromMesh = false, m_BaseClipOffsetFromMeshInverted = false;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnWillRender(const Camera& camera) override;
    static void Register(ClassTable<SurfaceReflection>& table);

private:
    Vector3 m_calculatedNormal;
    float m_finalClipPlaneOffset = 0;
    static inline bool s_InsideRendering = false;
};

class ReflectionArea;

/// Holds the reflective areas of the running scenes.
class ReflectionSystem {
public:
    static ReflectionSystem& instance();
    void Add(ReflectionArea& area);
    void Remove(const ReflectionArea& area);

    List<Ref<ReflectionArea>> ReflectionAreas;
};

/// A reflective surface among several, of which the one nearest the main camera is mirrored each frame.
class ReflectionArea : public Component {
public:
    Ref<engine::Renderer> Renderer; ///< the surface; this object's own when none is set
    Vector3 size{1, 1, 1};

    /// Reaches from below the surface to a height above it, by `size`.
    Bounds bounds() const;

    void OnEnabled() override;
    void OnDisabled() override;
    static void Register(ClassTable<ReflectionArea>& table);
};

/// Mirrors the nearest reflective area that the main camera sees.
class SurfaceReflectionArea : public PlanarReflection {
public:
    void FrameTick() override;
    static void Register(ClassTable<SurfaceReflectionArea>& table);

private:
    Ref<ReflectionArea> PickedArea;
    List<Asset<Material>> PickedSurfaces; ///< those of its materials that can show a reflection
};

/// What a surface shows where there is no reflection to show: nothing.
Asset<Texture> NoReflection();

} // namespace game
