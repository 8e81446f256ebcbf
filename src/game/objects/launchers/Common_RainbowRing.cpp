/*
 * Takes the player through up to three phases: straight flight, an arc with locked controls, and a
 * released fall at capped speed. The first accepted entry sets `Used`, pays the score and
 * launches; the start method then sets up `Arc`, which the step method advances. Ground can end
 * the flight in the last two phases only.
 */
#include "game/objects/launchers/Launcher.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A hoop that works once: it pays for a trick, throws the player, and gives control back after `Timer` seconds.
class Common_RainbowRing : public Launcher {
public:
    float Inclination = 0; ///< degrees; the launch rises by three quarters of it
    float LockTimer = 1;   ///< the most seconds of straight flight
    bool Used = false;

    // An `Inclination` of 40 tilts the launch by 30 degrees.
    Vector3 MeshDirection() const { return TiltedForward(TiltShare * Inclination); }

    void OnVolumeEnter(Collider& other) override {
        const auto player = Arrival(other);
        if (!player || Used) return;
        // Set only after Arrival has accepted the player, so a body that is turned away does not
        // use up the hoop.
        Used = true;
        player->AddScore(TrickScore, true);
        Launch(*player, STATE(*this, StateRainbowRing));
    }

    void StateRainbowRingStart() {
        PlayerBase& player = Rider();
        player.SetState("RainbowRing");
        player.SetPosition(Position() - Up() * PlayerBase::StandingHeight);
        Arc.Start(player, MeshDirection() * Speed, Flight::HeadFirstPitch);
    }

    void StateRainbowRing() {
        PlayerBase& player = Rider();
        player.SetState("RainbowRing");
        // With `LockTimer` 1 and `Timer` 3 the flight is straight until 1 s, locked on its arc
        // until 3 s and then released. With `Timer` 0.6 it goes from straight to released at 0.6
        // s.
        const bool isStraight = RideTime() < Min(LockTimer, Timer);
        if (isStraight || Arc.Climb() > Flight::SinkingSpeed) player.PlayAnimation("Rainbow Trick", "On Rainbow Ring");
        else player.PlayAnimation("Falling", "On Fall");

        if (isStraight) {
            // Start leaves the body's velocity alone, and FlyLocked takes `CurSpeed` from the
            // body. Writing the launch velocity first gives it the launch speed from the first
            // step on.
            Arc.Move();
            Arc.FlyLocked(0);
        } else {
            FlyArc();
        }
        // FlyLocked sets the lock, so locked steps show the launch pose. FlyReleased writes a
        // blended rotation of its own, which this must not replace.
        if (player.LockControls) player.GeneralMeshRotation = Arc.MeshLaunchRot;
        if (!isStraight) Arc.LandIfGrounded();
    }

    static void Register(ClassTable<Common_RainbowRing>& table) {
        table.Base<Launcher>();
        table.Field("Inclination", &Common_RainbowRing::Inclination);
        table.Field("LockTimer", &Common_RainbowRing::LockTimer);
        table.ReadOnly("Used", &Common_RainbowRing::Used);
        table.Method("StateRainbowRingStart", &Common_RainbowRing::StateRainbowRingStart);
    }

private:
    static constexpr float TiltShare = 0.75f;
    static constexpr int TrickScore = 800;
    static constexpr float LevellingRate = 10; ///< per second

    void FlyArc() {
        if (RideTime() > Timer) {
            // Comes before the free step, which builds its horizontal velocity from `CurSpeed`
            // when the player can steer.
            Arc.CapSpeed();
            Arc.FlyReleased();
            return;
        }
        Arc.FlyLocked(Flight::ArcGravity);
        if (Arc.Climb() < 0) Arc.TurnMesh(Arc.Level(), LevellingRate);
    }
};

ENGINE_REGISTER(Common_RainbowRing);

} // namespace game
