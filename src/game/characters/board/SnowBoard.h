#pragma once

#include "game/characters/CharacterBase.h"
#include "game/characters/board/SnowBoardTuning.h"

namespace game {

class SnowBoardEffects;

/// The lead character on a board. Nothing but the slope and a dash drives it; the stick bends its heading, and its
/// edges turn the motion after it. Each group below names its file.
class SnowBoard final : public CharacterBase {
public:
    ENGINE_NESTED_ENUM(Type, Metal, Snow)

    // ---- Set by the template

    Ref<game::SnowBoardEffects> SnowBoardEffects;
    Ref<SceneObject> BoardPoint;
    Asset<Template> MetalBoardObj, SnowBoardObj;
    List<Asset<AudioClip>> WindSounds; ///< for ramp launches

    // Loops, whose volumes are faded.
    List<Ref<AudioSource>> MetalSources; ///< straight, carving, crouching
    List<Ref<AudioSource>> SnowSources;  ///< straight, carving
    Ref<AudioSource> AirSource;

    // ---- Life cycle, the board, buttons and sounds: SnowBoard.cpp

    Type BoardType = Type::Metal;
    Ref<SceneObject> Board; ///< none once it is dropped
    Vector3 Speed;          ///< the board's own velocity, written to the body each step

    /// Attaches the stage's kind of board, or lets it fly off. Doing either twice changes nothing.
    void ManageBoard(bool addBoard);

    void StartPlayer(bool talkStart) override;
    void SetUIGauge() override;
    void UpdateAnimations() override;
    bool IsOnBoard() const override { return static_cast<bool>(Board); }
    int AttackLevel() const override { return PlayerState == "Jump" ? 0 : -1; }
    bool IsInvulnerable(int hurtType) const override;

    void OnCreated() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<SnowBoard>& table);

    // ---- On the slope: SnowBoardGround.cpp

    bool Dash = false;

    void StateGroundStart() override;
    void StateGround() override;
    void StateGroundEnd();
    void StateHurtStart() override;
    void StateHurt() override;
    void StateHurtBoardStart();
    void StateHurtBoard();

    // ---- Jumps and ramps: SnowBoardAir.cpp

    float JumpStrenght = 0; ///< the upward speed charged by crouching
    bool IsOnRamp = false;

    /// Makes the next jump a launch, which holds `velocity` for `time` seconds. After that each step eases the
    /// horizontal speed toward `rate` times itself, or after a full charge `fullChargeRate` times.
    void OnRampEnter(Vector3 velocity, float time, float rate, float fullChargeRate);

    void StateJumpStart();
    void StateJump();
    void StateRampJumpStart();
    void StateRampJump();

private:
    /// How the board runs.
    struct Stance {
        float BoardFriction_Forward; ///< the share of the forward speed lost per step
        float BoardDecel;            ///< the turn rate, per second
    };
    static constexpr Stance Upright{0.0004f, 5}, Crouched{0.0002f, 3};

    // Life cycle, the board, buttons and sounds
    bool HasState(Name stateName) const override;
    StateStep AirState() override { return STATE(*this, StateJump); }
    StateStep FlinchState() override { return STATE(*this, StateHurtBoard); }
    void OnDying() override { ManageBoard(false); }
    float SwayAngle() const override;
    void UseSnowBoard() { BoardType = Type::Snow; }
    void AttachBoard();
    void DropBoard();
    void SnapToGround();
    void ReadInput(const GameInput& input);
    void UpdateSound() const;
    void UpdateRideLoop(AudioSource& loop, bool isHeard, float loudest) const;

    // On the slope
    void TakeVelocity(float share);
    void UpdateDash();
    void LieOnSlope();
    void Carve();
    Vector3 GroundAcc() const;
    void Glide();
    void CheckForWall();
    void Coast();
    Stance Riding = Upright;
    Vector3 GroundForward, GroundRight;
    float BoardSpeed_Forward = 0;
    bool EndDash = false; ///< the running dash has given its push
    float DashTime = 0;
    float HurtTime = 0;

    // Jumps and ramps
    void Jump(bool offRail);
    bool IsFullyCharged() const;
    Vector3 SafeDirection() const;
    void SteerInAir();
    void TouchDown();
    Vector3 Direction;      ///< the heading in the air
    float JumpMaxSpeed = 0; ///< along each horizontal axis
    Vector3 RampVelocity;
    float RampTime = 0;
    float RampRate = 0;
    float RampBPower_Rate = 0;
    float RampJumpTime = 0;
};

} // namespace game
