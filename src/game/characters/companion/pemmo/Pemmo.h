#pragma once

#include "game/characters/Character.h"
#include "game/characters/moves/HeldItem.h"

namespace game {

class PemmoEffects;

/// The hummingbird: he flies while the gauge lasts, swipes with his tail on the ground and in the air, and throws
/// ring bombs: a quick throw at the nearest enemy, an aimed one over the shoulder, and one from the air.
class Pemmo final : public Character {
public:
    // ---- Set by the template
    Ref<game::PemmoEffects> PemmoEffects;
    Ref<SceneObject> HandPoint;
    Asset<Template> HandItem;   ///< the ring bomb
    Asset<Template> HandItemFX; ///< with each new bomb
    Asset<AudioClip> TiredFlySound, TailSwipeSound, BombThrowSound, BombSnipeSound;
    Ref<AudioSource> flySource; ///< the whirr of the spinning tail, a loop

    bool CanRegenFly = false;    ///< the gauge may refill while airborne
    bool PlayedFlySource = false;
    bool CanAirThrow = false;    ///< an air bomb may be thrown without waiting
    int AttackState = 0;         ///< of X: 1 once seen up, 2 when pressed after that
    float HoldTime = 0;          ///< when X was last up
    float AirThrowTime = 0;

    HeldItem ThrowItem;
    int DRBState = 0;      ///< 0 in the hand, 1 thrown
    bool DRSnipe = false;  ///< the present bomb is an aimed one
    float DRBTimer = 0;    ///< when the bomb was taken, then thrown
    bool FlyReleasedKey = false; ///< the flight sinks
    bool FlyingTired = false;    ///< the gauge ran out in this flight
    float SwipeTimer = 0, AirSwipeTimer = 0;

    Pemmo();

    void OnCreated() override;
    void FrameTick() override;
    void SetUIGauge() override;
    const GaugeRules* OwnGauge() const override;

    void StateFlyStart();
    void StateFly();
    void StateFlyEnd();
    void StateTailSwipeStart();
    void StateTailSwipe();
    void StateAerialTailSwipeStart();
    void StateAerialTailSwipe();
    void StateDummyRingBombStart();
    void StateDummyRingBomb();
    void StateDummyRingBombEnd();

    static void Register(ClassTable<Pemmo>& table);

private:
    void UpdatePowers() override;
    void ReadInput(const GameInput& input) override;
    void ReadGroundInput(const GameInput& input);
    void ReadAirInput(const GameInput& input);
    void ReadFlightInput(const GameInput& input);
    void UpdateTarget() override;
    void UpdateSpeedLimit() override;
    void UpdateFlySound();

    void AirThrow();
    void ThrowFromHand();
    void HoldBomb();
    /// Lets go of a bomb, which homes on `target` if there is one.
    void Arm(Ref<SceneObject> bomb, Ref<SceneObject> target) const;
    /// Sweeps the tail round; true when it touched anything.
    bool Swipe();
};

} // namespace game
