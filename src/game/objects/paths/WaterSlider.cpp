#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

/// The living player behind the collider, if it is one of those who can run on water.
Ref<PlayerBase> GetWaterRunner(const Collider& other) {
    const auto player = ObjectBase::GetLivingPlayer(other);
    return player && (player->Is(PlayerBase::Prefab::varko_new) || player->Is(PlayerBase::Prefab::metal_varko)) ? player : nullptr;
}

} // namespace

/// The start of a run across water.
class WaterSlider : public ObjectBase {
public:
    Name Path;        ///< a curve under "Stage/Splines/"
    float Radius = 0; ///< of the trigger

    void OnStarted() override { GetComponent<SphereCollider>()->SetRadius(Radius); }

    void OnVolumeEnter(Collider& other) override {
        if (const auto player = GetWaterRunner(other)) player->OnWaterSlideEnter(Path, true, 0);
    }

    static void Register(ClassTable<WaterSlider>& table) {
        table.Base<ObjectBase>();
        table.Field("Path", &WaterSlider::Path);
        table.Field("Radius", &WaterSlider::Radius);
    }
};

/// Sets the speed of a run across water, once.
class WaterslideBooster : public ObjectBase {
public:
    float Speed = 0; ///< units per second
    List<Ref<ParticleSystem>> Particles;
    Asset<Template> FX;

    void OnVolumeEnter(Collider& other) override {
        const auto player = GetWaterRunner(other);
        if (!player || std::exchange(IsTriggered, true)) return;
        Instantiate(FX, Position(), Rotation());
        for (const Ref<ParticleSystem>& system : Particles) {
            if (system) system->Stop();
        }
        Destroy(Object(), RemovalDelay);
        player->OnWaterSlideEnter({}, false, Speed);
    }

    static void Register(ClassTable<WaterslideBooster>& table) {
        table.Base<ObjectBase>();
        table.Field("Speed", &WaterslideBooster::Speed);
        table.Field("Particles", &WaterslideBooster::Particles);
        table.Field("FX", &WaterslideBooster::FX);
        table.ReadOnly("IsTriggered", &WaterslideBooster::IsTriggered);
    }

private:
    static constexpr float RemovalDelay = 0.75f; ///< seconds

    bool IsTriggered = false;
};

ENGINE_REGISTER(WaterSlider);
ENGINE_REGISTER(WaterslideBooster);

} // namespace game
