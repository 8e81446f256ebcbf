/*
 * Launches the player along the panel's axis or toward a target, with a look and a degree of
 * control that depend on `LaunchAnimMode`. Entry picks that mode before Launch, because the later
 * steps read it: a and c are stretched flights toward a target, b and d rolling ones without. The
 * start method sets up `Arc`; each step then flies the straight part or the arc, and closes with
 * FinishStep. Whether the player may steer is decided anew in each step of the arc.
 */
#include "game/objects/launchers/JumpPanel.h"

#include "engine/audio/AudioSource.h"
#include "game/core/helpers/Helper.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

using enum JumpPanel::FlightMode;

constexpr float FarTarget = 50;

// The upward share of the direction above which a launch counts as steep.
constexpr float SteepAtTarget = 0.5f;
// As angles of a unit direction, 0.5 is a climb of 30 degrees and 0.75 one of about 49.
constexpr float SteepAlongAxis = 0.75f;

/// The share of the straight part after which a rolling flight already bends down.
constexpr float RollingStraightShare = 0.3f;

} // namespace

ENGINE_REGISTER(JumpPanel);

void JumpPanel::Register(ClassTable<JumpPanel>& table) {
    table.Base<AimedLauncher>();
    table.Field("YOffset", &JumpPanel::YOffset);
    table.Field("JumpPanelMode", &JumpPanel::JumpPanelMode);
    table.Field("AddYOffsetVel", &JumpPanel::AddYOffsetVel);
    table.Field("thisAudio", &JumpPanel::Audio);
    table.ReadOnly("LaunchAnimMode", &JumpPanel::LaunchAnimMode);
    table.Method("StateJumpPanelStart", &JumpPanel::StateJumpPanelStart);
}

Vector3 JumpPanel::MeshDirection() const {
    const Vector3 toTarget = TargetPosition - Position();
    const bool isNearAbove = toTarget.y > 0 && Length(toTarget) < FarTarget;
    // Only the height is taken from the target; the horizontal part stays the panel's. A target
    // that is far off or not above counts only while `YOffset` is zero.
    if (HasTarget() && (isNearAbove || YOffset == 0)) return Forward().WithY(Normalized(toTarget).y);
    return TiltedForward(YOffset);
}

Vector3 JumpPanel::Direction(const SceneObject& from) const {
    if (!HasTarget()) return Forward();
    if (JumpPanelMode == Mode::FixedTarget) return Normalized(TargetPosition - from.Position());
    // The rise comes from the panel's axis, not from the target's height. A forward y of 0.4 and a
    // `YOffset` of 0.2 give 0.6 with `AddYOffsetVel`, and 0.4 without.
    return AimWithRise(from.Position(), TargetPosition, Forward().y + (AddYOffsetVel ? YOffset : 0));
}

void JumpPanel::OnVolumeEnter(Collider& other) {
    const auto player = Arrival(other);
    if (!player) return;
    // Judged from where the player is on entry, whereas the launch is aimed from the panel itself.
    ChooseMode(Direction(player->Object()).y);
    Launch(*player, STATE(*this, StateJumpPanel));
}

void JumpPanel::ChooseMode(float rise) {
    if (HasTarget()) {
        const float distance = Distance(Object().Child(0).Position(), TargetPosition);
        const bool isFar = distance >= FarTarget;
        // At a rise of 0.6, a target 60 units away gives c and one 40 away gives a. Exactly 50
        // counts as far.
        LaunchAnimMode = isFar && rise > SteepAtTarget ? jumppanel_c : jumppanel_a;
        LogInfo("Anim Mode: {} , Distance: {} , Mode: {} , Direction & Upwards Dot: {}", EnumName(LaunchAnimMode),
                distance, isFar ? 1 : 0, rise);
    } else {
        LaunchAnimMode = rise > SteepAlongAxis ? jumppanel_d : jumppanel_b;
        LogInfo("Anim Mode: {} , Direction & Upwards Dot: {}", EnumName(LaunchAnimMode), rise);
    }
    LogInfo("{}", EnumName(LaunchAnimMode));
}

void JumpPanel::StateJumpPanelStart() {
    PlayerBase& player = Rider();
    player.SetState("JumpPanel");
    StartFrom(Position() + player.Up() * PlayerBase::StandingHeight, Direction(Object()), Flight::LeaningPitch);
    if (!player.Is(PlayerBase::Prefab::varko_fast)) return;
    // Only the direction that Aimed reads is flattened, so this character starts fully head first
    // however steep the launch; the velocity is untouched. It has to precede the new pose.
    Arc.StartLaunchVelocity = Helper::MakePlanar(Arc.LaunchVelocity);
    Arc.MeshLaunchRot = Arc.Aimed(Flight::HeadFirstPitch);
}

void JumpPanel::StateJumpPanel() {
    Rider().SetState("JumpPanel");
    if (IsFlyingStraight()) FlyStraight();
    else FlyArc();
    FinishStep();
}

bool JumpPanel::Rolls() const { return LaunchAnimMode == jumppanel_b || LaunchAnimMode == jumppanel_d; }

bool JumpPanel::IsFree() const {
    if (LaunchAnimMode == jumppanel_b) return !UseTimerToExit;
    // This mode turns free in mid-flight, once the body sinks, unless the character or
    // `AlwaysLocked` forbids it.
    if (LaunchAnimMode == jumppanel_c) return Arc.Climb() < 0 && !Rider().Is(PlayerBase::Prefab::varko_fast) && !AlwaysLocked;
    return UseTimerToRelease;
}

Quaternion JumpPanel::RisingPose() const {
    return Arc.Aimed(Rider().Is(PlayerBase::Prefab::varko_fast) ? 0 : Flight::HeadFirstPitch);
}

void JumpPanel::FlyStraight() {
    if (!Rolls()) {
        Arc.Animate(true);
        Arc.TurnMesh(RisingPose());
        Arc.FlyLocked(0);
        return;
    }
    Rider().PlayAnimation("Rolling", "On Roll");
    // With a `Timer` of 2, gravity sets in after 0.6 s although the straight part is still
    // running. The arc then carries on from the velocity bent so far.
    const bool bends = RideTime() > RollingStraightShare * Timer;
    if (bends) Arc.TurnMesh(Arc.Aimed(Flight::HeadFirstPitch));
    Arc.FlyLocked(bends ? Flight::ArcGravity : 0);
}

void JumpPanel::FlyArc() {
    PlayerBase& player = Rider();
    // The small negative threshold keeps the rising animation through the top of the arc, while
    // the model starts to level as soon as the climb is below zero.
    const bool rising = Arc.Climb() > Flight::SinkingSpeed;
    if (!Rolls()) Arc.Animate(rising);
    else if (rising) player.PlayAnimation("Rolling", "On Roll");
    else player.PlayAnimation("Falling", "On Fall");

    Arc.TurnMesh(Arc.Climb() < 0 ? Arc.Level() : RisingPose());
    // A locked step ends here; the blended pose and the steering below belong to a free one.
    if (!IsFree()) return Arc.FlyLocked(Flight::ArcGravity);
    // Must precede FlyFree, which turns `CurSpeed` into horizontal velocity when the player can
    // steer.
    if (LaunchAnimMode == jumppanel_c) Arc.CapSpeed();
    Arc.ShowTilted(LookRotation(player.ForwardMeshRotation, player.UpMeshRotation));
    Arc.FlyFree();
}

} // namespace game
