#pragma once

#include "game/characters/moves/HomingCharacter.h"
#include "game/characters/moves/ChargeSound.h"
#include "game/characters/moves/LightDashRun.h"

namespace game {

/// A character with some of the dash moves. It has those whose states its traits name, and its button map starts
/// them. Each group below names its file.
class DashCharacter : public HomingCharacter {
public:
    enum class SpinPhase { Charging, Rolling };

    // ---- Set by the template, as far as the character's moves need them

    Asset<AudioClip> SpinDashShoot;
    Asset<AudioClip> SlideSound;
    ChargeSound SpinDashSources;
    Ref<AudioSource> WaterRunSource;       ///< a loop, faded in on a water slide
    List<Ref<AudioSource>> Jump123Sources; ///< a launch, and a loop that is faded in during a chain jump's flights

    // ---- DashCharacter.cpp

    int AttackLevel() const override;
    void FrameTick() override;
    static void Register(ClassTable<DashCharacter>& table);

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
    DashCharacter(const CharacterTraits& traits, const DashTuning& dash) : HomingCharacter(traits, dash) {}

    // ---- Hooks

    /// The speed on a water slide, one step later.
    virtual float NextWaterSlideSpeed(float speed) const;

    void ReadMoreAirInput(const GameInput& input) override { ReadLightDashInput(input); }
    float SwayAngle() const override;
    bool CanSway() const override;
    bool IsBodyHidden() const override;

    // ---- For button maps

    /// Starts a light dash when Y is pressed near a line of rings.
    void ReadLightDashInput(const GameInput& input);

    /// Jumps out of, releases or ends a spin dash, or leaves it for a light dash.
    void ReadSpinDashInput(const GameInput& input);

    /// A spin dash that is rolling already, at the present speed.
    void RollOn();

private:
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
