#pragma once

#include "game/player/PlayerBase.h"

namespace engine {
class Renderer;
}

namespace game {

class GameInput;
class UpgradeModels;
struct BoundTuning;

/// What every controller has, however it moves: a named state, a body that leans and blinks, the cost of a hit, and
/// the words in which states are written. It enters no state by itself. Each group below names its file.
///
/// Changing state does not end the running step or button test: what follows still runs, and the last change stands.
class CharacterBase : public PlayerBase {
public:
    // ---- Set by the template

    List<Ref<Renderer>> PlayerRenderers; ///< blink after a hit
    Ref<UpgradeModels> Upgrades;         ///< optional
    Ref<SceneObject> BodyTransform;      ///< the joint that leans into turns; animations must leave it alone
    Asset<AudioClip> JumpSound;
    Asset<AudioClip> BoundStart; ///< for those who have the bound attack

    Name PlayerState = "Ground";
    Vector3 AirMotionVelocity; ///< built up by the airborne states, and written to the body each step
    bool ReleasedKey = false;  ///< the jump button was let go since take-off

    // ---- State names: CharacterBase.cpp

    void StartPlayer(bool talkStart) override;
    Name GetState() const final { return PlayerState; }
    void SetState(Name stateName) final;
    void SetMachineState(Name stateName) override;
    void JumpOff() final { Enter(JumpState()); }
    static void Register(ClassTable<CharacterBase>& table);

    // The states that others hand control back to.
    virtual void StateGroundStart() = 0;
    virtual void StateGround() = 0;
    virtual void StateHurtStart() = 0;
    virtual void StateHurt() = 0;
    void StateJumpEnd() { MaxRayLenght = NormalRayLength; }

    // ---- Hurt and death: CharacterDamage.cpp

    bool IsInvulnerable(int hurtType) const override;
    void OnHurtEnter(int hurtType) override;
    void OnDeathEnter(int deathType) override;

    // ---- The bound attack, as its effects see it: BoundAttack.cpp

    enum class BoundPhase { Diving, Bouncing };

    BoundPhase BoundState = BoundPhase::Diving; ///< meaningful only in a bound attack

    bool IsDiving() const;
    bool IsCurledInBound() const;

protected:
    using StateStep = game::StateMachine::PlayerState;

    // ---- Hooks

    virtual bool HasState(Name stateName) const;

    /// The state in which the character falls.
    virtual StateStep AirState() = 0;

    /// The state that a jump starts, in which a set piece lets go of its rider. Falling, for one who cannot jump.
    virtual StateStep JumpState() { return AirState(); }

    /// Puts a fresh character into its first state, unless it starts by talking.
    virtual void StartMoving();

    /// Takes a hit in place of the rings, and says whether it did.
    virtual bool AbsorbHit() { return false; }

    /// The state in which a hit on walkable ground is taken.
    virtual StateStep FlinchState() { return STATE(*this, StateHurt); }

    /// After the character is marked dead, and before its death state starts.
    virtual void OnDying() {}

    /// The roll that the body eases toward, in degrees.
    virtual float SwayAngle() const = 0;

    /// Hides every renderer, upgrades included.
    virtual bool IsBodyHidden() const { return false; }

    /// Whether a hit makes the body blink.
    virtual bool CanBlink() const { return true; }

    /// Whether this entry of `PlayerRenderers` belongs to the present look.
    virtual bool IsRendererDue(int /*index*/) const { return true; }

    // ---- For states and button maps: CharacterBase.cpp

    /// The voice groups of the moves that several characters have.
    static constexpr int DashVoice = 5, KickVoice = 6, SlideVoice = 7;

    void Enter(StateStep state) { StateMachine->ChangeState(state); }

    /// Runs the state's start without sending the messages of a change.
    void BeginIn(StateStep state);
    bool AcceptsInput() const;

    /// One of the group's clips, or by chance none.
    void Shout(int voiceGroup) const;
    void CryOut() const;

    /// Fades the loop in while the character flies between the points of a chain jump.
    void UpdateFlightLoop(AudioSource& loop) const;
    virtual bool IsFlightLoopAudible() const;

    /// The push of a body blow: the motion, and a little more.
    Vector3 RammingForce() const;

    /// Turns upright to the horizontal part of `direction`, and says whether it has one.
    bool Face(Vector3 direction);

    /// Moves at `CurSpeed`, along `heading` as it lies on the ground.
    void MoveAlongGround(Vector3 heading);
    void MoveAlongGround() { MoveAlongGround(Forward()); }

    // ---- For airborne states: CharacterFlight.cpp

    static constexpr float BounceSpeed = 12; ///< upward, off an enemy

    float JumpTime = 0; ///< of the take-off, or of the last bounce

    /// Points the horizontal part of `AirMotionVelocity` along the heading, unless the body is at rest.
    void CarryForward();
    void ApplyGravity() { AirMotionVelocity.y -= AirGravity * StepLength; }

    /// Flies upright at `AirMotionVelocity`, sliding down whatever slope is in the way.
    void Fly();
    void Land();
    void LandOnWalkableGround();

    /// Launches, curls up after `curlTime` seconds, and opens out on the way down.
    void AnimateSpin(float curlTime);
    void HoldJump(float liftTime, float lift);

    /// Hits the enemies that the body touches. When there are any, the jump counts as starting anew.
    bool StompEnemies();
    bool BounceOffEnemy();

    /// Keeps the ground underfoot from ending a jump that has only just begun.
    void UpdateJumpProbe();

    // ---- For those who have the bound attack: BoundAttack.cpp

    float BoundHeight = 0; ///< the rising speed of this bounce
    float BoundTime = 0;   ///< of the last bounce

    void StartBoundAttack();
    void StartDive();
    void StepBoundAttack(const BoundTuning& bound);

    /// The dive has struck the ground. Sets `BoundHeight`.
    virtual void OnBounce() {}

    // ---- Lean, blink and capsule: CharacterBody.cpp

    static constexpr float NormalSwayRate = 10; ///< per second

    void UpdateMesh(float swayRate = NormalSwayRate);
    void UpdateCollider(bool isCrouched);

    /// The roll of a lean of up to `degrees` toward a direction, reached at walking speed.
    float LeanToward(Vector3 direction, float degrees) const;

    // ---- For damage rules: CharacterDamage.cpp

    void Flinch();
    void StartImmunity();

    /// With `isSuperSpeed` they fly on ahead of the character.
    void DropRings(bool isSuperSpeed);

private:
    void Dive(const BoundTuning& bound);
    void RideBounce(const BoundTuning& bound);
    void UpdateRenderers();

    float BodyDirDot = 0; ///< the body's roll, in degrees
    float BlinkTimer = 0; ///< phase, 0 to 1
    int BlinkFrame = -1;  ///< in which the phase last moved on
};

} // namespace game
