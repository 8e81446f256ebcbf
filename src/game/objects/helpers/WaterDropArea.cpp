#include "game/effects/camera/CameraEffects.h"
#include "game/effects/weather/CameraWaterDrops.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A shelter: no rain falls on the lens while the player is inside.
class WaterDropArea : public ObjectBase {
public:
    void OnVolumeStay(Collider& other) override {
        const auto player = GetPlayer(other);
        if (player && player->CameraFX && player->CameraFX->CameraWaterDrops) {
            player->CameraFX->CameraWaterDrops->IsBlocked = true;
        }
    }

    static void Register(ClassTable<WaterDropArea>& table) { table.Base<ObjectBase>(); }
};

ENGINE_REGISTER(WaterDropArea);

} // namespace game
