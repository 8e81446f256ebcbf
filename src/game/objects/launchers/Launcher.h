#pragma once

#include "game/objects/Gimmick.h"
#include "game/objects/launchers/Flight.h"

namespace engine {
struct AudioClip;
class AudioSource;
class ClipPlayer;
} // namespace engine

namespace game {

/// What springs, ramps and hoops share: they throw whoever touches them. Whatever is left out is skipped.
class Launcher : public Gimmick {
public:
    float Speed = 0; ///< units per second
    float Timer = 0; ///< seconds of straight flight
    Ref<ClipPlayer> Animation;
    Ref<AudioSource> Audio;
    Asset<AudioClip> sound;
    List<Asset<AudioClip>> windSounds; ///< one of them plays on the player
    Ref<SceneObject> CamEventObj;      ///< an inactive camera volume, which watches the flight once

    static void Register(ClassTable<Launcher>& table);

protected:
    void Launch(PlayerBase& player, StateMachine::PlayerState state);

    /// The unit direction from `from` toward `target`, with `rise` put in for its height.
    static Vector3 AimWithRise(Vector3 from, Vector3 target, float rise) {
        return Normalized(Normalized(target - from).WithY(rise));
    }

    /// This object's forward, were its pitch so many degrees upward.
    Vector3 TiltedForward(float degrees) const {
        return Euler(EulerAngles(Rotation()).WithX(-degrees)) * Vector3::Forward;
    }

    Flight Arc;
};

/// A launcher that may aim at a point, and whose flags say when the player gets control back.
class AimedLauncher : public Launcher {
public:
    /// `FixedTarget` aims straight at the target; `FixedLanding` heads for it, but keeps to the launcher's slope.
    ENGINE_NESTED_ENUM(Mode, FixedLanding, FixedTarget)

    Vector3 TargetPosition;         ///< in the world; zero is none
    bool UseTimerToExit = false;    ///< the arc begins at once
    bool UseTimerToRelease = false; ///< control returns when the straight part ends
    bool AlwaysLocked = false;

    static void Register(ClassTable<AimedLauncher>& table);

protected:
    bool HasTarget() const { return TargetPosition != Vector3::Zero; }
    bool IsFlyingStraight() const { return !UseTimerToExit && RideTime() < Timer; }

    /// Puts the player at the start of the flight.
    void StartFrom(Vector3 position, Vector3 direction, float pitch);

    /// Ends each step: poses a locked player, and lets ground or a wall end the flight once they may.
    void FinishStep();
};

} // namespace game
