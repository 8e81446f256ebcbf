/*
 * Runs the ground combo of two punches and a finisher, and the uppercut that can take the
 * finisher's place. StartCombo clears the count and enters StatePunch; StatePunchStart then counts
 * the blow, and ReadComboInput enters the same state again for the next. PunchCount and
 * FinisherType say which blow is running, PunchTimer how far it has come. QueuedPress and
 * PunchInput keep an early press until the next blow may start. The exits to other states here set
 * PunchCount to 0 before they call Enter.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/companion/brakkus/Brakkus.h"
#include "game/characters/companion/brakkus/BrakkusEffects.h"
#include "game/characters/companion/brakkus/BrakkusTuning.h"
#include "game/core/input/GameInput.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {

using namespace XJVLua::Brakkus_Lua;

namespace {

constexpr int Finisher = 3; ///< the blow that ends the combo
constexpr int Uppercut = 2; ///< its "Finisher ID" for the animator

// Seconds into a blow.
constexpr float FirstQueueFrom = 0.1f, SecondQueueFrom = 0.175f; ///< earlier presses are dropped
// A press between the queue time and the chain time is held, and later ones act at once until the
// blow ends. For the first blow that means held from 0.1 to 0.2 seconds, and direct from there to
// 0.35.
constexpr float FirstChainFrom = 0.2f, SecondChainFrom = 0.375f;
constexpr float FirstLength = 0.35f, SecondLength = 0.5f, LungeLength = 0.65f, PoundLength = 1;
constexpr float LungeStrikes = 0.25f, LungeSlows = 0.5f;
constexpr float PoundSpreads = 0.6f;
constexpr float UppercutRise = 0.3f, UppercutLength = 0.55f;

// Units per second, and per second squared.
constexpr float PunchSlowing = 27.5f;
constexpr float LungeStepBack = -2;
constexpr float LungeDash = 2 * c_run_speed_max;
constexpr float LungeEasing = 25, PoundEasing = 2; ///< per second
constexpr float UppercutSpeed = 7.5f;
constexpr float BlowPush = 5;

// Units.
constexpr float HitHeight = 0.25f;          ///< of a blow's centre above the body
constexpr float FirstRadius = 0.9f, SecondRadius = 1.3f;
constexpr float FinisherRadius = 1.5f;
constexpr float PoundRadius = 5;
constexpr float PoundDepth = 0.25f, PoundReach = 0.15f; ///< of the wide sphere, below and ahead of the body

constexpr int FirstPunchVoice = 5; ///< then 6 and 7 for the next blows
constexpr int UppercutVoice = 7;

} // namespace

void Brakkus::StartCombo() {
    // A combo that a hit or a stage object broke off leaves its count behind; a combo starts from the first blow.
    PunchCount = 0;
    FinisherType = 0;
    Enter(STATE(*this, StatePunch));
}

// Writes PunchInput even when the button is up. The caller's chain of || stops at the first
// pressed button and so leaves that one in PunchInput; with X and B down together, X counts. If
// none is pressed Y remains, which does no harm, as a press is still required.
bool Brakkus::OnButtonPressed(const GameInput& input, ComboButton button) {
    PunchInput = button;
    switch (button) {
    case ComboButton::X: return input.XButton.Pressed;
    case ComboButton::B: return input.BButton.Pressed;
    case ComboButton::Y: return input.YButton.Pressed;
    }
    return false;
}

void Brakkus::ReadComboInput(const GameInput& input) {
    const float elapsed = Since(PunchTimer);
    if (!QueuedPress) {
        // Only a press is remembered: a window that merely opens must not pass for one.
        if (PunchCount <= 1) {
            if (OnButtonPressed(input, ComboButton::X)) QueuedPress = elapsed > FirstQueueFrom;
        } else if (OnButtonPressed(input, ComboButton::X) || OnButtonPressed(input, ComboButton::B) ||
                   OnButtonPressed(input, ComboButton::Y)) {
            QueuedPress = elapsed > SecondQueueFrom;
        }
    }
    // Once QueuedPress is set, PunchInput is no longer overwritten. B pressed 0.2 seconds into the
    // second blow is thus remembered, and starts the lunge in the first step after 0.375.
    const auto asks = [&](ComboButton button, const GameInput::Button& state) {
        return PunchInput == button && (state.Pressed || QueuedPress);
    };
    if (ShouldAlignOrFall(false)) {
        if (PunchCount <= 1 && elapsed > FirstChainFrom) {
            if (asks(ComboButton::X, input.XButton)) Enter(STATE(*this, StatePunch));
        } else if (PunchCount == 2 && elapsed > SecondChainFrom) {
            if (asks(ComboButton::X, input.XButton)) {
                FinisherType = 0;
                Enter(STATE(*this, StatePunch));
            } else if (asks(ComboButton::B, input.BButton)) {
                FinisherType = 1;
                Enter(STATE(*this, StatePunch));
            } else if (asks(ComboButton::Y, input.YButton)) {
                PunchCount = 0;
                Enter(STATE(*this, StateUppercut));
            }
        }
    }
    // The first two blows can be cancelled by a jump, the finisher cannot. PlayerState is tested
    // because an uppercut begun just above has already put PunchCount back to 0, which would
    // otherwise pass.
    if (PunchCount <= 2 && PlayerState == "Punch" && input.AButton.Pressed) {
        PunchCount = 0;
        Enter(STATE(*this, StateJump));
    }
}

void Brakkus::StatePunchStart() {
    PlayerState = "Punch";
    // Sent before the count goes up, so the animator numbers the blows 0, 1 and 2 while PunchCount
    // runs from 1 to 3.
    Animator->SetInteger("Punch ID", PunchCount);
    Animator->SetInteger("Finisher ID", FinisherType);
    Animator->SetTrigger("On Punch");
    PunchTimer = Now();
    PunchCount = Min(PunchCount + 1, Finisher);

    const bool isLunge = PunchCount == Finisher && FinisherType != 0;
    // Without the stick a blow starts at half the running speed; the lunge starts from rest.
    PunchSpeed = (isLunge ? 0 : c_run_speed_max) * (TargetDirection != Vector3::Zero ? 1 : 0.5f);
    PunchDamage = true;
    QueuedPress = false;

    PlayAtShare(PunchSounds, PunchCount, 1);
    PlayerVoice->PlayRandom(FirstPunchVoice + PunchCount - 1, true, false);
    if (BrakkusEffects) BrakkusEffects->CreatePunchFX(PunchCount == 2 ? 0 : 1, PunchCount);
}

void Brakkus::StatePunch() {
    PlayerState = "Punch";
    const float elapsed = Since(PunchTimer);
    if (PunchCount < Finisher) StepPunch();
    else StepFinisher(elapsed);

    // Set after the strike, so the push of a blow is reckoned from the speed of the step before.
    CurSpeed = PunchSpeed;
    PoseMesh();
    AlignToGround();
    MoveAlongGround();

    const bool isGrounded = IsGrounded();
    if (isGrounded && elapsed > PunchLength()) {
        PunchCount = 0;
        Enter(STATE(*this, StateGround));
    }
    // Tested even if the blow has just ended, so that falling has the last word over standing.
    if (!isGrounded || ShouldAlignOrFall(true)) {
        PunchCount = 0;
        Enter(STATE(*this, StateAir));
    }
}

// Tries to hit in each step until something is struck, then clears PunchDamage, so one punch does
// not land twice.
void Brakkus::StepPunch() {
    LockControls = false;
    PunchSpeed = MoveTowards(PunchSpeed, 0, PunchSlowing * StepLength);
    if (!PunchDamage) return;
    const float radius = PunchCount == 1 ? FirstRadius : SecondRadius;
    const Vector3 push = Forward() * (CurSpeed + BlowPush);
    if (AttackSphere(Position() + Up() * HitHeight, radius, push, 1)) PunchDamage = false;
}

// The lunge steps back for 0.25 seconds, dashes until 0.5 and brakes until 0.65, striking from the
// dash onward. The pound strikes at the fist for 0.6 seconds, then stands still with the controls
// locked and strikes in a wide sphere until 1. Both repeat their strike in every step of those
// spans; PunchDamage does not limit them.
void Brakkus::StepFinisher(float elapsed) {
    const bool isLunge = FinisherType != 0;
    if (isLunge) {
        LockControls = false;
        if (elapsed < LungeStrikes) PunchSpeed = LungeStepBack;
        else if (elapsed < LungeSlows) PunchSpeed = LungeDash;
        else PunchSpeed = Lerp(PunchSpeed, 0, LungeEasing * StepLength);
        if (elapsed >= LungeStrikes) {
            AttackSphere(Position() + Up() * HitHeight, FinisherRadius, Forward() * (CurSpeed + BlowPush), 1);
        }
    } else {
        LockControls = elapsed >= PoundSpreads;
        if (elapsed < PoundSpreads) {
            PunchSpeed = Lerp(PunchSpeed, 0, PoundEasing * StepLength);
            const Vector3 fist = UppercutPoint ? UppercutPoint->Position() : Position() + Up() * HitHeight;
            AttackSphere_Dir(fist, FinisherRadius, BlowPush, 1);
        } else {
            PunchSpeed = 0;
            AttackSphere_Dir(Position() - Up() * PoundDepth + Forward() * PoundReach, PoundRadius, BlowPush, 1);
        }
    }
    // Here PunchDamage only makes sure that the effect appears once.
    if (PunchDamage && elapsed > (isLunge ? LungeStrikes : PoundSpreads)) {
        PunchDamage = false;
        if (BrakkusEffects) BrakkusEffects->CreateFinisherFX(FinisherType);
    }
}

float Brakkus::PunchLength() const {
    if (PunchCount <= 1) return FirstLength;
    if (PunchCount == 2) return SecondLength;
    return FinisherType != 0 ? LungeLength : PoundLength;
}

void Brakkus::StateUppercutStart() {
    PlayerState = "Uppercut";
    Animator->SetInteger("Punch ID", Uppercut);
    Animator->SetInteger("Finisher ID", Uppercut);
    Animator->SetTrigger("On Punch");
    UppercutTime = Now();
    PlayAtShare(PunchSounds, Finisher, 1);
    PlayerVoice->PlayRandom(UppercutVoice, true, false);
    if (BrakkusEffects) {
        BrakkusEffects->CreatePunchFX(1, Finisher);
        BrakkusEffects->CreateFinisherFX(Uppercut);
    }
    // Keeps the horizontal motion and replaces whatever vertical speed there was.
    AirMotionVelocity = Velocity().WithY(UppercutSpeed);
    SetVelocity(AirMotionVelocity);
}

void Brakkus::StateUppercut() {
    PlayerState = "Uppercut";
    LockControls = true;
    CurSpeed = 0;
    CarryForward();
    const float elapsed = Since(UppercutTime);
    // Gravity waits until the rise is over: 0.3 seconds at 7.5 makes about 2.25 units of height.
    if (elapsed <= UppercutRise) {
        const Vector3 fist = UppercutPoint ? UppercutPoint->Position() : Position() + Up() * HitHeight;
        AttackSphere_Dir(fist, FinisherRadius, BlowPush, 1);
    } else {
        ApplyGravity();
    }
    Fly();
    // He starts from the ground, so landing is not tested earlier; it would end the move at once.
    if (elapsed > UppercutLength) {
        if (IsOnWalkableGround()) Land();
        else Enter(STATE(*this, StateAir));
    }
}

void Brakkus::StateUppercutEnd() { Animator->SetTrigger("Additive Idle"); }

} // namespace game
