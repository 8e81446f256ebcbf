/*
 * Drives Veska's bomb moves on top of the shared character states: a plain throw, an airborne
 * scatter, an aimed snipe, a crackermine dropped in mid-air and a heart bomb set on a wall. Input
 * picks the state, and that state's timers then carry the move from holding to throwing to
 * recovery. Most bombs pass through ThrowItem while in the hand, and all of them become live in
 * Arm, which must come after the bomb has left it. The End methods clear up when a move is cut
 * short.
 */
#include "game/characters/rival/veska/Veska.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/rival/veska/Bomb.h"
#include "game/characters/rival/veska/VeskaEffects.h"
#include "game/characters/rival/veska/VeskaTuning.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Veska_Lua;

namespace {

// The state names here are the ones that the state methods write into PlayerState, so a rename has
// to reach both.
const CharacterTraits VeskaTraits{
    .c_player_name = "veska",
    .c_player_name_short = "vs",
    .Tuning = Movement,
    .States = {"Glide", "Climb", "ClimbUp", "Bomb", "BombScatter", "BombSnipe"},
    .Snapped = {"Bomb", "BombSnipe"},
    .OwnSpeed = {"Glide"},
    .Swaying = {"Glide"},
    .WeakAttacks = {"Jump"},
    .Glide = &Glide,
    .IdleCount = 2,
};

// Seconds.
constexpr float LongPress = 0.25f;
// A whole throw takes about 0.7 seconds on the ground (0.425 + 0.275) and 0.825 in the air (0.5 +
// 0.325).
constexpr float GroundHold = 0.425f, AirHold = 0.5f;      ///< before a thrown bomb leaves the hand
constexpr float GroundRecover = 0.275f, AirRecover = 0.325f; ///< after it has
constexpr float ScatterCharge = 0.25f;
constexpr float ScatterSpacing = 0.1f;
constexpr float ScatterLength = 0.75f;
constexpr int ScatterBombs = 5;
constexpr float SnipeAim = 0.5f;
constexpr float SnipeRearm = 0.235f;
constexpr float SnipeRecover = 0.325f;
constexpr float CrackermineSpacing = 0.3f;
constexpr float HeartTakeFrom = 0.15f, HeartTakeUntil = 0.2f;
constexpr float HeartPlace = 0.625f;
constexpr float HeartDone = 1;

// Shares of a full throw.
constexpr float PlainThrow = 0.25f;
constexpr float AimedThrow = 0.5f;

// Units, from the hand or the body.
constexpr float Grip = 0.17f, HeartGrip = 0.15f;

// Voice groups.
constexpr int ThrowVoice = 5, ScatterVoice = 6, HeartVoice = 7, ChargeVoice = 8;

} // namespace

ENGINE_REGISTER(Veska);

void Veska::Register(ClassTable<Veska>& table) {
    table.Base<Character>();
    table.Field("VeskaEffects", &Veska::VeskaEffects);
    table.Field("HandPoint", &Veska::HandPoint);
    table.Field("BombItem", &Veska::BombItem);
    table.Field("HeartBombItem", &Veska::HeartBombItem);
    table.Field("CrackermineBombItem", &Veska::CrackermineBombItem);
    table.Field("BatBombSound", &Veska::BatBombSound);
    table.Field("BombThrowSound", &Veska::BombThrowSound);
    table.Field("HeartBombSetSound", &Veska::HeartBombSetSound);
    table.Field("BombScatterSound", &Veska::BombScatterSound);
    table.Field("BombScatterSources", &Veska::BombScatterSources);
    table.ReadOnly("BombState", &Veska::BombState);
    table.ReadOnly("ScatterState", &Veska::ScatterState);
    table.ReadOnly("BombCount", &Veska::BombCount);
    table.ReadOnly("BombSnipeState", &Veska::BombSnipeState);
    table.ReadOnly("SetBomb", &Veska::SetBomb);
    table.ReadOnly("ThrowItem", [](const Veska& self) { return self.ThrowItem.Item; });
    table.Method("StateAirEnd", &Veska::StateAirEnd);
    table.Method("StateBombStart", &Veska::StateBombStart);
    table.Method("StateBombEnd", &Veska::StateBombEnd);
    table.Method("StateBombScatterStart", &Veska::StateBombScatterStart);
    table.Method("StateBombScatterEnd", &Veska::StateBombScatterEnd);
    table.Method("StateBombSnipeStart", &Veska::StateBombSnipeStart);
    table.Method("StateBombSnipeEnd", &Veska::StateBombSnipeEnd);
}

Veska::Veska() : Character(VeskaTraits) { PlayerPrefab = Prefab::veska; }

void Veska::OnCreated() {
    Character::OnCreated();
    PlayerManager->veska = *this;
}

// Veska's moves spend no energy here, so the HUD's gauge is closed.
void Veska::SetUIGauge() { HUD->CloseGauge(); }

void Veska::StateAirEnd() { Animator->SetTrigger("Additive Idle"); }

// HomingTarget is refreshed in the two states that can drop a crackermine, which uses it. The
// thrown bombs search for themselves at the moment they are released.
void Veska::UpdateTarget() {
    if (PlayerState.IsAnyOf("Jump", "Glide")) HomingTarget = FindHomingTarget(true);
}

// ---- Button map: each test sees the state that the tests before it have left.

void Veska::ReadInput(const GameInput& input) {
    // The latch is read before any state test, so it sees the button's hold and release whatever
    // Veska is doing.
    const PressLatch::Press press = BombButton.Read(input.BButton.Holding, input.BButton.Released);
    if (PlayerState == "Ground" && input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
    ReadBombInput(input, press);
    if (PlayerState.IsAnyOf("Jump", "Glide") && input.YButton.Pressed) DropCrackermine();
    // Once she is out of the jump or glide, the first crackermine of the next one need not wait
    // for the spacing.
    if (!PlayerState.IsAnyOf("Jump", "Glide")) CanCrackermine = true;
    ReadClimbInput(input);
}

void Veska::ReadBombInput(const GameInput& input, PressLatch::Press press) {
    const bool isLong = press == PressLatch::Press::Long;
    if (PlayerState == "Ground" && !IsSinking) {
        if (input.XButton.Pressed && ShouldAlignOrFall(false)) Enter(STATE(*this, StateBomb));
        // The state is tested again because the X press just above may already have begun a throw,
        // which then wins over the long press.
        if (isLong && !IsOnWall && PlayerState == "Ground") {
            Enter(STATE(*this, StateBombSnipe));
            FirstPersonAim::Begin(*this);
        }
        // Input that began on the ground ends here, so a state entered above is not also tested as
        // an airborne one in this frame.
        return;
    }
    const bool isAirborne = PlayerState.IsAnyOf("Jump", "Air") || (PlayerState == "WideSpring" && !LockControls);
    if (isAirborne) {
        // From a jump, the glide is read only once ReleasedKey is set; from a fall or a wide
        // spring it is read at once. The two tests below look at the state again, so a glide begun
        // here shuts out both the throw and the scatter.
        if (PlayerState != "Jump" || ReleasedKey) ReadGlideInput(input);
        if (input.XButton.Pressed && PlayerState != "Glide") Enter(STATE(*this, StateBomb));
        if (isLong && PlayerState.IsAnyOf("Jump", "Air", "WideSpring")) Enter(STATE(*this, StateBombScatter));
    }
    // Holding B chains snipes: from 0.235 seconds after a shot, and before the recovery ends at
    // 0.325, the next charge can begin. The start method is called directly, not through Enter, so
    // StateBombSnipeEnd does not run and the first-person aim stays open.
    if (PlayerState == "BombSnipe" && BombSnipeState == 1 && Since(BombSnipeTimer) > SnipeRearm &&
        input.BButton.Holding) {
        StateBombSnipeStart();
    }
    if (IsClimbUpReady()) {
        if (input.AButton.Pressed) Enter(STATE(*this, StateGlide));
        else if (input.XButton.Pressed) Enter(STATE(*this, StateBomb));
    }
}

void Veska::ReadClimbInput(const GameInput& input) {
    // While a heart bomb is being set, no climbing input is read here, not even a wall jump.
    if (PlayerState != "Climb" || SetBomb) return;
    if (input.XButton.Pressed) {
        SetBomb = true;
        SetBombTimer = Now();
        Shout(HeartVoice);
        return;
    }
    ReadWallJumpInput(input);
}

// ---- Throwing

void Veska::Arm(Ref<SceneObject> bomb, Ref<SceneObject> target) const {
    // The owner and target are filled in before the component is enabled, so the bomb has both by
    // its first live frame. An empty bomb, or one without a Bomb component, is left alone.
    if (!bomb) return;
    IgnoreCollisions(Object(), *bomb);
    const auto component = bomb->GetComponent<game::Bomb>();
    if (!component) return;
    component->Player = Object();
    component->ClosestTarget = target;
    component->SetEnabled(true);
}

void Veska::Throw(Vector3 forward, float share, Ref<SceneObject> target) {
    // The throw happens first, and the object it returns is then armed. The share scales
    // c_throw_bomb, so a plain throw uses a quarter of it and an aimed one half.
    Arm(ThrowItem.Throw(forward, forward * (share * c_throw_bomb)), target);
}

void Veska::HoldStill() {
    CurSpeed = 0;
    SetVelocity(Vector3::Zero);
    PoseMesh();
}

void Veska::StateBombStart() {
    PlayerState = "Bomb";
    BombTimer = Now();
    BombState = 0;
    ThrowItem.Take(BombItem, *HandPoint, Grip, Rotation());
    // The bomb sits in the hand close to her body, so their collisions are ignored from now, not
    // just from the throw.
    if (ThrowItem.Item) IgnoreCollisions(Object(), *ThrowItem.Item);
    PlaySound(BombThrowSound);
    Shout(ThrowVoice);
}

void Veska::StateBomb() {
    PlayerState = "Bomb";
    // Ground contact is read every frame, so landing or falling in mid-throw changes the animation
    // and the timings. If she lands 0.45 seconds into an air throw, the ground's hold of 0.425 is
    // already over and the bomb leaves at once.
    const bool isGrounded = IsGrounded();
    PlayAnimation(isGrounded ? "Bomb Throw" : "Jump Bomb Throw", "On Bomb Throw");
    LockControls = BombState == 1;
    if (isGrounded) AlignToGround();
    else TurnUpright();
    HoldStill();

    if (BombState == 0) {
        // Until the hold runs out, the bomb is put back in the hand each frame to follow the
        // animation.
        if (Since(BombTimer) < (isGrounded ? GroundHold : AirHold)) {
            ThrowItem.Keep(*HandPoint, Grip, Rotation());
            return;
        }
        Throw(Forward(), PlainThrow, FindHomingTarget(true));
        BombTimer = Now();
        BombState = 1;
    } else if (Since(BombTimer) > (isGrounded ? GroundRecover : AirRecover)) {
        Enter(isGrounded ? STATE(*this, StateGround) : STATE(*this, StateAir));
    }
}

// Covers a throw cut short while the bomb is still in the hand.
void Veska::StateBombEnd() { ThrowItem.Drop(); }

void Veska::StateBombScatterStart() {
    PlayerState = "BombScatter";
    PlayAnimation("Scatter Charge", "On Bomb Scatter");
    ScatterTimer = Now();
    ScatterState = 0;
    BombCount = 0;
    if (BombScatterSources.WindUp) BombScatterSources.Start();
    PlayerVoice->PlayRandom(ChargeVoice, false, false);
}

void Veska::StateBombScatter() {
    PlayerState = "BombScatter";
    TurnUpright();
    HoldStill();
    if (ScatterState == 0) {
        if (BombScatterSources.WindUp) BombScatterSources.Sustain();
        // The charge lasts at least 0.25 seconds and then for as long as B is held.
        if (Since(ScatterTimer) <= ScatterCharge || Controls().BButton.Holding) return;
        PlayAnimation("Scatter Throw", "On Bomb Scatter");
        if (BombScatterSources.WindUp) BombScatterSources.Stop();
        PlaySound(BombScatterSound);
        Shout(ScatterVoice);
        // Both timers start at the release, so the first bomb comes 0.1 seconds later, not with
        // the animation's first frame. Five bombs take a little over 0.5 seconds, which leaves the
        // rest of the 0.75 as recovery.
        ScatterTimer = ThrowCooldown = Now();
        ScatterState = 1;
        return;
    }
    // At most one bomb leaves per frame, so a slow frame delays the later ones instead of bunching
    // them.
    if (BombCount < ScatterBombs && Since(ThrowCooldown) > ScatterSpacing) {
        ++BombCount;
        ThrowCooldown = Now();
        // Each bomb gets a holder of its own, leaving ThrowItem out of the scatter. The target is
        // searched for again with every bomb, so the five can go to different enemies.
        HeldItem bomb;
        bomb.Item = Instantiate(BombItem, Position() + Forward() * 0.25f + Up() * 0.45f, Rotation());
        if (bomb.Item) IgnoreCollisions(Object(), *bomb.Item);
        Arm(bomb.Throw(Forward(), Forward() * (PlainThrow * c_throw_bomb)), FindHomingTarget(true));
    }
    if (Since(ScatterTimer) > ScatterLength) Enter(STATE(*this, StateAir));
}

// Leaving during the charge skips the stop in StateBombScatter, so the charging sound is ended
// here as well.
void Veska::StateBombScatterEnd() {
    if (BombScatterSources.WindUp) BombScatterSources.Stop();
}

// This does not open the first-person aim; ReadBombInput does that after the first entry. A
// chained shot can therefore run this again without opening it twice.
void Veska::StateBombSnipeStart() {
    PlayerState = "BombSnipe";
    PlayAnimation("Snipe Charge", "On Snipe Charge");
    HUD->UseCrosshair(false);
    BombSnipeTimer = Now();
    BombSnipeState = 0;
    if (BombScatterSources.WindUp) BombScatterSources.Start();
    PlaySound(BatBombSound);
    ThrowItem.Take(BombItem, *HandPoint, Grip, Rotation());
}

void Veska::StateBombSnipe() {
    PlayerState = "BombSnipe";
    LockControls = true;
    AlignToGround();
    HoldStill();
    if (BombSnipeState == 1) {
        if (Since(BombSnipeTimer) > SnipeRecover) Enter(STATE(*this, StateGround));
        return;
    }
    if (BombScatterSources.WindUp) BombScatterSources.Sustain();
    FirstPersonAim::TurnToView(*this, c_rotation_speed);
    // As with the scatter, there is a shortest time, here 0.5 seconds, and after it the release of
    // B fires the shot.
    if (Since(BombSnipeTimer) < SnipeAim || Controls().BButton.Holding) {
        ThrowItem.Keep(*HandPoint, Grip, Rotation());
        return;
    }
    PlayAnimation("Snipe Throw", "On Snipe Throw");
    HUD->UseCrosshair(true);
    PlaySound(BombThrowSound);
    Shout(ThrowVoice);
    if (BombScatterSources.WindUp) BombScatterSources.Stop();
    // The bomb follows the camera's view, which may point up or down while the body stays aligned
    // to the ground. It is given no target, so it does not home. Without a camera it goes straight
    // ahead.
    const Vector3 aim = Camera ? Camera->Forward() : Forward();
    Throw(aim, AimedThrow, nullptr);
    BombSnipeTimer = Now();
    BombSnipeState = 1;
}

// A snipe may end before its shot, so the held bomb and the charging sound are dealt with here
// too, and the first-person aim is closed.
void Veska::StateBombSnipeEnd() {
    ThrowItem.Drop();
    if (BombScatterSources.WindUp) BombScatterSources.Stop();
    FirstPersonAim::End(*this);
}

void Veska::DropCrackermine() {
    // The first drop of a jump or glide is free; each later one must come more than 0.3 seconds
    // after the last.
    if (!CanCrackermine && Since(CrackermineTime) <= CrackermineSpacing) return;
    CanCrackermine = false;
    Animator->SetTrigger("On Crackermine");
    PlaySound(BombThrowSound);
    Shout(ThrowVoice);
    CrackermineTime = Now();
    const Vector3 place = Position() + Up() * 0.5f + Forward() * 0.25f + Right() * 0.15f;
    const Ref<SceneObject> mine = Instantiate(CrackermineBombItem, place, LookRotation(Forward()));
    if (!mine) return;
    // The mine never passes through ThrowItem, so its body is freed here before the push, since a
    // kinematic body would not respond to a force. As an impulse, the push gives a heavier mine
    // less speed.
    if (const auto body = mine->GetComponent<RigidBody>()) {
        body->SetKinematic(false);
        body->AddForce(Forward() * (AimedThrow * c_throw_bomb), ForceMode::Impulse);
    }
    Arm(mine, HomingTarget);
}

void Veska::OnGlideBegun() {
    if (VeskaEffects) VeskaEffects->CreateGlideFX();
}

void Veska::OnGlideReleased() {
    Animator->SetTrigger("On Glide End");
    Enter(STATE(*this, StateAir));
}

// ---- The heart bomb, set while on the wall

void Veska::StateClimbStart() {
    Character::StateClimbStart();
    // Cleared on entering and on leaving the wall, so a half-finished setting cannot resume on the
    // next climb.
    SetBomb = false;
}

void Veska::StateClimbEnd() {
    Character::StateClimbEnd();
    SetBomb = false;
    ThrowItem.Drop();
}

bool Veska::StepOnWall() {
    // The heart bomb runs on one clock from the X press: taken in hand between 0.15 and 0.2
    // seconds, placed after 0.625, and over after 1. The result stays true until then, marking the
    // steps in which the setting has hold of her.
    if (!SetBomb) return false;
    const float elapsed = Since(SetBombTimer);
    // The test for an empty hand keeps the frames of this short window from taking a second bomb.
    if (elapsed > HeartTakeFrom && elapsed < HeartTakeUntil && !ThrowItem.IsHeld()) {
        PlaySound(BatBombSound);
        ThrowItem.Take(HeartBombItem, *HandPoint, HeartGrip, HandPoint->Rotation(), Euler(0, 0, 95));
    }
    if (elapsed > HeartPlace && ThrowItem.IsHeld()) {
        PlaySound(HeartBombSetSound);
        // Release empties the hand, so the placing runs once although its time test stays true.
        // The bomb is turned half round from her own facing, and gets no target because heart
        // bombs stay where they are put.
        const Ref<SceneObject> bomb = ThrowItem.Release();
        bomb->SetPose(Position() + Up() * 0.565f + Forward() * 0.25f + Right() * 0.1f, Rotation() * Euler(0, 180, 0));
        Arm(bomb, nullptr);
    }
    if (elapsed > HeartDone) SetBomb = false;
    // The climbing sound is silenced while she sets the bomb.
    if (ClimbSource && SetBomb) ClimbSource->Stop();
    return SetBomb;
}

} // namespace game
