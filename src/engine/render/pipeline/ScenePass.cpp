#include "engine/render/pipeline/ScenePass.h"

#include "engine/render/Enabled.h"
#include "engine/render/Environment.h"
#include "engine/render/PassTimes.h"
#include "engine/render/Quality.h"
#include "engine/render/Render.h"
#include "engine/render/gl/FullScreen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/pipeline/Noise.h"
#include "engine/render/pipeline/Rehearsal.h"

#include <GLES3/gl3.h>
#include <set>

namespace engine {
namespace {

/// About a millisecond of work for the thread that places them.
constexpr int TrianglesPerFlush = 5000;

void ClearFor(const Camera& camera, RenderTexture& target) {
    if (camera.Clear == ClearMode::Color) return target.Clear(camera.Background);
    target.BindAsTarget();
    if (camera.Clear != ClearMode::Nothing) glClear(GL_DEPTH_BUFFER_BIT);
}

bool HasTexture(const DrawItem& item) {
    static const Name mainTexture = "_MainTex";
    return item.Picture || item.Surface->GetTexture(mainTexture) ||
           (item.Properties && item.Properties->GetTexture(mainTexture));
}

Vector4 AsVector4(Vector3 v) { return {v.x, v.y, v.z}; }

/// A soft effect reads the scene's depth, and fades out where it meets what the depth holds.
bool IsSoft(const DrawItem& item) {
    static const Name soft = "SOFT";
    return item.Surface->Blend != BlendMode::Opaque && item.Surface->Keywords().Contains(soft);
}

/// The pixels of a picture that a box covers, seen through a camera's view and projection, with a pixel to spare; none
/// when a corner stands at or behind the eye, which has no place in the picture.
std::optional<PixelArea> AreaSeen(const Matrix4& viewProjection, PixelSize picture, float nearClip, const Bounds& box) {
    Vector2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? box.High.x : box.Low.x, corner & 2 ? box.High.y : box.Low.y,
                            corner & 4 ? box.High.z : box.Low.z};
        const Vector4 clip = viewProjection * Vector4{point.x, point.y, point.z, 1};
        if (clip.w <= nearClip * 0.5f) return std::nullopt;
        const Vector2 seen{clip.x / clip.w, clip.y / clip.w};
        low = {Min(low.x, seen.x), Min(low.y, seen.y)};
        high = {Max(high.x, seen.x), Max(high.y, seen.y)};
    }
    const Vector2 size = picture.AsVector();
    const auto pixel = [&](float share, float extent, float nudge) {
        return Clamp(static_cast<int>(std::floor((share * 0.5f + 0.5f) * extent + nudge)), 0, static_cast<int>(extent));
    };
    const int left = pixel(low.x, size.x, -1), bottom = pixel(low.y, size.y, -1);
    const int right = pixel(high.x, size.x, 2), top = pixel(high.y, size.y, 2);
    return PixelArea{left, bottom, Max(right - left, 0), Max(top - bottom, 0)};
}

/// What the driver builds a shader's code for: the program, the depth test, and the textures that the surface binds,
/// each of whose format, size and sampling takes code of its own.
struct DrawnState {
    const ShaderProgram* Program = nullptr;
    bool DepthTest = true;
    bool ColorsAlone = false; ///< the target has no depth
    std::vector<const Texture*> Textures;

    auto operator<=>(const DrawnState&) const = default;
};

DrawnState StateOf(const ShaderProgram& program, const DrawItem& item, bool colorsAlone) {
    DrawnState state{&program, item.Surface->DepthTest, colorsAlone, {item.Picture}};
    for (const PropertyBlock* block : {item.Properties, static_cast<const PropertyBlock*>(item.Surface)}) {
        if (!block) continue;
        for (const PropertyBlock::Entry& entry : block->Entries()) {
            if (entry.Picture) state.Textures.push_back(entry.Picture.Get());
        }
    }
    return state;
}

} // namespace

ScenePass::ScenePass() : FlushesEarly(GlContext::IsSoftware()) { PaintNoise(Noise); }

void ScenePass::Draw(const Camera& camera, RenderTexture& target, bool isOnScreen, const Meanwhile& meanwhile) {
    const auto timed = [isOnScreen](const char* pass) { return isOnScreen ? Name(pass) : Name(); };
    const View view(camera, target.Size());
    std::optional<PassTimes::Scope> timing(std::in_place, timed("gathering"));
    const Lighting lighting(view);
    // The clears come first, so that a renderer that fills the pixels on threads of its own clears while the rest of
    // the frame is gathered.
    ClearFor(camera, target);
    Queues.Shadows.ClearEarly(camera, lighting);
    MorePointLights = lighting.HasMorePoints();
    Collector(view, lighting, Queues).CollectAll();
    LastViewProjection = view.ViewProjection;
    LastSize = view.Size;
    LastNearClip = camera.NearClip;

    timing.emplace(timed("shadows"));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    SetBlendMode(BlendMode::Opaque);
    Queues.Shadows.Draw();

    timing.emplace(timed("opaque"));
    target.BindAsTarget();
    Uniforms.Publish(view, lighting, Queues.Shadows);
    DrawBatches(Queues.Opaque, Queues.Opaque.Prepare(), view);
    glDepthMask(GL_FALSE);
    timing.emplace(timed("sky"));
    if (camera.Clear == ClearMode::Sky) DrawSky(view);
    if (meanwhile) {
        timing.reset();
        if (FlushesEarly) glFlush();
        meanwhile();
    }
    timing.emplace(timed("transparent"));
    const std::span<const DrawQueue::Batch> blended = Queues.Blended.Prepare();
    ShareSceneDepth(view, target, blended);
    DrawBatches(Queues.Blended, blended, view);
    if (std::exchange(DrawsColorsAlone, false)) target.BindAsTarget();
    SoftTarget = nullptr;
    SceneDepth = nullptr;
    SceneDepthCopy.reset();
    SceneDepthParams = {};
    timing.reset();
    if (isOnScreen && Service<DrawStats>().CountsFragments) CountFragments(view);

    glDepthMask(GL_TRUE);
    if (!camera.Replacement && std::exchange(RehearsedScene, Scenes().ActiveScene()) != Scenes().ActiveScene()) {
        Rehearse();
        target.BindAsTarget();
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlendMode(BlendMode::Opaque);
}

void ScenePass::Prepare() {
    if (std::exchange(RehearsedScene, Scenes().ActiveScene()) == Scenes().ActiveScene()) return;
    glEnable(GL_DEPTH_TEST);
    Rehearse();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    SetBlendMode(BlendMode::Opaque);
}

void ScenePass::DrawBatches(const DrawQueue& queue, std::span<const DrawQueue::Batch> batches, const View& view) {
    int waiting = 0;
    for (const DrawQueue::Batch& batch : batches) {
        const int triangles = batch.Range.Count / 3 * batch.Instances;
        if (FlushesEarly && waiting > 0 && waiting + triangles > TrianglesPerFlush) {
            glFlush();
            waiting = 0;
        }
        if (SoftTarget) BindTarget(IsSoft(*batch.Item));
        if (UseMaterial(*batch.Item, batch.PastShadows)) queue.Draw(batch, view.Mirrored);
        waiting += triangles;
    }
}

void ScenePass::ShareSceneDepth(const View& view, RenderTexture& target, std::span<const DrawQueue::Batch> blended) {
    static const Name soft = "SOFT";
    if (view.Source.Orthographic || !Queues.Blended.HasKeyword(soft)) return;
    const Camera& camera = view.Source;
    SceneDepthParams = {camera.NearClip, camera.FarClip, 1 / view.Projection.At(0, 0), 1 / view.Projection.At(1, 1)};
    // A copy waits until the renderer has filled every surface before it, and each change between the colours alone
    // and the whole target is a pass of its own for the renderer, whose threads wait for one another at its end.
    int runs = 0;
    for (std::size_t index = 0; index < blended.size(); ++index) {
        runs += IsSoft(*blended[index].Item) && (index == 0 || !IsSoft(*blended[index - 1].Item));
    }
    if (target.DrawsIntoItsDepth() && runs <= 1) {
        SoftTarget = &target;
        SceneDepth = &target.Depth();
        return;
    }
    SceneDepthCopy.emplace(view.Size, TargetFormat::Depth, target.DepthBits());
    (*SceneDepthCopy)->CopyDepthFrom(target, SoftArea(view));
    SceneDepth = &**SceneDepthCopy;
    target.BindAsTarget();
}

void ScenePass::BindTarget(bool colorsAlone) {
    if (colorsAlone == DrawsColorsAlone) return;
    DrawsColorsAlone = colorsAlone;
    if (colorsAlone) SoftTarget->BindColorsAsTarget();
    else SoftTarget->BindAsTarget();
}

// Soft effects read the depth only under themselves: their quads' box, seen from the camera, with a pixel to spare.
std::optional<PixelArea> ScenePass::SoftArea(const View& view) const {
    static const Name soft = "SOFT";
    const std::optional<Bounds> box = Queues.Blended.QuadBoundsWith(soft);
    if (!box || box->IsEmpty()) return std::nullopt;
    return AreaSeen(view.ViewProjection, view.Size, view.Source.NearClip, *box);
}

std::optional<PixelArea> ScenePass::DrawnArea() const {
    Bounds drawn = Queues.Meshes;
    drawn.Include(Queues.Opaque.QuadBounds());
    drawn.Include(Queues.Blended.QuadBounds());
    if (drawn.IsEmpty()) return PixelArea{};
    return AreaSeen(LastViewProjection, LastSize, LastNearClip, drawn);
}

void ScenePass::CountFragments(const View& view) {
    static const Name shader = "Hidden/Overdraw";
    const ShaderProgram* program = ShaderProgram::Find(shader);
    if (!program) return;
    const TemporaryTexture counts(view.Size, TargetFormat::ColorAndDepth);
    glDepthMask(GL_TRUE);
    counts->Clear(Color::Clear);
    program->Use();
    SetBlendMode(BlendMode::Additive);
    for (const DrawQueue::Batch& batch : Queues.Opaque.Prepare()) {
        glDepthFunc(batch.Item->Surface->DepthTest ? GL_LEQUAL : GL_ALWAYS);
        Queues.Opaque.Draw(batch, view.Mirrored);
    }
    SetBlendMode(BlendMode::Opaque);
    glDepthFunc(GL_LEQUAL);

    const Image picture = counts->ReadPixels();
    DrawStats& stats = Service<DrawStats>();
    for (std::size_t at = 0; at < picture.Bytes.size(); at += 4) {
        stats.Fragments += picture.Bytes[at];
        stats.CoveredPixels += picture.Bytes[at] > 0;
    }
}

void ScenePass::Rehearse() {
    Rehearsal rehearsal(Queues.Opaque, Queues.Blended);
    rehearsal.CollectAll();
    // Where more than four point lights count in a view, what they reach draws with more of them: a variant that
    // play would otherwise first meet when the camera comes near a cluster of lamps.
    const bool mayCountMore = rehearsal.MayCountMorePointLights();
    // The driver builds a shader's code anew for each kind of target and of texture that it first meets, so each
    // triangle samples the shadows and the copy of the depth that play binds, and lands in one pixel of a target like
    // the screen's.
    Queues.Shadows.MakeReady();
    const TemporaryTexture scrap(Service<Screen>().Size(), TargetFormat::ColorAndDepth);
    SceneDepthCopy.emplace(Service<Screen>().Size(), TargetFormat::Depth);
    (*SceneDepthCopy)->BindAsTarget(); // as a copy into it will
    scrap->BindAsTarget();
    SoftTarget = &*scrap;
    Rehearsing = true;
    // Mesa reads the vertex array another way, with code of its own, once the placements' start in their buffer has
    // moved a few times, as it does at every call in play. So the triangles take their placements from two rows in
    // turn, and each state is drawn again once all have been, for the first few of a launch were drawn the other way.
    for (int round = 0; round < 2; ++round) DrawEachState(mayCountMore);
    MorePointLights = false;
    Rehearsing = false;
    SceneDepth = nullptr;
    SceneDepthCopy.reset();
    SoftTarget = nullptr;
    DrawsColorsAlone = false;
    glDepthMask(GL_TRUE);
}

void ScenePass::DrawEachState(bool mayCountMore) {
    std::set<DrawnState> done;
    for (DrawQueue* queue : {&Queues.Opaque, &Queues.Blended}) {
        glDepthMask(queue == &Queues.Opaque);
        const std::span<const DrawQueue::Batch> batches = queue->Prepare();
        // The two rows from which the triangles take their placements in turn.
        const std::array firstRows{0, Min(1, queue->InstanceCount() - 1)};
        // Near, and beyond the shadows' distance, which draws without them.
        for (const DrawQueue::Batch& batch : batches) {
            for (const bool pastShadows : {false, true}) {
                for (const bool more : {false, mayCountMore && batch.Item->NearPointLight}) {
                    // A soft effect draws into the colours alone where it reads the depth in place, and into the
                    // whole target where it reads a copy.
                    for (const bool alone : {false, IsSoft(*batch.Item)}) {
                        MorePointLights = more;
                        BindTarget(alone);
                        SceneDepth = alone ? static_cast<Texture*>(&SoftTarget->Depth()) : &**SceneDepthCopy;
                        glViewport(0, 0, 1, 1);
                        const ShaderProgram* program = UseMaterial(*batch.Item, pastShadows);
                        if (!program || !done.insert(StateOf(*program, *batch.Item, alone)).second) continue;
                        for (const int first : firstRows) {
                            queue->Draw({batch.Item, {batch.Range.First, Min(batch.Range.Count, 3)}, first}, false);
                        }
                    }
                }
            }
        }
    }
}

// After the opaque surfaces, so that only the pixels which they left are paid for.
void ScenePass::DrawSky(const View& view) {
    static const Name shader = "Sky", right = "RayRight", up = "RayUp", stars = "STARS";
    const bool hasStars = FirstEnabledOrDefault<Environment>().Stars > 0;
    const Material* skybox = view.Source.Skybox.Get();
    const ShaderProgram* program = skybox ? ShaderProgram::Find(skybox->Shader, skybox->Keywords())
                                          : ShaderProgram::Find(shader, std::span(&stars, hasStars ? 1 : 0));
    if (!program) return;
    program->Use();
    if (skybox) program->SetProperties({skybox, &Service<ShaderGlobals>()});
    program->Set(right, AsVector4(view.Eye.Right / view.Projection.At(0, 0)));
    program->Set(up, AsVector4(view.Eye.Up / view.Projection.At(1, 1)));
    BindSharedTextures(*program);
    glDisable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    DrawFullScreen();
}

const ShaderProgram* ScenePass::UseMaterial(const DrawItem& item, bool pastShadows) {
    static const Name mainTexture = "_MainTex";
    const Material& material = *item.Surface;
    ChooseKeywords(item, pastShadows);
    const ShaderProgram* program = ShaderProgram::Find(material.Shader, Keywords);
    if (!program) return nullptr;
    program->Use();
    program->SetProperties({item.Properties, &material, &Service<ShaderGlobals>()});
    if (item.Picture) program->SetTexture(mainTexture, *item.Picture);
    BindSharedTextures(*program);
    SetBlendMode(material.Blend);
    glDepthFunc(material.DepthTest ? GL_LEQUAL : GL_ALWAYS);
    return program;
}

// A software renderer pays for both sides of a branch, so whatever is dear and optional is a keyword.
void ScenePass::ChooseKeywords(const DrawItem& item, bool pastShadows) {
    static const Name unlit = "Unlit", shadows = "SHADOWS", coarseShadows = "COARSE_SHADOWS",
                      pointLights = "POINT_LIGHTS", morePointLights = "MORE_POINT_LIGHTS", textured = "TEXTURED",
                      blended = "BLENDED", additive = "ADDITIVE", twoSided = "TWO_SIDED";
    const Material& material = *item.Surface;
    const List<Name>& globals = Service<ShaderGlobals>().Keywords();
    Keywords.assign(material.Keywords().begin(), material.Keywords().end());
    Keywords.insert(Keywords.end(), globals.begin(), globals.end());
    if (HasTexture(item)) Keywords.push_back(textured);
    if (material.Blend != BlendMode::Opaque) Keywords.push_back(blended);
    if (material.Blend == BlendMode::Additive) Keywords.push_back(additive);
    if (material.Shader == unlit) return;
    if (material.TwoSided) Keywords.push_back(twoSided);
    const bool shadowsOn = Rehearsing ? Service<Quality>().Shadows : Queues.Shadows.IsOn();
    if (shadowsOn && !pastShadows) {
        Keywords.push_back(shadows);
        if (Service<Quality>().ShadowResolution <= 0) Keywords.push_back(coarseShadows);
    }
    if (item.NearPointLight) Keywords.push_back(pointLights);
    if (item.NearFartherPointLight && MorePointLights) Keywords.push_back(morePointLights);
}

void ScenePass::BindSharedTextures(const ShaderProgram& program) {
    static const Name noise = "NoiseTexture", shadows = "ShadowDepths", depth = "_DepthTex",
                      depthParams = "_DepthParams";
    if (const int unit = program.UnitOf(noise); unit >= 0) Noise.BindForSurface(unit);
    if (Rehearsing ? Service<Quality>().Shadows : Queues.Shadows.IsOn()) {
        program.SetTexture(shadows, Queues.Shadows.Depths());
    }
    // Without a copy of the depth, zero parameters tell a soft effect to draw as a plain one.
    if (program.UnitOf(depth) < 0) return;
    if (SceneDepth) program.SetTexture(depth, *SceneDepth);
    program.Set(depthParams, SceneDepthParams);
}

} // namespace engine
