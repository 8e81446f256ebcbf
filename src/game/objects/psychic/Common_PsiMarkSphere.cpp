/*
 * Fades a marker in and out by what stands near it, and raises its event at most once. FrameTick
 * decides whether the marker shows; OnHotspot fires the event without looking at that.
 */
#include "game/objects/psychic/Common_PsiMarkSphere.h"

#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr float FadeRate = 5; ///< per second

} // namespace

ENGINE_REGISTER(Common_PsiMarkSphere);

void Common_PsiMarkSphere::Register(ClassTable<Common_PsiMarkSphere>& table) {
    table.Base<EventStation>();
    table.Field("Radius", &Common_PsiMarkSphere::Radius);
    table.Field("Event", &Common_PsiMarkSphere::Event);
    table.Field("Renderer", &Common_PsiMarkSphere::Renderer);
    table.Field("FX", &Common_PsiMarkSphere::FX);
    table.ReadOnly("Appear", &Common_PsiMarkSphere::Appear);
    table.ReadOnly("Triggered", &Common_PsiMarkSphere::Triggered);
    table.ReadOnly("PsiInt", &Common_PsiMarkSphere::PsiInt);
}

void Common_PsiMarkSphere::SetParameters(float radius, std::string event) {
    Radius = radius;
    Event = std::move(event);
}

void Common_PsiMarkSphere::OnHotspot(Ref<SceneObject>) {
    // The flag is set before the event goes out, so a hotspot that the event itself causes does
    // not raise it again.
    if (!std::exchange(Triggered, true)) CallEvent(Event);
}

void Common_PsiMarkSphere::FrameTick() {
    if (!Player) Player = FindWithTag("Player");
    Appear = Player && IsNear(*Player) && !EnemiesNearby();
    FX.Emit(Appear);
    // The glow closes part of the gap in each frame, a twelfth at 60 frames per second, so it
    // changes fast at first and then slows.
    PsiInt = Lerp(PsiInt, Appear ? 1.0f : 0.0f, DeltaTime() * FadeRate);
    Renderer->Properties().SetFloat("_Intensity", PsiInt);
}

bool Common_PsiMarkSphere::EnemiesNearby() const {
    const Layer enemies("Enemy");
    return std::ranges::any_of(ObjectsWithTag("HomingTarget"), [&](const SceneObject* target) {
        return target->GetLayer() == enemies && IsNear(*target);
    });
}

} // namespace game
