#include "engine/physics/Collider.h"
#include "game/characters/board/SnowBoard.h"

namespace game {

/// A volume in which the board rider's jump becomes a launch along the volume's forward.
class SnowBoardJump : public Component {
public:
    float Power = 0;       ///< half the forward speed
    float Pitch = 0;       ///< twice the upward speed
    float Rate = 0;        ///< after the hold, 1 keeps the horizontal speed and less lets it die away
    float BPower_Rate = 0; ///< the same after a full charge
    float Time = 0;        ///< seconds for which the launch velocity is held

    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    static void Register(ClassTable<SnowBoardJump>& table);
};

ENGINE_REGISTER(SnowBoardJump);

void SnowBoardJump::Register(ClassTable<SnowBoardJump>& table) {
    table.Field("Power", &SnowBoardJump::Power);
    table.Field("Pitch", &SnowBoardJump::Pitch);
    table.Field("Rate", &SnowBoardJump::Rate);
    table.Field("BPower_Rate", &SnowBoardJump::BPower_Rate);
    table.Field("Time", &SnowBoardJump::Time);
}

void SnowBoardJump::OnVolumeEnter(Collider& other) {
    const auto rider = other.GetComponent<SnowBoard>();
    if (rider) rider->OnRampEnter(Forward() * (Power * 2) + Up() * (Pitch / 2), Time, Rate, BPower_Rate);
}

void SnowBoardJump::OnVolumeExit(Collider& other) {
    const auto rider = other.GetComponent<SnowBoard>();
    if (rider && other.Object().Tag() == "Player") rider->IsOnRamp = false;
}

} // namespace game
