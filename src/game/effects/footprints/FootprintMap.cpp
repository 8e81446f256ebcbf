#include "game/effects/footprints/FootprintMap.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTexture.h"
#include "game/effects/footprints/Footprints.h"

namespace game {
namespace {

constexpr float MapSize = 40;     ///< units of ground across the map, as the prints are painted
constexpr float PrintSize = 0.48f; ///< units across each print's sprite (see "default_sprite")
constexpr int LargestMap = 2048;  ///< texels
const Name MapTexture = "_FootprintMap", MapArea = "_FootprintArea";

} // namespace

ENGINE_REGISTER(FootprintMap);

void FootprintMap::Register(ClassTable<FootprintMap>& table) {
    table.Field("Painter", &FootprintMap::Painter);
    table.Field("Eye", &FootprintMap::Eye);
    table.Field("Resolution", &FootprintMap::Resolution);
}

// The painter lays the map out in its own plane, a unit to 40 units of ground from the world's origin; the camera
// frames the square of it that lies under this object.
void FootprintMap::OnStarted() {
    if (!Painter || !Eye) return;
    const int texels = Clamp(Resolution, 1, LargestMap);
    Map = std::make_shared<RenderTexture>(PixelSize{texels, texels}, TargetFormat::ColorAndDepth, 16);
    const Vector3 centre = Position() / MapSize - Vector3{0.5f, 0.5f, 0.5f};
    Eye->Object().SetParent(Painter->Object(), Keep::LocalPose);
    Eye->Object().SetLocalPosition({centre.x, centre.z, -1});
    Eye->Object().SetLocalRotation({});
    Eye->Orthographic = true;
    Eye->OrthographicSize = 0.5f;
    Eye->NearClip = 0.5f;
    Eye->FarClip = 1.5f;
    Eye->Clear = ClearMode::Color;
    Eye->Background = Color::Clear;
    Eye->SetEnabled(false);
    Service<ShaderGlobals>().SetTexture(MapTexture, std::shared_ptr<Texture>(Map));
    LateFrameTick();
}

void FootprintMap::LateFrameTick() {
    if (!Map || Painter->spriteCounter == DrawnPrints) return;
    DrawnPrints = Painter->spriteCounter;
    Render(*Eye, *Map);
    Publish(static_cast<float>(Map->Size().Width));
}

// Prints are made only in play, and the first would compile their shader there: one is drawn unseen as the scene
// loads, in the middle of the camera's square, and goes at once.
void FootprintMap::OnPrepareToDraw() {
    if (!Map) return;
    const Ref<SceneObject> print = Instantiate(Load<Template>("default_sprite"), Painter->Object());
    const Vector3 middle = Eye->Object().LocalPosition();
    print->SetLocalPosition({middle.x, middle.y, 0});
    const TemporaryTexture unseen(Map->Size(), TargetFormat::ColorAndDepth, 16);
    Render(*Eye, *unseen);
    print->SetActive(false);
    Destroy(print);
}

void FootprintMap::OnDestroyed() {
    if (Map) Publish(0);
}

// No texels: the ground shows no prints.
void FootprintMap::Publish(float texels) const {
    const Vector3 corner = Position() - Vector3{MapSize, 0, MapSize} * 0.5f;
    Service<ShaderGlobals>().SetVector(MapArea, {corner.x, corner.z, PrintSize, texels});
}

} // namespace game
