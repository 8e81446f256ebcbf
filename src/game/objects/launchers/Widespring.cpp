/*
 * Lifts the player off the pad, holds them on a straight climb for Timer seconds, then lets them
 * fly freely until they land. OnVolumeEnter starts the launch, StateWideSpringStart sets up Arc
 * once, and StateWideSpring advances it each step.
 */
#include "game/objects/launchers/Launcher.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A wide pad that throws the player straight up from wherever they touch it, and then gives full air control.
class Widespring : public Launcher {
public:
    void OnVolumeEnter(Collider& other) override {
        if (const auto player = Arrival(other)) Launch(*player, STATE(*this, StateWideSpring));
    }

    void StateWideSpringStart() {
        PlayerBase& player = Rider();
        player.SetState("WideSpring");
        player.Object().Translate(Vector3::Up * PlayerBase::StandingHeight);
        Arc.Start(player, Vector3::Up * Speed, 0);
        Arc.Animate(true);
    }

    void StateWideSpring() {
        PlayerBase& player = Rider();
        player.SetState("WideSpring");
        const bool isHeld = RideTime() < Timer;
        // Clearing speed and target direction on each held step keeps the player from carrying run
        // speed or a heading into the free flight.
        if (isHeld) {
            Arc.FlyLocked(0);
            player.CurSpeed = 0;
            player.TargetDirection = Vector3::Zero;
        } else {
            Arc.FlyFree();
        }
        Arc.Animate(Arc.Climb() >= 0);
        player.PoseMesh();
        // Ground cannot end the flight during the hold, so the pad just left does not count as a
        // landing.
        if (!isHeld) Arc.LandIfGrounded();
    }

    static void Register(ClassTable<Widespring>& table) {
        table.Base<Launcher>();
        table.Method("StateWideSpringStart", &Widespring::StateWideSpringStart);
    }
};

ENGINE_REGISTER(Widespring);

} // namespace game
