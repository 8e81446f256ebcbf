/*
 * Draws a flat surface's mirror image into a texture and gives it to that surface's materials.
 * PlanarReflection does the drawing with a separate camera for each viewing camera;
 * CreateSurfaceObjects must run first, since ShowOn and Mirror use the texture it makes.
 * SurfaceReflection starts this from the render callback of its own mesh, while
 * SurfaceReflectionArea does it on its tick for the nearest visible ReflectionArea, found through
 * a shared list that areas join when enabled and leave when disabled.
 */
#include "game/effects/water/Reflections.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/Frustum.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

constexpr int WaterLayer = 4; ///< the engine's water, which a reflection leaves out

const Name ReflectionTexture = "_ReflectionTex", ReflectionTexel = "_ReflectionTexel";

/// A surface that a reflection serves: only it reads the mirror, so that `Lit` everywhere else pays nothing for it.
const Name Mirrored = "MIRRORED";

/// The plane in a camera's space: the points on its positive side are drawn.
Vector4 CameraSpacePlane(const Matrix4& worldToCamera, Vector3 pos, Vector3 normal, float offset, float sideSign) {
    // The offset moves the plane along its normal before the change of space. With an identity
    // matrix, a surface at height 0 facing up, an offset of 0.1 and a sign of 1, the result is (0,
    // 1, 0, -0.1), positive above height 0.1.
    const Vector3 point = worldToCamera.TransformPoint(pos + normal * offset);
    const Vector3 along = Normalized(worldToCamera.TransformVector(normal)) * sideSign;
    return {along.x, along.y, along.z, -Dot(point, along)};
}

/// Every material of a renderer, in slot order.
List<Asset<Material>> MaterialsOf(engine::Renderer& renderer) {
    List<Asset<Material>> materials;
    // Empty slots are passed over, so callers can use the entries without a null check.
    if (renderer.Material) materials.push_back(renderer.Material);
    if (const auto* mesh = dynamic_cast<MeshRenderer*>(&renderer)) {
        for (const MeshRenderer::Slot& slot : mesh->MoreSlots) {
            if (slot.Material) materials.push_back(slot.Material);
        }
    }
    return materials;
}

void MarkMirrored(std::span<const Asset<Material>> surfaces, bool on) {
    for (const Asset<Material>& surface : surfaces) surface->SetKeyword(Mirrored, on);
}

} // namespace

ENGINE_REGISTER(PlanarReflection);
ENGINE_REGISTER(SurfaceReflection);
ENGINE_REGISTER(ReflectionArea);
ENGINE_REGISTER(SurfaceReflectionArea);

Asset<Texture> NoReflection() {
    static const auto none = std::make_shared<Texture>(Image({1, 1}, Color::Clear));
    return none;
}

void PlanarReflection::Register(ClassTable<PlanarReflection>& table) {
    table.Field("m_TextureSize", &PlanarReflection::m_TextureSize);
    table.Field("m_clipPlaneOffset", &PlanarReflection::m_clipPlaneOffset);
    table.Field("m_ReflectLayers", &PlanarReflection::m_ReflectLayers);
}

constexpr int WholeCamera = 6; ///< sixths

bool PlanarReflection::CreateSurfaceObjects(const Camera& currentCamera, Ref<Camera>& reflectionCamera) {
    bool isNew = false;
    if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
        const PixelSize size = currentCamera.Size();
        // Never larger than the camera's own picture, whatever the size asks for.
        const float share = static_cast<float>(Clamp(m_TextureSize, 1, WholeCamera)) / WholeCamera;
        // A size of 3 means 3/6 of the camera: 1920 by 1080 gives 960 by 540. The floor of 1 keeps
        // a side from rounding to 0.
        m_ReflectionTexture =
            std::make_shared<RenderTexture>(PixelSize{Max(RoundToInt(share * static_cast<float>(size.Width)), 1),
                                                      Max(RoundToInt(share * static_cast<float>(size.Height)), 1)},
                                            TargetFormat::ColorAndDepth, 16);
        m_OldReflectionTextureSize = m_TextureSize;
        isNew = true;
    }
    // The lookup adds an empty entry for a camera not met before, which the block below fills; it
    // also replaces a reflection camera destroyed since.
    Ref<Camera>& stored = m_ReflectionCameras[&currentCamera];
    if (!stored) {
        const Ref<SceneObject> object =
            CreateObject(Format("Surface Refl Camera id{} for {}", CreationIndex(), currentCamera.CreationIndex()));
        stored = object->AddComponent<Camera>();
        // Kept off, because Mirror calls Render on it by hand when its picture is wanted.
        stored->SetEnabled(false);
        stored->DrawShadows = false;
        object->SetPosition(Position());
        object->SetRotation(Rotation());
    }
    // Set on every call, as the texture may just have been replaced for a camera made earlier.
    stored->Target = m_ReflectionTexture;
    reflectionCamera = stored;
    return isNew;
}

void PlanarReflection::UpdateCameraModes(const Camera& src, Camera& dest) {
    dest.Clear = src.Clear;
    dest.Background = src.Background;
    dest.Skybox = src.Clear == ClearMode::Sky ? src.Skybox : nullptr;
    dest.FarClip = src.FarClip;
    dest.NearClip = src.NearClip;
    dest.Orthographic = src.Orthographic;
    dest.FieldOfView = src.FieldOfView;
    dest.OrthographicSize = src.OrthographicSize;
}

void PlanarReflection::Mirror(const Camera& camera, Camera& reflection, Vector3 pos, Vector3 normal, float offset,
                              std::span<const Asset<Material>> surfaces) {
    // The mirror plane is shifted by m_clipPlaneOffset, while the clipping below uses the caller's
    // offset. A surface at height 2 facing up with 0.1 here mirrors about 2.1, which takes a
    // camera at height 5 to -0.8.
    const Vector4 plane{normal.x, normal.y, normal.z, -Dot(normal, pos) - m_clipPlaneOffset};
    const Matrix4 mirror = ReflectionMatrix(plane);
    // The world is reflected first and then seen through the viewing camera's own matrix, so the
    // picture lines up with that camera's view.
    const Matrix4 worldToCamera = camera.ViewMatrix() * mirror;
    reflection.ViewOverride = worldToCamera;
    const Vector4 clip = CameraSpacePlane(worldToCamera, pos, normal, offset, 1);
    const float aspect = m_ReflectionTexture->Size().Aspect();
    // The near plane is swapped for the surface's plane, or things behind the surface would show
    // up in the mirror.
    reflection.ProjectionOverride = ObliqueProjection(camera.ProjectionMatrix(aspect), clip);
    reflection.CullingMask = m_ReflectLayers & ~LayerMask::FromBits(1u << WaterLayer);

    const Vector3 mirrored = mirror.TransformPoint(camera.Position());
    const Vector3 angles = EulerAngles(camera.Rotation());
    reflection.Object().SetPosition(mirrored);
    reflection.Object().SetRotation(Euler(0, angles.y, angles.z));

    // A surface that the reflection sees must not read the texture that is being drawn.
    for (const Asset<Material>& surface : surfaces) surface->SetTexture(ReflectionTexture, NoReflection());
    Render(reflection, *m_ReflectionTexture);
    for (const Asset<Material>& surface : surfaces)
        surface->SetTexture(ReflectionTexture, {std::shared_ptr<engine::Texture>(m_ReflectionTexture)});
    reflection.Object().SetPosition(camera.Position());
}

void PlanarReflection::ShowOn(std::span<const Asset<Material>> surfaces, const Camera& camera) const {
    const Vector2 size = camera.Size().AsVector();
    for (const Asset<Material>& surface : surfaces) {
        surface->SetTexture(ReflectionTexture, {std::shared_ptr<engine::Texture>(m_ReflectionTexture)});
        // One pixel as a share of the camera's picture, 1/1920 and 1/1080 for example, whatever
        // size the reflection has.
        surface->SetVector(ReflectionTexel, {1 / size.x, 1 / size.y});
    }
}

void PlanarReflection::OnDisabled() {
    // Lets go of the texture and destroys the cameras with their objects; the next
    // CreateSurfaceObjects makes both anew.
    m_ReflectionTexture.reset();
    for (auto& [camera, reflection] : m_ReflectionCameras) {
        if (reflection) DestroyImmediately(reflection->Object());
    }
    m_ReflectionCameras.clear();
}

void SurfaceReflection::Register(ClassTable<SurfaceReflection>& table) {
    table.Base<PlanarReflection>();
    table.Field("m_NormalsFromMesh", &SurfaceReflection::m_NormalsFromMesh);
    table.Field("m_BaseClipOffsetFromMesh", &SurfaceReflection::m_BaseClipOffsetFromMesh);
    table.Field("m_BaseClipOffsetFromMeshInverted", &SurfaceReflection::m_BaseClipOffsetFromMeshInverted);
}

void SurfaceReflection::OnEnabled() {
    if (const auto renderer = GetComponent<MeshRenderer>()) MarkMirrored(MaterialsOf(*renderer), true);
}

void SurfaceReflection::OnDisabled() {
    if (const auto renderer = GetComponent<MeshRenderer>()) MarkMirrored(MaterialsOf(*renderer), false);
    // The base method does not run by itself once overridden, and it is what releases the texture
    // and cameras.
    PlanarReflection::OnDisabled();
}

void SurfaceReflection::OnWillRender(const Camera& camera) {
    const auto renderer = GetComponent<MeshRenderer>();
    if (!IsEnabled() || !renderer || !renderer->IsEnabled()) return;
    // A camera that draws every surface with a material of its own, as the glow's does, shows no reflection.
    if (camera.Replacement) return;
    const Mesh* mesh = renderer->Mesh && !renderer->Mesh->Vertices.empty() ? renderer->Mesh.Get() : nullptr;
    const Matrix4 toWorld = Object().LocalToWorld();
    if (m_NormalsFromMesh && mesh) m_calculatedNormal = Normalized(toWorld.TransformVector(mesh->Vertices[0].Normal));
    // Measures from the object's origin to the first vertex, for a mesh whose surface lies away
    // from its origin. A distance of 2 and a clip offset of 0.1 give 2.1, or -1.9 when inverted;
    // the plain setting wins if both are on.
    const float fromMesh = mesh ? Distance(Position(), toWorld.TransformPoint(mesh->Vertices[0].Position)) : 0;
    m_finalClipPlaneOffset = m_BaseClipOffsetFromMesh && mesh           ? fromMesh + m_clipPlaneOffset
                             : m_BaseClipOffsetFromMeshInverted && mesh ? -fromMesh + m_clipPlaneOffset
                                                                        : m_clipPlaneOffset;

    // A reflection seen in another reflection shows the texture that it already has.
    if (std::exchange(s_InsideRendering, true)) return;
    // The flag is set from here until the last line clears it. An early return added in between
    // would keep this method from drawing again.
    Ref<Camera> reflection;
    CreateSurfaceObjects(camera, reflection);
    const List<Asset<Material>> surfaces = MaterialsOf(*renderer);
    // Done again here because the renderer may hold other materials than when OnEnabled marked
    // them.
    MarkMirrored(surfaces, true);
    ShowOn(surfaces, camera);
    const Vector3 normal = m_NormalsFromMesh && mesh ? m_calculatedNormal : Up();
    UpdateCameraModes(camera, *reflection);
    Guarded(*this, "OnWillRender",
            [&] { Mirror(camera, *reflection, Position(), normal, m_finalClipPlaneOffset, surfaces); });
    s_InsideRendering = false;
}

ReflectionSystem& ReflectionSystem::instance() {
    static ReflectionSystem shared;
    return shared;
}

void ReflectionSystem::Add(ReflectionArea& area) {
    // Removing first keeps an area from being listed twice, and the same sweep clears out entries
    // whose area is gone.
    Remove(area);
    ReflectionAreas.emplace_back(area);
}

void ReflectionSystem::Remove(const ReflectionArea& area) {
    std::erase_if(ReflectionAreas, [&](const Ref<ReflectionArea>& held) { return !held || held.Get() == &area; });
}

void ReflectionArea::Register(ClassTable<ReflectionArea>& table) {
    table.Field("Renderer", &ReflectionArea::Renderer);
    table.Field("size", &ReflectionArea::size);
}

Bounds ReflectionArea::bounds() const {
    const Matrix4 toWorld = Object().LocalToWorld();
    const Vector3 half = size / 2;
    Bounds box;
    // Takes the middles of the box's six faces twice, as placed and lifted by the full height.
    // Without rotation or scale, a size of (4, 2, 6) reaches 2 either way in x, 3 in z, and from
    // -1 to 3 in y about the origin.
    for (const float lift : {0.0f, size.y}) {
        for (const Vector3 point : {Vector3{half.x, 0, 0}, Vector3{-half.x, 0, 0}, Vector3{0, half.y, 0},
                                    Vector3{0, -half.y, 0}, Vector3{0, 0, half.z}, Vector3{0, 0, -half.z}}) {
            box.Include(toWorld.TransformPoint(point + Vector3{0, lift, 0}));
        }
    }
    return box;
}

void ReflectionArea::OnEnabled() {
    if (!Renderer) Renderer = GetComponent<engine::Renderer>();
    // Marked before the scene's first picture, so that the shaders made while it loads are those that it draws.
    if (Renderer) MarkMirrored(MaterialsOf(*Renderer), true);
    ReflectionSystem::instance().Add(*this);
}

void ReflectionArea::OnDisabled() {
    if (Renderer) MarkMirrored(MaterialsOf(*Renderer), false);
    ReflectionSystem::instance().Remove(*this);
}

void SurfaceReflectionArea::Register(ClassTable<SurfaceReflectionArea>& table) { table.Base<PlanarReflection>(); }

void SurfaceReflectionArea::FrameTick() {
    static const Name keyword = "PLANARREF";
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    const Frustum seen(camera->ProjectionMatrix() * camera->ViewMatrix());
    Ref<ReflectionArea> nearest;
    float nearestDistance = Infinity;
    for (const Ref<ReflectionArea>& area : ReflectionSystem::instance().ReflectionAreas) {
        if (!area || !area->IsEnabled() || !seen.Touches(area->bounds())) continue;
        const float distance = Distance(area->Position(), camera->Position());
        // Strictly nearer, so on a tie the area listed first is kept.
        if (distance < nearestDistance) {
            nearest = area;
            nearestDistance = distance;
        }
    }
    if (!nearest || !nearest->Renderer || !nearest->Renderer->IsEnabled()) return;

    // Materials are sorted out only when the pick changes; one put on the renderer later goes
    // unnoticed while the same area stays picked.
    if (nearest != PickedArea) {
        PickedArea = nearest;
        PickedSurfaces = MaterialsOf(*nearest->Renderer);
        std::erase_if(PickedSurfaces, [](const Asset<Material>& surface) {
            // The keywords go on a copy, leaving the real material as it is. Both are set because
            // a shader may have the texture only with them on; materials without it are dropped.
            Material probe = *surface;
            probe.SetKeyword(keyword, true);
            probe.SetKeyword(Mirrored, true);
            return !HasProperty(probe, ReflectionTexture);
        });
    }
    const List<Asset<Material>>& surfaces = PickedSurfaces;
    const bool shown = Settings::Options().Reflections > 0;
    // Runs even when the option is 0, so that switching reflections off also clears the keyword on
    // the picked surfaces.
    for (const Asset<Material>& surface : surfaces) surface->SetKeyword(keyword, shown);
    MarkMirrored(surfaces, true);

    // Drawn only for a picture that shows it: while the option hides it, a whole view would be drawn for nothing.
    if (!shown || !Service<Screen>().IsDrawn) return;
    Ref<Camera> reflection;
    CreateSurfaceObjects(*camera, reflection);
    ShowOn(surfaces, *camera);
    UpdateCameraModes(*camera, *reflection);
    Mirror(*camera, *reflection, nearest->Position(), nearest->Up(), m_clipPlaneOffset, surfaces);
}

} // namespace game
