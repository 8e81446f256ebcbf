#pragma once

#include "game/characters/moves/ChargeSound.h"
#include "game/characters/moves/HomingCharacter.h"

namespace game {

class TorvaEffects;

/// The fire salamander: a second, rising jump that turns into an attacking spin at its top; a fire claw that dashes
/// ahead, or homes on a marked target; a spinning claw held for seconds; and a lunge along the ground. He has no
/// gauge.
class Torva final : public HomingCharacter {
public:
    // ---- Set by the template
    Ref<game::TorvaEffects> TorvaEffects;
    Asset<AudioClip> AccelTornadoSound, AttackSound, SpinningClawStopSound;
    ChargeSound SpinningClawSources; ///< the spin's start, and its loop

    bool ReleasedAccelJump = false; ///< A was let go in the accel jump
    float AccelJumpTime = 0;
    bool AirFireClaw = false;       ///< the fire claw began in the air
    float FireClawTime = 0;
    float AHEnterTime = 0;
    bool HAPressed = false;   ///< X has been held since the hop began
    bool SpinRelease = false; ///< Y was let go in the spinning claw
    float SpinTime = 0;
    bool IdleAttack = false;  ///< the crow attack began from a standstill
    float AttackTimer = 0;
    float AttackSpeed = 0;

    Torva();

    void OnCreated() override;
    void SetUIGauge() override;
    int AttackLevel() const override;

    /// The fire claw, or the homing attack when a target is marked. True when it homes.
    bool OnFireClaw();

    void StateAirEnd();
    void StateAccelJumpStart();
    void StateAccelJump();
    void StateFireClawStart();
    void StateFireClaw();
    void StateAfterHomingStart() override;
    void StateAfterHoming() override;
    void StateSpinningClawStart();
    void StateSpinningClaw();
    void StateSpinningClawEnd();
    void StateCrowAttackStart();
    void StateCrowAttack();

    static void Register(ClassTable<Torva>& table);

private:
    void ReadInput(const GameInput& input) override;
    void ReadGroundInput(const GameInput& input);
    void ReadClawInput(const GameInput& input);
    void AnimateAirAttack() override { PlayAnimation("Fire Claw", "On Fire Claw"); }
    bool RailKeepsHeading() const override { return true; }
    void EndSpinIfDue(bool isHeld);

    /// The claws' hit, in front of the chest, pushing along the motion.
    bool Claw(float radius, Vector3 force);
};

} // namespace game
