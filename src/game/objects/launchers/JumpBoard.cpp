#include "engine/audio/AudioSource.h"
#include "game/objects/launchers/Launcher.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A plain ramp, which throws the player from its first child and never gives control back in the air.
class JumpBoard : public Launcher {
public:
    float YOffset = 0;      ///< added to the height of the unit direction toward a target
    Vector3 TargetPosition; ///< in the world; zero is none

    Vector3 Direction(const SceneObject& from) const {
        if (TargetPosition == Vector3::Zero) return Forward();
        return AimWithRise(from.Position(), TargetPosition, Forward().y + YOffset);
    }

    void OnVolumeEnter(Collider& other) override {
        if (const auto player = Arrival(other)) Launch(*player, STATE(*this, StateJumpBoard));
    }

    void StateJumpBoardStart() {
        PlayerBase& player = Rider();
        player.SetState("JumpPanel");
        player.SetPosition(Object().Child(0).Position() + player.Up() * PlayerBase::StandingHeight);
        Arc.Start(player, Direction(Object()) * Speed, Flight::HeadFirstPitch);
    }

    void StateJumpBoard() {
        Rider().SetState("JumpPanel");
        const bool isStraight = RideTime() < Timer;
        Arc.Animate(isStraight || Arc.Climb() > Flight::SinkingSpeed);
        Arc.TurnMesh(Arc.Level());
        Arc.FlyLocked(isStraight ? 0 : Flight::ArcGravity);
        Arc.ShowLocked();
        if (!isStraight) Arc.LandOrHitWall();
    }

    static void Register(ClassTable<JumpBoard>& table) {
        table.Base<Launcher>();
        table.Field("YOffset", &JumpBoard::YOffset);
        table.Field("TargetPosition", &JumpBoard::TargetPosition);
        table.Field("thisAudio", &JumpBoard::Audio);
        table.Method("StateJumpBoardStart", &JumpBoard::StateJumpBoardStart);
    }
};

ENGINE_REGISTER(JumpBoard);

} // namespace game
