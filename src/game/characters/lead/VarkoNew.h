#pragma once

#include "game/characters/lead/SuperForm.h"
#include "game/characters/lead/VarkoTuning.h"
#include "game/characters/moves/PressLatch.h"

namespace engine {
struct AnimatorGraph;
}

namespace game {

class VarkoEffects;

/// The lead character: every dash move, the bound attack, seven gem powers and a super form.
/// Each group below names its file.
class VarkoNew final : public DashCharacter {
public:
    /// The values are the gem ids of the story record and the HUD.
    ENGINE_NESTED_ENUM(Gem, None, Blue, Red, Green, Purple, Sky, White, Yellow, Rainbow)

    enum class ThrowPhase { Holding, Throwing };

    // ---- Set by the template

    Ref<game::VarkoEffects> VarkoEffects;
    Asset<AnimatorGraph> TGSAnimator; ///< the alternative animations
    Asset<Template> ThunderShield;
    Asset<Template> HandItem; ///< the sky gem
    Ref<SceneObject> HandPoint;
    Asset<AudioClip> GemChange, HomingSmashLoop, HomingSmashShoot, SuperSound;
    ChargeSound GunDriveSources;
    Ref<AudioSource> SuperAuraSource;

    // ---- Set-up, speed and looks: VarkoNew.cpp

    VarkoNew();

    void StartPlayer(bool talkStart) override;
    void SetUIGauge() override;
    const GaugeRules* OwnGauge() const override;
    Ref<SceneObject> MarkedObject() const override;
    void SetMachineState(Name stateName) override;
    void UpdateAnimations() override;
    int AttackLevel() const override;
    void StateGroundStart() override;
    void StateGround() override;

    void OnCreated() override;
    void FrameTick() override;

    // ---- What data sets, messages reach and traces read: VarkoTable.cpp

    static void Register(ClassTable<VarkoNew>& table);

    // ---- His own moves, and his touches to the shared ones: VarkoMoves.cpp

    bool OnJumpDash() override;
    void StateJumpStart() override;
    void StateJumpDashEnd() override;
    void StateHomingEnd() override;
    void StateAfterHomingStart() override;
    void StateAfterHomingEnd();
    void StateKickStart() override;
    void StateSlideStart() override;
    void StateBoundAttackStart();
    void StateBoundAttack();

    // ---- Choosing and using gems: VarkoGems.cpp

    int GemSelector = 0;       ///< the id of the selected gem
    int ObtainedGemIndex = 0;  ///< its place in the story record's list
    Gem ActiveGem = Gem::None; ///< the selected gem, as the frame began
    bool UsingBlueGem = false;
    bool UsingRedGem = false;
    bool UsingGreenGem = false;
    bool UsingPurpleGem = false;
    bool UsingSkyGem = false;
    bool UsingWhiteGem = false; ///< from the charge until the attack that follows it has ended
    bool UsingYellowGem = false;
    bool UsingRainbowGem = false; ///< transforming, or in the light attack
    Ref<SceneObject> ThunderShieldObject;

    /// Of the selected gem: 0 to 2.
    int GemLevel() const;

    /// Selects a gem, if the story record holds it.
    void SelectGem(int id);
    void SetStoredAttributes() override;

    // ---- The yellow gem: VarkoThunderShield.cpp

    void AddThunderShield();
    void RemoveThunderShield();
    void OnBulletHit(Vector3 direction, float rate, int deathType) override;

    // ---- The green and white gems: VarkoGemAttacks.cpp

    bool GroundTornado = false;
    bool SpawnedAirTornado = false; ///< a tornado that began on the ground has risen

    void StateTornadoStart();
    void StateTornado();
    void StateTornadoEnd();
    void StateHomingSmashStart();
    void StateHomingSmash();
    void StateHomingSmashEnd();

    // ---- The sky gem: VarkoSkyGem.cpp

    Ref<SceneObject> SkyGemObject; ///< in the hand or in flight
    bool ThrewGem = false;
    bool GunDriveSnipe = false;  ///< the throw is aimed in first person
    bool GunDriveAttack = false; ///< the pull hits what it meets
    ThrowPhase GunDriveState = ThrowPhase::Holding;

    /// Pulls the character toward where the gem struck, for `timer` seconds.
    void OnGunDriveMove(Vector3 position, float timer, float speed);

    void StateGunDriveStart();
    void StateGunDrive();
    void StateGunDriveEnd();
    void StateGunDriveMoveStart();
    void StateGunDriveMove();
    void StateGunDriveMoveEnd();

    // ---- The rainbow gem: VarkoSuperForm.cpp

    bool IsSuper = false;

    bool IsInSuperForm() const override { return IsSuper; }
    void Detransform();
    void StateTransformStart();
    void StateTransform();
    void StateLightAttackStart();
    void StateLightAttack();

private:
    static void RegisterState(ClassTable<VarkoNew>& table);

    // Set-up, speed and looks
    void StepPowers() override;
    void Steer() override;
    void UpdateSpeedLimit() override;
    bool IsCrouched() const override;
    bool IsIdle() const override;
    float JumpLift() const override;
    bool IsRendererDue(int index) const override;
    float NextWaterSlideSpeed(float speed) const override;
    bool IsFlightLoopAudible() const override;
    float ActionIdleSwitch = 0; ///< the weight of the alert stance after a move, 0 to 1
    float ActionIdleTimer = 0;

    // The button map: VarkoInput.cpp
    void ReadInput(const GameInput& input) override;
    void ReadMoveInput(const GameInput& input);
    void ReadGroundInput(const GameInput& input, PressLatch::Press kickPress);
    void ReadLowAttackInput(const GameInput& input, PressLatch::Press kickPress);
    void ReadAirInput(const GameInput& input);
    void ReadAirActions(const GameInput& input, bool canAttack);
    void ReadDiveAndLightDash(const GameInput& input);
    void ReadBoundAttackInput(const GameInput& input);
    void ReadLowAttackExits(const GameInput& input);
    void StartAirAction();
    void StartTrickJump(int type);
    PressLatch KickButton;
    bool UsedSlide = false;   ///< during this hold of the button
    bool CanJumpdash = false; ///< a dive may be broken off for an air attack, once
    int JumpLimit = 0;        ///< extra jumps made since the ground
    float JumpBlock = 0;      ///< when the last jump started

    // Moves
    bool StrikeFromAir(Vector3 force) override;
    void OnBounce() override;
    bool CanAttackFromBound() const;
    int AfterHomingTrick = 0; ///< which rebound plays next
    float BoundLevel = 0;     ///< 0 to 1; grows with every bounce

    // Gems
    void UpdatePowers() override;
    void OnInputBlocked() override;
    void ReadGemSelection(const GameInput& input);
    void ReadGemPowers(const GameInput& input);
    void ReadRedGem(const GameInput& input);
    void ReadBlueGem(const GameInput& input);
    void ReadPurpleGem(const GameInput& input);
    void Restore(const PlayerAttributesData& stored);
    bool IsInScriptedState() const { return PlayerState.IsAnyOf("Result", "Cutscene", "Orca"); }
    float AtLevel(const XJVLua::Varko_New_Lua::ByLevel& values) const;
    float Gauge() const;
    bool IsMachAttacking() const { return UsingBlueGem && GemLevel() == XJVLua::Varko_New_Lua::TopGemLevel; }
    bool IsEmpowered() const { return IsSuper && GemLevel() > 0; }
    bool UsingDPad = false; ///< it has moved the selection, and not yet returned to the centre
    float MachTimer = 0;    ///< when the blue gem's burst started

    // The yellow gem
    void ReadYellowGem(const GameInput& input);
    bool AbsorbHit() override;
    void OnDying() override;
    void PayForHit(float cost);

    // The green and white gems
    void ReadGreenGem(const GameInput& input);
    void ReadWhiteGem(const GameInput& input);
    bool CanChargeHomingSmash() const;
    void Whirl();
    std::size_t TornadoLevel = 0;
    float TornadoTimer = 0;
    float NextTornadoHit = 0;

    // The sky gem
    void ReadSkyGem(const GameInput& input);
    void TakeSkyGemInHand();
    void StandToThrow();
    void HoldSkyGem(bool isGrounded);
    void ThrowSkyGem(bool isGrounded);
    void FlyToGem();
    void FallAfterPull();
    Vector3 PullVelocity() const;
    PressLatch ThrowButton;
    bool CanGunDrive = false; ///< a throw from the air is allowed
    float GunDriveTimer = 0;  ///< when the present phase started
    float ThrowPower = 0;     ///< an impulse
    Vector3 DrivePosition;
    Vector3 DriveStartDirection;
    Quaternion DriveMeshLaunchRot;
    float DriveMoveTimer = 0; ///< seconds of pull
    float DriveMoveSpeed = 0;
    float DriveStartTime = 0;
    bool MoveEnded = false; ///< the character has begun to fall

    // The rainbow gem
    void ReadRainbowGem(const GameInput& input);
    void BecomeSuper();
    void StateRainbowEnd() { UsingRainbowGem = false; }
    RingToll Upkeep;
    float TransformTimer = 0;
    bool HasTransformed = false;
    float LATimer = 0;
    bool HasDashed = false;
};

} // namespace game
