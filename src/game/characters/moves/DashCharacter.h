#pragma once

#include "game/characters/Character.h"
#include "game/characters/moves/ChargeSound.h"
#include "game/characters/moves/LightDashRun.h"

namespace game {

/// The numbers behind the dash moves. Those of a move that the character lacks stay 0.
struct DashTuning {
    float c_homing_spd = 0;     ///< the start speed of a jump dash
    float c_homing_brake = 0;   ///< a jump dash slows by three quarters of this per second
    float c_homing_time = 0;    ///< seconds that a straight jump dash lasts
    float c_homing_e3_time = 0; ///< seconds that a curved one lasts
    float c_homing_power = 0;   ///< the push of a homing hit
    int c_homing_damage = 0;
    float c_collision_homing = 0; ///< the radius of both attacks
    float c_lightdash_speed = 0;
    float c_spindash_spd = 0; ///< two thirds of a full charge
    float c_sliding_time = 0;
    float c_sliding_speed_min = 0;
    int c_sliding_damage = 0;
    float SlidingRadius = 0;
    float GetUpTime = 0; ///< seconds
};

/// A character with some of the dash moves. It has those whose states its traits name, and its button map starts
/// them. Each group below names its file.
class DashCharacter : public Character {
public:
    enum class SpinPhase { Charging, Rolling };

    // ---- Set by the template, as far as the character's moves need them

    Asset<AudioClip> JumpDashKickback;
    Asset<AudioClip> SpinDashShoot;
    Asset<AudioClip> SlideSound;
    ChargeSound SpinDashSources;
    Ref<AudioSource> WaterRunSource;       ///< a loop, faded in on a water slide
    List<Ref<AudioSource>> Jump123Sources; ///< a launch, and a loop that is faded in during a chain jump's flights

    // ---- DashCharacter.cpp

    int AttackLevel() const override;
    void FrameTick() override;
    static void Register(ClassTable<DashCharacter>& table);

    // ---- Jump dash, homing attack and the rebound from a hit: HomingAttack.cpp

    Vector3 HomingDirection; ///< to the target, as the attack began; zero outside one

    /// Homes in on the marked target, or without one dashes ahead. True when it homes.
    virtual bool OnJumpDash();

    void StateJumpDashStart();
    void StateJumpDash();
    virtual void StateJumpDashEnd() {}
    void StateHomingStart();
    void StateHoming();
    virtual void StateHomingEnd();
    virtual void StateAfterHomingStart();
    virtual void StateAfterHoming();

    // ---- LightDash.cpp

    void StateLightDashStart();
    void StateLightDash();
    void StateLightDashEnd();

    // ---- SpinDash.cpp

    SpinPhase SpinDashState = SpinPhase::Charging; ///< meaningful only in a spin dash

    bool IsChargingSpinDash() const { return PlayerState == "SpinDash" && SpinDashState == SpinPhase::Charging; }
    bool IsRollingSpinDash() const { return PlayerState == "SpinDash" && SpinDashState == SpinPhase::Rolling; }

    void StateSpinDashStart();
    void StateSpinDash();
    void StateSpinDashEnd();

    // ---- Kick, slide and the ways out of them: LowAttacks.cpp

    virtual void StateKickStart();
    virtual void StateKick();
    virtual void StateSlideStart();
    virtual void StateSlide();
    void StateGetUpAStart();
    void StateGetUpA();
    void StateTrickJumpStart();
    void StateTrickJump();

    // ---- WaterSlide.cpp

    /// With `triggerState`, starts down the named curve, unless that is missing. A `speed` of 0 keeps the speed.
    void OnWaterSlideEnter(Name spline, bool triggerState, float speed) override;

    void StateWaterSlideStart();
    void StateWaterSlide();
    void StateWaterSlideEnd();

protected:
    static constexpr float WaterDrag = 7.5f; ///< units per second squared

    /// Both must outlive the character.
    DashCharacter(const CharacterTraits& traits, const DashTuning& dash) : Character(traits), Dash(dash) {}

    const DashTuning& Dash;

    // ---- Hooks

    /// The pose of the jump dash and the homing attack.
    virtual void AnimateAirAttack() { PlayAnimation("Rolling", "On Roll"); }

    /// Every step of the rebound.
    virtual void AnimateRebound();

    /// The hit of the jump dash and the homing attack. True when it touched anything.
    virtual bool StrikeFromAir(Vector3 force);
    virtual void OnAirStrikeHit() { Enter(STATE(*this, StateAfterHoming)); }

    /// The speed on a water slide, one step later.
    virtual float NextWaterSlideSpeed(float speed) const;

    void UpdateTarget() override;
    float SwayAngle() const override;
    bool CanSway() const override;
    bool IsBodyHidden() const override;

    // ---- For button maps

    /// Starts a light dash when Y is pressed near a line of rings.
    void ReadLightDashInput(const GameInput& input);

    /// Cuts the rebound short once A is let go, and chains the next attack on a new press.
    void ReadReboundInput(const GameInput& input);

    /// The attack and the light dash out of a jump, a fall, a rebound or, once that lets go, a launch.
    void ReadAirAttackInput(const GameInput& input, bool isLaunched);

    /// Jumps out of, releases or ends a spin dash, or leaves it for a light dash.
    void ReadSpinDashInput(const GameInput& input);

    /// A spin dash that is rolling already, at the present speed.
    void RollOn();

private:
    float JumpDashStartTime = 0;
    float JumpDashLength = 0; ///< seconds
    float JumpDashSpeed = 0;

    Vector3 DirectionToTarget; ///< outlasts the attack, for a hit in its last step
    Vector3 HAForward;
    Vector3 HAStartPos;
    float HAStartTime = 0;
    float HomingTime = 0; ///< seconds of flight
    Name HATag;           ///< the target's tag at the start; it changes when the target is no longer one
    float AHEnterTime = 0;
    bool HAPressed = false; ///< A has been held since the rebound began
    int HitFrame = 0;
    bool HasLookedAgain = false; ///< for a target, in a frame after that of the hit

    LightDashRun Line;
    void EndLightDash();

    void ChargeSpinDash();
    void RollSpinDash();
    Vector3 SpindashForward;
    float SpindashSpd = 0;  ///< the launch speed charged so far
    bool HasRolled = false; ///< the body has been given the roll's speed

    void StopAndGetUp();
    float KickTime = 0;
    float FirstKickSpeed = 0;
    float SlideEndTimer = 0; ///< when the slide started
    float SlideSpeed = 0;
    float GetUpTime = 0;

    void SteerOnWaterSlide();
    Ref<BezierCurve> WSSpline;
    float WSpeed = 0;
    float WSTime = 0;          ///< along the curve, 0 to 1
    float WSPositionShift = 0; ///< across the slide, -1 (right) to 1 (left)
    float WSSmoothPos = 0;     ///< the shift's rate
};

} // namespace game
