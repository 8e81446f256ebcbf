/*
 * Gives a player who crosses the panel its speed and heading, in one of three ways. On a path or a
 * rail only the speed and the sign of travel change; otherwise the player enters a dash state of
 * the panel's own. StartDash notes in `DashPadRoll` whether they came in rolling, and the steps
 * read that flag for animation, speed and exit state until HandBack clears it. The dash ends after
 * half of `Timer`, or sooner in the air or against an obstacle.
 */
#include "game/objects/launchers/DashPanel.h"

#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/board/SnowBoard.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/EffectsBase.h"

namespace game {
namespace {

constexpr float SlowPanelBoost = 1.5f;
constexpr float RollBoost = 1.25f;
constexpr float FastPanelRoll = 55;    ///< the speed of a roll over any panel that is at least this fast
constexpr float DashRayLength = 1.25f; ///< keeps a fast runner on the ground
constexpr float SurfaceReach = 0.5f;   ///< above and below the panel
constexpr float LaneLeeway = 0.5f;     ///< how far from the middle a runner may stay

bool ArrivesRolling(const PlayerBase& player) {
    if (!player.Is(PlayerBase::Prefab::varko_new) && !player.Is(PlayerBase::Prefab::umbrek) && !player.Is(PlayerBase::Prefab::metal_varko)) return false;
    // The second case carries a roll from one panel to the next: there the state is already
    // "DashPanel", and only the flag still tells of the roll.
    return player.GetState() == "SpinDash" ||
           (player.GetState() == "DashPanel" && player.PlayerManager->FXBase->DashPadRoll);
}

} // namespace

ENGINE_REGISTER(DashPanel1);
ENGINE_REGISTER(DashPanel);
ENGINE_REGISTER(SplineEMC);

void DashPanel1::Register(ClassTable<DashPanel1>& table) {
    table.Base<Gimmick>();
    table.Field("Speed", &DashPanel1::Speed);
    table.Field("Timer", &DashPanel1::Timer);
    table.Method("StateDashPanelStart", &DashPanel1::StateDashPanelStart);
}

float DashPanel1::BoostedSpeed(const PlayerBase& player) const {
    // With a top speed of 40, a panel of 30 gives 45 and a panel of 40 gives 40.
    return Speed < player.TopSpeed ? Speed * SlowPanelBoost : Speed;
}

// A panel of 40 rolls the player at 50; panels of 55 and of 70 both give 55.
float DashPanel1::RollingSpeed() const { return Speed >= FastPanelRoll ? FastPanelRoll : Speed * RollBoost; }

Vector3 DashPanel1::SurfaceNormal() const {
    RaycastHit surface;
    // The ray starts half a unit above the panel and ends half a unit below it. If it meets
    // nothing, the panel's own up serves.
    return Raycast(Position() + Up() * SurfaceReach, -Up(), surface, 2 * SurfaceReach) ? surface.Normal : Up();
}

void DashPanel1::OnVolumeEnter(Collider& other) {
    const auto player = Arrival(other);
    if (!player) return;
    player->AlignUp(SurfaceNormal());
    if (const auto rider = player->PlayerManager->snow_board) rider->ManageBoard(false);

    if (player->GetState() == "Path") {
        player->PathSpeed = BoostedSpeed(*player);
        // A negative product means travel against the panel, so the direction is reversed. A
        // player who crosses exactly side-on keeps theirs.
        if (Dot(player->PathHeading(), Forward()) < 0) player->PathMoveDir *= -1;
    } else if (player->GetState() == "Grinding") {
        player->GrindSpeed = BoostedSpeed(*player);
        if (Dot(player->RailData.tangent * player->GrindDir, Forward()) < 0) player->GrindDir *= -1;
    } else {
        StartDash(*player);
    }
}

void DashPanel1::StartDash(PlayerBase& player) {
    // Must be noted before the takeover, because StateDashPanelStart overwrites the state name
    // that ArrivesRolling looks at.
    player.PlayerManager->FXBase->DashPadRoll = ArrivesRolling(player);
    TakeOver(player, STATE(*this, StateDashPanel));
}

void DashPanel1::StateDashPanelStart() {
    PlayerBase& player = Rider();
    player.SetState("DashPanel");
    player.LockControls = true;
    player.SetRotation(Rotation());
}

void DashPanel1::StateDashPanel() {
    PlayerBase& player = Rider();
    const bool rolls = PM->FXBase->DashPadRoll;
    player.SetState("DashPanel");
    if (rolls) player.PlayAnimation("Spin", "On Spin");
    else player.PlayAnimation("Movement (Blend Tree)", "On Ground");

    player.LockControls = true;
    player.MaxRayLenght = DashRayLength;
    // Set again in every step, so the dash holds its speed to the end. The excepted character
    // keeps the speed they have.
    if (!player.Is(PlayerBase::Prefab::varko_fast)) player.CurSpeed = rolls ? RollingSpeed() : BoostedSpeed(player);
    player.SetVelocity(ProjectOnPlane(player.Forward(), player.RaycastHit.Normal) * player.CurSpeed);
    player.TargetDirection = Vector3::Zero;
    player.AlignToGround();
    player.PoseMesh();
    EndDashIfDue(player);
}

// Several of these may hold in one step; the last one wins.
void DashPanel1::EndDashIfDue(PlayerBase& player) {
    // A `Timer` of 1 ends the dash after 0.5 s. A runner who has also left the ground in that step
    // ends in "StateAir", as that is set later.
    if (RideTime() > Timer / 2) {
        player.PositionToPoint();
        // The state is picked before HandBack runs, which clears the flag that the choice depends
        // on.
        HandBack(PM->FXBase->DashPadRoll ? "StateSpinDashUncurl" : "StateGround");
    }
    if (!player.IsGrounded()) HandBack("StateAir");
    if (player.ShouldAlignOrFall(false) && player.FrontalCollision) {
        player.MaxRayLenght = DashRayLength;
        // A player on a wall is left where they are and drops; one who ran into something else is
        // put on the ground and hurt.
        if (!player.IsOnWall) player.PositionToPoint();
        HandBack(player.IsOnWall ? "StateAir" : "StateHurt");
    }
}

void DashPanel1::HandBack(Name state) {
    Rider().SetMachineState(state);
    PM->FXBase->DashPadRoll = false;
}

void DashPanel::Register(ClassTable<DashPanel>& table) {
    table.Base<DashPanel1>();
    table.Field("Audio", &DashPanel::Audio);
    table.Field("sound", &DashPanel::sound);
}

void DashPanel::OnVolumeEnter(Collider& other) {
    // Arrival is asked here too, so that the sound plays only for a body that the panel accepts.
    if (Audio && Arrival(other)) Audio->PlayOneShot(sound);
    DashPanel1::OnVolumeEnter(other);
}

void SplineEMC::StateDashPanelStart() {
    DashPanel1::StateDashPanelStart();
    // Measured from the child toward the runner: one who is 2 units off the middle is put 0.5 from
    // it, one who is 0.3 off stays at that distance.
    Rider().SetPosition(MoveTowards(Object().Child(0).Position(), Rider().BodyCentre(), LaneLeeway));
}

} // namespace game
