#pragma once

#include "game/characters/CharacterBase.h"
#include "game/characters/fast/VarkoFastTuning.h"
#include "game/characters/lead/SuperForm.h"
#include "game/characters/moves/LightDashRun.h"

namespace engine {
struct AnimatorGraph;
}

namespace game {

class VarkoFastEffects;

/// The lead character in the high-speed sections. He runs by himself: the stick chooses one of three speeds and
/// steers, and a wall met too fast costs the rings or the life. Each group below names its file.
class VarkoFast final : public CharacterBase {
public:
    // ---- Set by the template

    Ref<game::VarkoFastEffects> VarkoFastEffects;
    Asset<AnimatorGraph> TGSAnimator; ///< the alternative animations
    Asset<AudioClip> SlideSound, SlamSound;

    // Loops, whose volumes are faded.
    Ref<AudioSource> Jump123Source;
    List<Ref<AudioSource>> WindSpeedSources; ///< a breeze and a gale
    Ref<AudioSource> SuperAuraSource;

    // ---- Life cycle, super form and looks: VarkoFast.cpp

    bool UseSpeedBarrier = false; ///< so fast that he strikes whatever comes near
    bool IsSuper = false;         ///< only ever carried in from the last section

    void StartPlayer(bool talkStart) override;
    void SetStoredAttributes() override;
    void SetMachineState(Name stateName) override;
    void SetUIGauge() override;
    void UpdateAnimations() override;
    bool IsInSuperForm() const override { return IsSuper; }
    void Detransform();

    void OnCreated() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<VarkoFast>& table);

    // ---- Running, jumping and attacks: VarkoFastMoves.cpp

    void StateLandStart();
    void StateLand();
    void StateGroundStart() override;
    void StateGround() override;
    void StateJumpStart();
    void StateJump();
    void StateAirStart();
    void StateAir();
    void StateLightDashStart();
    void StateLightDash();
    void StateLightDashEnd();
    void StateSlideStart();
    void StateSlide();
    void StateBoundAttackStart();
    void StateBoundAttack();

    // ---- Hits and walls: VarkoFastCrashes.cpp

    int AttackLevel() const override;
    bool IsInvulnerable(int hurtType) const override;
    void OnHurtEnter(int hurtType) override;
    void OnWallSlam(bool grounded);

    void StateHurtStart() override;
    void StateHurt() override;
    void StateWallSlamStart();
    void StateWallSlam();
    void StateAirSlamStart();
    void StateAirSlam();

private:
    // Life cycle, super form and looks
    bool HasState(Name stateName) const override;
    StateStep AirState() override { return STATE(*this, StateAir); }
    StateStep JumpState() override { return STATE(*this, StateJump); }
    void StartMoving() override { BeginIn(STATE(*this, StateLand)); }
    void OnDying() override { Detransform(); }
    float SwayAngle() const override;
    bool IsRendererDue(int index) const override;
    void SnapToGround();
    void StrikeAround();
    void PayForSuperForm();
    void UpdateSounds() const;
    RingToll Upkeep;

    // Speed, steering and buttons: VarkoFastInput.cpp
    bool Invert() const;
    float HorizontalDir() const;
    float VerticalDir() const;
    void ControlSpeed();
    void ControlRotation();
    void ReadInput(const GameInput& input);
    void ReadGroundInput(const GameInput& input);
    void ReadSlideInput(const GameInput& input);
    void ReadLightDashInput(const GameInput& input);

    // Moves
    void Run();
    void FinishAirStep();
    void OnBounce() override;
    LightDashRun Line;
    float LandTimer = 0;
    float SlideEndTimer = 0; ///< when the slide started
    float SlideSpeed = 0;
    bool SlideReleasedKey = false; ///< B was let go since the slide began

    // Hits and walls
    void TestWallOnGround();
    void TestWall(bool grounded);
    void StartSlam();
    float HurtTime = 0;
    float HurtStartSpeed = 0;
    float SlamTime = 0;
    float HeldBackTime = 0; ///< seconds that his body has made little of his speed
};

} // namespace game
