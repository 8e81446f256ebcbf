#pragma once

#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/Engine.h"

// Tracks in deep snow. Over every snow tile a module watches a box; two orthographic cameras see the tile, one from
// below at what presses the snow, one from above at the ground, and a chain of passes turns what they see into
// "_DispTex": how far the tile's snow is pushed down, which its material reads in the vertex stage.

namespace game {

class SnowRenderTexturePipeline;
class SDMControl;

/// Where a renderer that presses snow is drawn in this frame: its box, and a digest of its placement.
struct SnowPress {
    Bounds Box;
    std::uint64_t Placement = 0;
};

/// The set-up that the manager hands every module's pipeline.
struct SnowLook {
    Asset<Texture> displacementMap;
    float displacement = 0.2f; ///< snow depth, in units
    float tessellationEdgeLength = 16;
    ENGINE_NESTED_ENUM(DownSampleMode, Off, Half, Quarter)
    DownSampleMode downSampleMode = DownSampleMode::Off;
    int blurIterations = 1;
    bool snowfallEnabled = false;
    float flakeAmount = 0, flakeStrength = 0;
    Name snowShader, blurShader, normalizeShader, snowfallShader;
    Asset<Texture> snow;
    Color snowColor = Color::White;
    Asset<Texture> ground;
    Color groundColor = Color::White;
    Asset<Texture> normalMap;
    float bumpScale = 0, metallic = 0, smoothness = 0.5f;
    Asset<Texture> detail, detailNormals;
    float detailBumpScale = 0;

    template <class T> static void RegisterLook(ClassTable<T>& table);
};

/// Builds a deformation module over every tile of the scene as it starts.
class SnowDeformationManager : public Component, public SnowLook {
public:
    Asset<Template> snowDefomationModule;
    int objectLayer = 9; ///< what presses the snow
    int groundLayer = 10; ///< given to the tiles
    float accuracyInMeters = 5.0f / 256; ///< units per texel of the cameras' pictures

    List<Ref<SceneObject>> tiles;
    Ref<SceneObject> SDM;
    Ref<SnowRenderTexturePipeline> SRTP;
    List<Ref<SDMControl>> modules;

    void OnStarted() override;
    /// Lets the object camera of each awake tile draw only when what presses it has moved since it last drew.
    void LateFrameTick() override;
    static void Register(ClassTable<SnowDeformationManager>& table);

private:
    void BuildModule(SceneObject& tile);

    std::vector<SnowPress> Pressers; ///< of this frame, kept so that a frame allocates nothing
};

/// Beside a module's object camera: its materials, its textures, and the passes that make "_DispTex".
class SnowRenderTexturePipeline : public Component, public SnowLook {
public:
    int resolutionX = 512, resolutionY = 512;

    std::shared_ptr<Material> snowMat; ///< the tile's, which starts from the material that the tile had
    std::optional<Material> blurMat, normalizeMat, snowfallMat;
    std::shared_ptr<RenderTexture> objectDepth, groundDepth, depthTexture, blurredDepthTexture;
    Ref<Camera> objectCam, groundCam;
    bool active = true; ///< the passes run only while it is set

    void SetActive(bool flag) { active = flag; }

    /// Makes the materials and textures, once: the module's start may need them before this component's own.
    void Prepare();
    void OnStarted() override { Prepare(); }
    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    static void Register(ClassTable<SnowRenderTexturePipeline>& table);

private:
    void Snowfall();
    bool Prepared = false;
};

/// On a module's root: keeps its cameras asleep until something that presses snow enters its box, and then awake.
class SDMControl : public Component {
public:
    int objectLayer = 9;
    Ref<BoxCollider> boxCollider;
    int objectCount = 0; ///< pressers inside now
    Ref<SnowRenderTexturePipeline> SRTP;
    Ref<Camera> objectCam, groundCam;

    bool awake = false; ///< something that wakes snow has entered: what presses it leaves tracks from now on

    void SetObjectLayer(int layer) { objectLayer = layer; }

    /// Draws the object camera in the next picture only if a presser in the box has moved, come or gone since its
    /// last picture, or if snow falls: otherwise that picture would be the same as the last.
    void DrawIfPressed(std::span<const SnowPress> pressers);
    /// Called as the object camera draws.
    void OnDrawn();

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    static void Register(ClassTable<SDMControl>& table);

private:
    bool Presses(const Collider& other) const;

    Bounds Watched; ///< the box that the object camera sees, in the world, with a margin
    std::uint64_t SeenDigest = 0, DrawnDigest = 0;
    bool HasDrawn = false;
};

/// On a camera: lays each new picture over the last through `blitmat`, so that trails build up.
class Snow : public Component {
public:
    Asset<Material> blitmat, white;
    float updateSpeed = 100;
    Ref<Camera> cam;
    bool backgroundset = false;

    static constexpr int TrailTexels = 256; ///< along each side of the picture, where the camera has none

    void OnStarted() override;
    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    void OnPrepareToDraw() override;
    static void Register(ClassTable<Snow>& table);
};

} // namespace game
