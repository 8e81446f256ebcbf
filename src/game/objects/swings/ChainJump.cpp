/*
 * Holds a player at a wall or post and, on a button press, flies them to a target. Entry finds the
 * surface and hands the player to `StateChainJump`, which goes through clinging, a short crouch
 * and the flight. `FrameTick` reads the buttons and sets off the jump or the drop. The flight runs
 * on `PlayerPosition`, `Distance` and the clocks, so `FindSurface` and `StateChainJumpStart` must
 * come before it. A point without a target takes in players who arrive in the "ChainJump" state
 * and sets them down, which ends a chain.
 */
#include "game/objects/swings/ChainJump.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerEvents.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {
namespace {

// Seconds.
constexpr float ClingTime = 1.15f;
constexpr float EndTime = 0.25f, FastEndTime = 0.5f;
constexpr float CrouchTime = 0.125f; ///< from the press to the flight

// Units.
constexpr float WallGap = 0.5f;
constexpr float SurfaceRayLength = 4;
constexpr float PostClingHeight = 0.35f;
constexpr float PostAimHeight = 0.1f; ///< from which the model is aimed at the target
constexpr float CurlDistance = 75;    ///< from the target, within which the character turns its feet forward

// Units per second.
constexpr float UsualSpeed = 60, FastSpeed = 85, PostSpeed = 12.5f;

constexpr float PitchRate = 5;                          ///< per second
constexpr int Crouching = 0, Curled = 1, Stretched = 2; ///< values of "ChainJumpAnimation"

constexpr float WhooshVolume = 1.5f;
constexpr float WhooshFadeRate = 1; ///< per second

bool IsFast(const PlayerBase& player) { return player.Is(PlayerBase::Prefab::varko_fast); }

} // namespace

ENGINE_REGISTER(ChainJump);

void ChainJump::Register(ClassTable<ChainJump>& table) {
    table.Base<Gimmick>();
    table.Priority(AfterPlayer);
    table.Field("TargetMode", &ChainJump::TargetMode);
    table.Field("LandPosition", &ChainJump::LandPosition);
    table.Field("LandTarget", &ChainJump::LandTarget);
    table.Field("JumpSplinter", &ChainJump::JumpSplinter);
    table.Field("ReleaseOnLand", &ChainJump::ReleaseOnLand);
    table.Field("JumpSound", &ChainJump::JumpSound);
    table.Field("Jump123Source", &ChainJump::Jump123Source);
    table.ReadOnly("PlayerPosition", &ChainJump::PlayerPosition);
    table.ReadOnly("StartTime", &ChainJump::StartTime);
    table.ReadOnly("LaunchTime", &ChainJump::LaunchTime);
    table.ReadOnly("JumpStartTime", &ChainJump::JumpStartTime);
    table.ReadOnly("Distance", &ChainJump::Distance);
    table.ReadOnly("Pitch", &ChainJump::Pitch);
    table.Method("StateChainJumpStart", &ChainJump::StateChainJumpStart);
}

// The templates aim at an object. A point that is given only a position aims at that.
void ChainJump::OnLoaded() {
    if (!LandTarget && LandPosition != Vector3::Zero) TargetMode = Mode::SetVector;
}

bool ChainJump::HasTarget() const {
    // A zero position stands for "none", so a target at the world's origin cannot be given as a
    // position. In object mode the answer can change during a ride, once the target is destroyed;
    // ask before calling `Target`, which dereferences it.
    return TargetMode == Mode::SetObject ? static_cast<bool>(LandTarget) : LandPosition != Vector3::Zero;
}

float ChainJump::JumpSpeed() const {
    // The slow speed belongs to posts that aim at an object; a post that aims at a position uses
    // the speeds of a wall.
    if (JumpSplinter && TargetMode == Mode::SetObject) return PostSpeed;
    return IsFast(Rider()) ? FastSpeed : UsualSpeed;
}

Vector3 ChainJump::Target() const { return TargetMode == Mode::SetObject ? LandTarget->Position() : LandPosition; }

Vector3 ChainJump::ClingPoint() const { return JumpSplinter ? PointOnPost(PostClingHeight) : PlayerPosition; }

Quaternion ChainJump::WallRotation() const {
    // The quarter turn tips the model over, so that its up axis lies along the point's forward
    // axis instead of upright.
    return LookRotation(Forward(), HasTarget() ? Vector3::Up : Up()) * Euler(90, 0, 0);
}

void ChainJump::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    if (!player || IsRiding()) return;
    const Name state = player->GetState();
    // Without a target the point would only interrupt a passing player, so it takes none but those
    // already in a chain.
    const bool catches = !state.IsAnyOf("Result", "Grinding") && (HasTarget() || state == "ChainJump");
    if (!ReleaseOnLand && !catches) return;
    FindSurface(*player);
    // The surface must be known by now, because the ride starts from `PlayerPosition`.
    if (!ReleaseOnLand) return TakeOver(*player, STATE(*this, StateChainJump));
    player->SetPosition(PlayerPosition);
    SetDown(*player);
}

void ChainJump::FindSurface(PlayerBase& player) {
    // This place stands if the ray below finds nothing.
    PlayerPosition = Position() + Vector3::Up * PlayerBase::StandingHeight;
    const LayerMask scenery = ~LayerMask{"Ignore Raycast", "Player", "PlayerPushColl"};
    RaycastHit hit;
    // Starting half a unit in front, the ray of 4 units reaches 3.5 units behind the point.
    const Vector3 origin = PlayerPosition + Forward() * WallGap;
    if (!Raycast(origin, -Forward(), hit, SurfaceRayLength, scenery, TriggerQuery::Ignore)) return;
    // A player who will jump on hangs half a unit off the surface; one who is to be set down is
    // put right on it.
    PlayerPosition = HasTarget() ? hit.Point + hit.Normal * WallGap : hit.Point;
    player.PlayerManager->PlayerEvents->CreateLandFXAndSoundCustomRot(hit.Point, WallRotation(), hit.Object()->Tag());
}

void ChainJump::SetDown(PlayerBase& player) const {
    player.Object().SetForward(-Up());
    player.SetMachineState("StateGround");
    // The fast character runs on at top speed, while others start from rest.
    player.CurSpeed = IsFast(player) ? player.TopSpeed : 0;
}

void ChainJump::FrameTick() {
    // This comes before the check for a rider, so that the whoosh goes on fading after the player
    // has left. From 1.5 it takes a second and a half.
    FadeVolume(*Jump123Source, 0, WhooshFadeRate);
    if (!IsRiding()) {
        // `Fly` frees the player from the post itself; this covers the other ways off, such as
        // `Drop`.
        if (PM) Rider().UnparentPlayer(Object());
        return;
    }
    // Buttons count only while the player clings to a point that has a target, so a jump under way
    // can be neither restarted nor dropped by hand.
    if (GameManager::IsPaused() || Rider().GetState() != "ChainJump" || IsJumping || !HasTarget()) return;
    const GameInput& input = Controls();
    if (input.AButton.Pressed && Since(StartTime) <= ClingTime) Jump();
    if (input.XButton.Pressed && !JumpSplinter) Drop();
}

void ChainJump::StateChainJumpStart() {
    PlayerBase& player = Rider();
    player.SetState("ChainJump");
    if (HasTarget() && !JumpSplinter) player.PlayAnimation("Chain Jump Wall Wait", "On Chain Jump Wall Wait");
    else player.PlayAnimation("Chain Jump Wait", "On Chain Jump Wait");
    if (JumpSplinter) player.ParentPlayer(Object());
    player.SetPosition(ClingPoint());
    player.GeneralMeshRotation = WallRotation();
    StartTime = Now();
    // Left over from an earlier jump, the flag would skip the clinging.
    IsJumping = false;
    if (!HasTarget()) return;
    const float postHeight = TargetMode == Mode::SetObject ? PlayerBase::StandingHeight : PostClingHeight;
    // Measured once, the distance fixes the length of the flight: 120 units at 60 per second take
    // 2 seconds, even if the target moves meanwhile.
    Distance = engine::Distance(JumpSplinter ? PointOnPost(postHeight) : PlayerPosition, Target());
}

void ChainJump::StateChainJump() {
    PlayerBase& player = Rider();
    player.SetState("ChainJump");
    player.LockControls = true;
    // The steps below place the player directly, so no velocity of their own may add to that.
    player.SetVelocity(Vector3::Zero);
    if (!IsJumping) {
        Cling();
    } else if (!HasTarget()) {
        Drop(); // the target has been destroyed
    } else if (Since(LaunchTime) < CrouchTime) {
        player.SetPosition(ClingPoint());
        player.CurSpeed = 0;
        // The flight's clock is pushed along until the crouch ends, so that the flight starts from
        // the cling point and not 0.125 seconds into its way. `LaunchTime` keeps the moment of the
        // press.
        JumpStartTime = Now();
    } else {
        Fly();
    }
}

void ChainJump::Cling() {
    PlayerBase& player = Rider();
    player.Object().SetUp(JumpSplinter ? Forward() : Vector3::Up);
    if (JumpSplinter) player.PlayAnimation("Chain Jump Wait", "On Chain Jump Wait");
    player.SetPosition(ClingPoint());
    player.GeneralMeshRotation = WallRotation();
    player.CurSpeed = 0;

    const float waited = Since(StartTime);
    if (HasTarget()) {
        // A player who does not jump within 1.15 seconds falls off.
        if (waited > ClingTime) Drop();
    } else {
        player.PositionToPoint();
        // At the end of a chain the wait is only for show: 0.25 seconds, or 0.5 for the fast
        // character, and then the player is on the ground.
        if (waited > (IsFast(player) ? FastEndTime : EndTime)) SetDown(player);
    }
}

void ChainJump::Drop() {
    PlayerBase& player = Rider();
    player.SetMachineState("StateAir");
    player.CurSpeed = 0;
    player.Object().SetForward(Forward());
}

void ChainJump::Jump() {
    PlayerBase& player = Rider();
    player.PlaySound(JumpSound);
    player.PlayerVoice->PlayRandom(VoiceGroup::Jump, true, false);
    player.Animator->SetInteger("ChainJumpAnimation", Crouching);
    if (JumpSplinter) player.PlayAnimation("Chain Jump", "On Chain Jump");
    else player.PlayAnimation("Chain Jump Wall", "On Chain Jump Wall");
    LaunchTime = JumpStartTime = Now();
    // This is the pitch of the stretched pose, so a long jump starts without a turn.
    Pitch = 90;
    IsJumping = true;
    Jump123Source->Volume = WhooshVolume;
    Jump123Source->Play();
}

void ChainJump::Fly() {
    PlayerBase& player = Rider();
    // Not done at the press, so that the player still moves along with the post during the crouch.
    player.UnparentPlayer(Object());
    player.CurSpeed = JumpSpeed();
    const float flown = Since(JumpStartTime) * JumpSpeed();
    // A jump of 200 units stays stretched for the first 125; one shorter than 75 is curled from
    // the start.
    const bool isFar = Distance - flown >= CurlDistance;
    player.Animator->SetInteger("ChainJumpAnimation", isFar ? Stretched : Curled);
    // Each step covers a share of the remaining angle, so the half turn from 90 to -90 starts
    // quickly and eases out.
    Pitch = Lerp(Pitch, isFar ? 90.0f : -90.0f, StepLength * PitchRate);

    // The way is worked out anew from both ends instead of adding up steps, so it follows a moving
    // target. A distance of zero goes straight to the target, which avoids a division by zero.
    player.SetPosition(Lerp(ClingPoint(), Target(), Distance > 0 ? flown / Distance : 1));
    // Flattened, so that the body stays level while the model pitches.
    player.Object().SetForward(player.Mesh->Forward().WithY(0));
    const Vector3 from = JumpSplinter ? PointOnPost(PostAimHeight) : PlayerPosition;
    player.GeneralMeshRotation = LookRotation(Target() - from) * Euler(Pitch, 0, 0);
}

} // namespace game
