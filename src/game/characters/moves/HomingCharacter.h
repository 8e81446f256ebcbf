#pragma once

#include "game/characters/Character.h"

namespace game {

/// The numbers behind the dash moves. Those of a move that the character lacks stay 0, but for the homing hit's
/// push, damage and radius, which default to what every homing character shares.
struct DashTuning {
    float c_homing_spd = 0;     ///< the start speed of a jump dash
    float c_homing_brake = 0;   ///< a jump dash slows by three quarters of this per second
    float c_homing_time = 0;    ///< seconds that a straight jump dash lasts
    float c_homing_e3_time = 0; ///< seconds that a curved one lasts
    float c_homing_power = 30;  ///< the push of a homing hit
    int c_homing_damage = 1;
    float c_collision_homing = 0.8f; ///< the radius of both attacks
    float HomingAimHeight = 0;    ///< above the target's origin, where the attack aims
    float c_lightdash_speed = 0;
    bool LightDashRunsOut = false; ///< forward, the light dash always runs to the end of its curve
    float c_spindash_spd = 0; ///< two thirds of a full charge
    float c_sliding_time = 0;
    float c_sliding_speed_min = 0;
    int c_sliding_damage = 0;
    float SlidingRadius = 0;
    float GetUpTime = 0; ///< seconds
};

/// A character with the jump dash, the homing attack and the rebound from a hit, and nothing else of the dash
/// moves. The hooks say how the flight eases, what a hit leads to and how each looks.
class HomingCharacter : public Character {
public:
    Asset<AudioClip> JumpDashKickback; ///< set by the template

    static void Register(ClassTable<HomingCharacter>& table);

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

protected:
    /// Both must outlive the character.
    HomingCharacter(const CharacterTraits& traits, const DashTuning& dash) : Character(traits), Dash(dash) {}

    const DashTuning& Dash;

    // ---- Hooks

    /// The pose of the jump dash and the homing attack.
    virtual void AnimateAirAttack() { PlayAnimation("Rolling", "On Roll"); }

    /// Every step of the rebound.
    virtual void AnimateRebound();

    /// The hit of the jump dash and the homing attack. True when it touched anything.
    virtual bool StrikeFromAir(Vector3 force);
    virtual void OnAirStrikeHit() { Enter(STATE(*this, StateAfterHoming)); }

    /// The share of the way to the target, 0 to 1, at a share of the flight's time that may run past 1.
    virtual float HomingProgress(float time) const { return Square(Clamp01(time)); }

    /// The jump dash's loss of speed per second, and its length in seconds.
    virtual float JumpDashBrake() const;
    virtual float JumpDashTime() const;

    /// The other moves that a press in the air may start, after the attack's own.
    virtual void ReadMoreAirInput(const GameInput& /*input*/) {}

    /// True where a rail that ends the homing attack keeps its heading: the rail names its state first, and reads
    /// `HomingDirection` for its own use.
    virtual bool RailKeepsHeading() const { return false; }

    // ---- The rebound from a hit

    static constexpr float ShortRebound = 0.25f; ///< seconds of the rise, with the button let go
    static constexpr float HeldRebound = 0.45f;  ///< seconds of the rise, with it held

    /// Rises at the rebound's speed until `length` seconds after `start`, then falls, and lands on walkable ground.
    /// The speed along the ground is left as it stands.
    void Rebound(float start, float length);

    void UpdateTarget() override;

    // ---- For button maps

    /// Cuts the rebound short once A is let go, and chains the next attack on a new press.
    void ReadReboundInput(const GameInput& input);

    /// The attack out of a jump, a fall, a rebound or, once that lets go, a launch.
    void ReadAirAttackInput(const GameInput& input, bool isLaunched);

    /// Where the attack aims on the target.
    Vector3 HomingAim() const;

    float JumpDashStartTime = 0;

private:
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
};

} // namespace game
