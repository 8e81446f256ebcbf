#include "game/effects/snow/SnowDeformation.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Enabled.h"
#include "engine/render/Render.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/pipeline/MotionHistory.h"

#include <bit>

namespace game {
namespace {

const Name TileTag = "Tile";
const Name MyDepthTex = "_MyDepthTex";
const Name DepthShader = "Hidden/SnowDepth"; ///< what the snow cameras draw: their depth, packed into colour

constexpr int ObjectCameraChild = 0, GroundCameraChild = 1;

/// Units by which a tile's watched box reaches past what its object camera sees: a presser is tested by the box of
/// where it stands, and drawn where it is seen between two physics steps.
constexpr float WatchMargin = 0.5f;

bool Overlap(const Bounds& a, const Bounds& b) {
    return !a.IsEmpty() && !b.IsEmpty() && a.Low.x <= b.High.x && b.Low.x <= a.High.x && a.Low.y <= b.High.y &&
           b.Low.y <= a.High.y && a.Low.z <= b.High.z && b.Low.z <= a.High.z;
}

constexpr std::uint64_t DigestStart = 14695981039346656037ull, DigestPrime = 1099511628211ull;

std::uint64_t Digest(std::uint64_t digest, std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) digest = (digest ^ ((value >> (8 * byte)) & 0xFF)) * DigestPrime;
    return digest;
}

/// Where a renderer is drawn in this picture, as a digest.
std::uint64_t PlacementDigest(const Matrix4& placement) {
    std::uint64_t digest = DigestStart;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            digest = Digest(digest, std::bit_cast<std::uint32_t>(placement.At(row, column)));
        }
    }
    return digest;
}

/// The bounds of a tile's mesh, in the tile's space.
Bounds TileBounds(const SceneObject& tile) {
    const auto renderer = tile.GetComponent<MeshRenderer>();
    return renderer && renderer->Mesh ? renderer->Mesh->LocalBounds() : Bounds{};
}

Ref<Camera> CameraOfChild(const SceneObject& object, int child) {
    return child < object.ChildCount() ? object.Child(child).GetComponent<Camera>() : nullptr;
}

Asset<Texture> Shown(const std::shared_ptr<RenderTexture>& texture) { return std::shared_ptr<Texture>(texture); }

/// A camera that draws only its depth, from a clear far plane.
void MakeDepthCamera(Camera& camera, const std::shared_ptr<RenderTexture>& target) {
    camera.Replacement = std::make_shared<Material>(DepthShader);
    camera.ReplacementTag = {};
    camera.Clear = ClearMode::Color;
    camera.Background = Color::White;
    camera.DrawShadows = false;
    camera.DrawsWholeMeshes = true; // the depth that they see is how deep the snow is pressed
    camera.Target = target;
}

} // namespace

ENGINE_REGISTER(SnowDeformationManager);
ENGINE_REGISTER(SnowRenderTexturePipeline);
ENGINE_REGISTER(SDMControl);
ENGINE_REGISTER(Snow);

template <class T> void SnowLook::RegisterLook(ClassTable<T>& table) {
    table.Field("displacementMap", &T::displacementMap);
    table.Field("displacement", &T::displacement);
    table.Field("tessellationEdgeLength", &T::tessellationEdgeLength);
    table.Field("downSampleMode", &T::downSampleMode);
    table.Field("blurIterations", &T::blurIterations);
    table.Field("snowfallEnabled", &T::snowfallEnabled);
    table.Field("flakeAmount", &T::flakeAmount);
    table.Field("flakeStrength", &T::flakeStrength);
    table.Field("snowShader", &T::snowShader);
    table.Field("blurShader", &T::blurShader);
    table.Field("normalizeShader", &T::normalizeShader);
    table.Field("snowfallShader", &T::snowfallShader);
    table.Field("snow", &T::snow);
    table.Field("snowColor", &T::snowColor);
    table.Field("ground", &T::ground);
    table.Field("groundColor", &T::groundColor);
    table.Field("normalMap", &T::normalMap);
    table.Field("bumpScale", &T::bumpScale);
    table.Field("metallic", &T::metallic);
    table.Field("smoothness", &T::smoothness);
    table.Field("detail", &T::detail);
    table.Field("detailNormals", &T::detailNormals);
    table.Field("detailBumpScale", &T::detailBumpScale);
}

void SnowDeformationManager::Register(ClassTable<SnowDeformationManager>& table) {
    table.Field("snowDefomationModule", &SnowDeformationManager::snowDefomationModule);
    table.Field("objectLayer", &SnowDeformationManager::objectLayer);
    table.Field("groundLayer", &SnowDeformationManager::groundLayer);
    table.Field("accuracyInMeters", &SnowDeformationManager::accuracyInMeters);
    SnowLook::RegisterLook(table);
}

void SnowDeformationManager::OnStarted() {
    tiles = FindAllWithTag(TileTag);
    if (tiles.empty()) return LogWarning("No tiles found in scene");
    if (objectLayer == groundLayer) {
        LogWarning("WARNING: Object Layer and Ground Layer are the same. Snow deformation will not work as intended");
    }
    for (const Ref<SceneObject>& tile : tiles) BuildModule(*tile);
}

// A tile's object camera keeps, in its picture, the deepest press of every track: drawn again with nothing moved in
// its view, it would leave the picture as it was. Headless, no camera draws, and the cameras are left as they wake.
void SnowDeformationManager::LateFrameTick() {
    if (!GlContext::Exists() || modules.empty()) return;
    Pressers.clear();
    const MotionHistory& motion = Service<MotionHistory>();
    for (const Renderer& renderer : AllEnabled<Renderer>()) {
        const SceneObject& object = renderer.Object();
        if (object.GetLayer().Index() != objectLayer) continue;
        Pressers.push_back({renderer.WorldBounds(), PlacementDigest(motion.AsDrawn(object, object.LocalToWorld()))});
    }
    for (const Ref<SDMControl>& module : modules) {
        if (module) module->DrawIfPressed(Pressers);
    }
}

void SnowDeformationManager::BuildModule(SceneObject& tile) {
    const Bounds b = TileBounds(tile);
    const Vector3 c = b.Center(), e = b.Extents();
    tile.SetLayer(Layer(groundLayer));
    SDM = Instantiate(snowDefomationModule, tile);
    SDM->SetLocalPosition({c.x, 0, c.z});
    SDM->SetLocalRotation({});

    const Ref<Camera> objectCamera = CameraOfChild(*SDM, ObjectCameraChild);
    const Ref<Camera> groundCamera = CameraOfChild(*SDM, GroundCameraChild);
    objectCamera->Orthographic = groundCamera->Orthographic = true;
    objectCamera->OrthographicSize = groundCamera->OrthographicSize = e.z;
    // What presses the snow may reach a little into the ground, as a rolling ball a shade larger than its collider
    // does: both cameras see one snow depth below the lowest ground, lest the near plane cut the deepest part of a
    // press away and leave a hole, unpressed, in the bed of its track.
    const float bottom = b.Low.y - displacement;
    objectCamera->NearClip = bottom;
    objectCamera->FarClip = b.High.y + displacement;
    objectCamera->CullingMask = LayerMask{Layer(objectLayer)};
    groundCamera->NearClip = 0;
    groundCamera->FarClip = b.High.y + displacement - bottom;
    groundCamera->CullingMask = LayerMask{Layer(groundLayer)};
    groundCamera->Object().SetLocalPosition({0, b.High.y + displacement, 0});

    const Ref<SDMControl> control = SDM->GetComponent<SDMControl>();
    control->SetObjectLayer(objectLayer);
    modules.push_back(control);
    SRTP = SDM->Child(ObjectCameraChild).GetComponent<SnowRenderTexturePipeline>();
    static_cast<SnowLook&>(*SRTP) = *this;
    // A tile smaller than a texel still gets one.
    SRTP->resolutionX = Max(static_cast<int>(2 * e.x / accuracyInMeters), 1);
    SRTP->resolutionY = Max(static_cast<int>(2 * e.z / accuracyInMeters), 1);
    SRTP->groundCam = groundCamera;
}

void SnowRenderTexturePipeline::Register(ClassTable<SnowRenderTexturePipeline>& table) {
    SnowLook::RegisterLook(table);
    table.Field("resolutionX", &SnowRenderTexturePipeline::resolutionX);
    table.Field("resolutionY", &SnowRenderTexturePipeline::resolutionY);
    table.Field("groundCam", &SnowRenderTexturePipeline::groundCam);
    table.Field("active", &SnowRenderTexturePipeline::active);
}

void SnowRenderTexturePipeline::Prepare() {
    if (std::exchange(Prepared, true)) return;
    const Ref<SceneObject> module = Object().Parent();
    const Ref<SceneObject> tile = module ? module->Parent() : nullptr;

    const auto tileRenderer = tile ? tile->GetComponent<MeshRenderer>() : nullptr;
    snowMat = tileRenderer && tileRenderer->Material ? std::make_shared<Material>(*tileRenderer->Material)
                                                     : std::make_shared<Material>();
    snowMat->Shader = snowShader;
    snowMat->SetTexture("_DispMap", displacementMap);
    snowMat->SetFloat("_Displacement", displacement);
    snowMat->SetFloat("_TessellationEdgeLength", tessellationEdgeLength);
    snowMat->SetTexture("_SnowTex", snow);
    snowMat->SetColor("_SnowColor", snowColor);
    snowMat->SetTexture("_GroundTex", ground);
    snowMat->SetColor("_GroundColor", groundColor);
    snowMat->SetTexture("_NormalMap", normalMap);
    snowMat->SetFloat("_BumpScale", bumpScale);
    snowMat->SetFloat("_Metallic", metallic);
    snowMat->SetFloat("_Smoothness", smoothness);
    snowMat->SetTexture("_DetailTex", detail);
    snowMat->SetTexture("_DetailNormalMap", detailNormals);
    snowMat->SetFloat("_DetailBumpScale", detailBumpScale);
    if (tile) {
        const Vector3 size = TileBounds(*tile).Size();
        snowMat->SetVector("_TileSize", {size.x, size.z});
    }
    if (tile) {
        if (tileRenderer) tileRenderer->Material = snowMat;
        // The simpler levels of detail, which come before the module among the tile's children.
        if (tile->ChildCount() > 1) {
            for (int child = 0; child < Min(tile->ChildCount(), 3); ++child) {
                if (const auto renderer = tile->Child(child).GetComponent<MeshRenderer>()) renderer->Material = snowMat;
            }
        }
    }

    snowfallMat.emplace(snowfallShader);
    snowfallMat->SetFloat("_FlakeAmount", flakeAmount);
    snowfallMat->SetFloat("_FlakeStrength", flakeStrength);
    blurMat.emplace(blurShader);
    normalizeMat.emplace(normalizeShader);

    // GL ES filters no depth: the cameras write theirs packed into colour, and the passes carry a share in red.
    const PixelSize size{Max(resolutionX, 1), Max(resolutionY, 1)};
    depthTexture = std::make_shared<RenderTexture>(size, TargetFormat::Color);
    blurredDepthTexture = std::make_shared<RenderTexture>(size, TargetFormat::Color);
    objectDepth = std::make_shared<RenderTexture>(size, TargetFormat::ColorAndDepth, 24);
    groundDepth = std::make_shared<RenderTexture>(size, TargetFormat::ColorAndDepth, 24);

    objectCam = GetComponent<Camera>();
    if (objectCam) MakeDepthCamera(*objectCam, objectDepth);
    if (groundCam) MakeDepthCamera(*groundCam, groundDepth);

    normalizeMat->SetTexture("_ObjectTex", Shown(objectDepth));
    normalizeMat->SetTexture("_GroundTex", Shown(groundDepth));
    normalizeMat->SetFloat("_Displacement", displacement);
    if (objectCam) {
        normalizeMat->SetFloat("_NearClip", objectCam->NearClip);
        normalizeMat->SetFloat("_FarClip", objectCam->FarClip);
    }
}

void SnowRenderTexturePipeline::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    // The object camera's picture is the record of every track: it is kept, and never cleared again.
    Blit(source, destination);
    if (const Ref<SceneObject> module = Object().Parent()) {
        if (const auto control = module->GetComponent<SDMControl>()) control->OnDrawn();
    }
    if (objectCam) objectCam->Clear = ClearMode::Nothing;
    if (!active || !Prepared || !depthTexture) return;
    if (snowfallEnabled) Snowfall();
    Blit(*groundDepth, *depthTexture, *normalizeMat, -1);
    blurMat->SetTexture(MyDepthTex, Shown(depthTexture));

    const int share = downSampleMode == DownSampleMode::Half ? 2 : downSampleMode == DownSampleMode::Quarter ? 4 : 1;
    const PixelSize full = depthTexture->Size();
    const PixelSize small{Max(full.Width / share, 1), Max(full.Height / share, 1)};
    const TemporaryTexture a(small), b(small);
    Blit(*depthTexture, *a, *blurMat, downSampleMode == DownSampleMode::Quarter ? 1 : 0);
    for (int step = 0; step < blurIterations; ++step) {
        blurMat->SetTexture(MyDepthTex, a.AsAsset());
        Blit(*a, *b, *blurMat, 2);
        blurMat->SetTexture(MyDepthTex, b.AsAsset());
        Blit(*b, *a, *blurMat, 3);
    }
    blurMat->SetTexture(MyDepthTex, a.AsAsset());
    Blit(*a, *blurredDepthTexture, *blurMat, 0);
    blurMat->SetTexture(MyDepthTex, nullptr);
    snowMat->SetTexture("_DispTex", Shown(blurredDepthTexture));
}

void SnowRenderTexturePipeline::Snowfall() {
    const TemporaryTexture settled(depthTexture->Size(), TargetFormat::Color);
    snowfallMat->SetTexture(MyDepthTex, Shown(objectDepth));
    Blit(*objectDepth, *settled, *snowfallMat, 0);
    snowfallMat->SetTexture(MyDepthTex, settled.AsAsset());
    Blit(*settled, *objectDepth, *snowfallMat, 1);
    snowfallMat->SetTexture(MyDepthTex, nullptr);
}

void SDMControl::Register(ClassTable<SDMControl>& table) {
    table.Field("objectLayer", &SDMControl::objectLayer);
    table.Field("boxCollider", &SDMControl::boxCollider);
    table.Field("objectCount", &SDMControl::objectCount);
}

void SDMControl::OnStarted() {
    SRTP = Object().ChildCount() > ObjectCameraChild
               ? Object().Child(ObjectCameraChild).GetComponent<SnowRenderTexturePipeline>()
               : nullptr;
    objectCam = CameraOfChild(Object(), ObjectCameraChild);
    groundCam = CameraOfChild(Object(), GroundCameraChild);
    if (!boxCollider) boxCollider = GetComponent<BoxCollider>();
    if (!SRTP || !objectCam || !groundCam) return;
    SRTP->Prepare();

    const Ref<SceneObject> tile = Object().Parent();
    const Bounds b = tile ? TileBounds(*tile) : Bounds{};
    if (tile) {
        if (const auto renderer = tile->GetComponent<MeshRenderer>()) Watched = renderer->WorldBounds();
    }
    if (!Watched.IsEmpty()) {
        Watched.High.y += SRTP->displacement;
        Watched = Bounds::Around(Watched.Center(), Watched.Extents() + Vector3{WatchMargin, WatchMargin, WatchMargin});
    }
    if (boxCollider) {
        // From the lowest ground to the top of the snow on the highest: whatever presses the tile reaches into it.
        const float band = b.High.y + SRTP->displacement - b.Low.y;
        boxCollider->SetCenter({0, b.Center().y + SRTP->displacement * 0.5f, 0});
        boxCollider->SetSize({2 * b.Extents().x, band, 2 * b.Extents().z});
    }
    SRTP->active = true;
    // The ground first: the passes that follow the object camera's picture read it.
    Render(*groundCam, *SRTP->groundDepth);
    Render(*objectCam, *SRTP->objectDepth);
}

bool SDMControl::Presses(const Collider& other) const {
    return other.Object().Tag() != TileTag && other.Object().GetLayer().Index() == objectLayer;
}

void SDMControl::OnVolumeEnter(Collider& other) {
    if (Presses(other)) ++objectCount;
}

void SDMControl::OnVolumeExit(Collider& other) {
    if (Presses(other)) --objectCount;
}

// Once entered, a tile stays awake for the rest of the scene, what left may come back, and its object camera draws
// whenever what presses it moves (see the manager's late tick). The ground lies still, so the depth of it that was
// drawn as the tile started serves for good.
void SDMControl::FrameTick() {
    if (!SRTP) LogWarning("No SnowRenderTexturePipeline found.");
    if (objectCount <= 0) return;
    awake = true;
    if (SRTP) SRTP->active = true;
    if (objectCam) objectCam->SetEnabled(true);
}

void SDMControl::DrawIfPressed(std::span<const SnowPress> pressers) {
    if (!awake || !objectCam || !SRTP) return;
    std::uint64_t digest = DigestStart;
    for (const SnowPress& presser : pressers) {
        if (Overlap(presser.Box, Watched)) digest = Digest(digest, presser.Placement);
    }
    SeenDigest = digest;
    objectCam->SetEnabled(SRTP->snowfallEnabled || !HasDrawn || SeenDigest != DrawnDigest);
}

void SDMControl::OnDrawn() {
    DrawnDigest = SeenDigest;
    HasDrawn = true;
}

void Snow::Register(ClassTable<Snow>& table) {
    table.Field("blitmat", &Snow::blitmat);
    table.Field("white", &Snow::white);
    table.Field("updateSpeed", &Snow::updateSpeed);
}

// The picture that gathers the trails is the camera's own, with a depth buffer.
void Snow::OnStarted() {
    cam = GetComponent<Camera>();
    if (cam && !cam->Target) {
        cam->Target = std::make_shared<RenderTexture>(PixelSize{TrailTexels, TrailTexels}, TargetFormat::ColorAndDepth);
    }
}

// The first picture only lays the background, so the trails' own pass would first be drawn in play. Both passes are
// drawn once here between targets like the camera's, with a depth, as the renderer builds its code anew for another.
void Snow::OnPrepareToDraw() {
    if (!blitmat) return;
    const PixelSize size{TrailTexels, TrailTexels};
    const TemporaryTexture source(size, TargetFormat::ColorAndDepth), destination(size, TargetFormat::ColorAndDepth);
    if (white) Blit(*source, *destination, *white, 0);
    Blit(*source, *destination, *blitmat, 0);
}

void Snow::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    if (!blitmat || !white) return Blit(source, destination);
    blitmat->SetFloat("_Speed", updateSpeed);
    if (!std::exchange(backgroundset, true)) return Blit(source, destination, *white, 0);
    Blit(source, destination, *blitmat, 0);
}

} // namespace game
