/*
 * Publishes the player's members under text names in a class table. The first list holds the
 * fields, the read-only values and the start and end methods of states, then calls two helpers
 * that add the values about motion and about condition. Many names appear both in the first list
 * and in a helper, bound to the same member, so a change to such an entry has to be made in both
 * places. The text is separate from the C++ name, and renaming a member leaves it as it was.
 */
#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/objects/rails/RailSystem.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {

ENGINE_REGISTER(PlayerBase);

void PlayerBase::Register(ClassTable<PlayerBase>& table) {
    table.Field("PlayerPrefab", &PlayerBase::PlayerPrefab);
    table.Field("_Rigidbody", &PlayerBase::_Rigidbody);
    table.Field("StateMachine", &PlayerBase::StateMachine);
    table.Field("PlayerManager", &PlayerBase::PlayerManager);
    table.Field("Animator", &PlayerBase::Animator);
    table.Field("CapsuleCollider", &PlayerBase::CapsuleCollider);
    table.Field("Mesh", &PlayerBase::Mesh);
    table.Field("CameraTarget", &PlayerBase::CameraTarget);
    table.Field("AttackMask", &PlayerBase::AttackMask);
    table.Field("Shield", &PlayerBase::Shield);
    table.Field("InvincibleStars", &PlayerBase::InvincibleStars);
    table.Field("SpeedUp", &PlayerBase::SpeedUp);
    table.Field("LostRingPrefab", &PlayerBase::LostRingPrefab);
    table.Field("PlayerVoice", &PlayerBase::PlayerVoice);
    table.Field("OneUPSounds", &PlayerBase::OneUPSounds);
    table.Field("Audio", &PlayerBase::Audio);
    table.Field("VoicesAudio", &PlayerBase::VoicesAudio);
    table.Field("GrindWind", &PlayerBase::GrindWind);
    table.Field("Camera", &PlayerBase::Camera);
    table.ReadOnly("PlayerName", &PlayerBase::PlayerName);
    table.ReadOnly("PlayerNameShort", &PlayerBase::PlayerNameShort);
    // The ground probe starts at the player's position and reaches this far less the standing
    // height. It is longer while the player is on a path.
    table.ReadOnly("MaxRayLenght", &PlayerBase::MaxRayLenght);
    table.ReadOnly("WalkSpeed", &PlayerBase::WalkSpeed);
    table.ReadOnly("TopSpeed", &PlayerBase::TopSpeed);
    table.ReadOnly("GrindSpeedOrg", &PlayerBase::GrindSpeedOrg);
    table.ReadOnly("GrindAcc", &PlayerBase::GrindAcc);
    table.ReadOnly("GrindSpeedMax", &PlayerBase::GrindSpeedMax);
    table.ReadOnly("PlayerNo", &PlayerBase::PlayerNo);
    table.ReadOnly("AmigoIndex", &PlayerBase::AmigoIndex);
    table.ReadOnly("IsVisible", &PlayerBase::IsVisible);
    table.ReadOnly("IsDead", &PlayerBase::IsDead);
    table.ReadOnly("LockControls", &PlayerBase::LockControls);
    // A new grind takes its opening speed from the part of this that runs along the rail, held
    // between zero and the top grind speed.
    table.ReadOnly("WorldVelocity", &PlayerBase::WorldVelocity);
    table.ReadOnly("LastPosition", &PlayerBase::LastPosition);
    table.ReadOnly("ForwardMeshRotation", &PlayerBase::ForwardMeshRotation);
    table.ReadOnly("UpMeshRotation", &PlayerBase::UpMeshRotation);
    table.ReadOnly("GeneralMeshRotation", &PlayerBase::GeneralMeshRotation);
    table.ReadOnly("UseCharacterSway", &PlayerBase::UseCharacterSway);
    table.ReadOnly("JumpAnimation", &PlayerBase::JumpAnimation);
    table.ReadOnly("RunWalkAnimation", &PlayerBase::RunWalkAnimation);
    table.ReadOnly("IdleAnimPlayed", &PlayerBase::IdleAnimPlayed);
    table.ReadOnly("IdleTimer", &PlayerBase::IdleTimer);
    table.ReadOnly("IdleAnim", &PlayerBase::IdleAnim);
    table.ReadOnly("IdleIndex", &PlayerBase::IdleIndex);
    table.ReadOnly("TriggerIndex", &PlayerBase::TriggerIndex);
    table.ReadOnly("HasWaitQuote", &PlayerBase::HasWaitQuote);
    table.ReadOnly("CamDirDot", &PlayerBase::CamDirDot);
    table.ReadOnly("CamOffset", &PlayerBase::CamOffset);
    table.ReadOnly("GroundNormal", &PlayerBase::GroundNormal);
    // Zero means that no wall is touched. UpdateWallCollision keeps the contact normal that points
    // up the most, and only while off the ground; DoWallNormal sets it back to zero once used, so
    // the value depends on when in the step it is read.
    table.ReadOnly("WallNormal", &PlayerBase::WallNormal);
    table.ReadOnly("FrontalCollision", &PlayerBase::FrontalCollision);
    table.ReadOnly("IsOnWall", &PlayerBase::IsOnWall);
    table.ReadOnly("CanSink", &PlayerBase::CanSink);
    table.ReadOnly("LockSink", &PlayerBase::LockSink);
    table.ReadOnly("IsSinking", &PlayerBase::IsSinking);
    table.ReadOnly("CanSinkJump", &PlayerBase::CanSinkJump);
    table.ReadOnly("SinkPosition", &PlayerBase::SinkPosition);
    table.ReadOnly("ColName", &PlayerBase::ColName);
    table.ReadOnly("SinkStartTime", &PlayerBase::SinkStartTime);
    table.ReadOnly("TargetDirection", &PlayerBase::TargetDirection);
    // On a path, on a rail and in a slow fall this is a copy, written in each step from that
    // state's own speed.
    table.ReadOnly("CurSpeed", &PlayerBase::CurSpeed);
    table.ReadOnly("MaximumSpeed", &PlayerBase::MaximumSpeed);
    table.ReadOnly("WalkSwitch", &PlayerBase::WalkSwitch);
    // Tells the kind of the latest score, not whether a combo is running; ComboState answers that.
    table.ReadOnly("TrickCombo", &PlayerBase::TrickCombo);
    table.ReadOnly("ComboTime", &PlayerBase::ComboTime);
    table.ReadOnly("HasShield", &PlayerBase::HasShield);
    table.ReadOnly("HasInvincibility", &PlayerBase::HasInvincibility);
    table.ReadOnly("HasSpeedUp", &PlayerBase::HasSpeedUp);
    // The moment of the pickup, not the time left. The same holds for the speed-up below, and
    // neither is cleared when the power-up ends, so the flags above must be read first.
    table.ReadOnly("InvincibleTime", &PlayerBase::InvincibleTime);
    table.ReadOnly("SpeedUpTime", &PlayerBase::SpeedUpTime);
    table.ReadOnly("ImmunityTime", &PlayerBase::ImmunityTime);
    table.ReadOnly("FallDeathType", &PlayerBase::FallDeathType);
    table.ReadOnly("AirVelocity", &PlayerBase::AirVelocity);
    table.ReadOnly("ResultTime", &PlayerBase::ResultTime);
    table.ReadOnly("SlowFallTime", &PlayerBase::SlowFallTime);
    table.ReadOnly("SlowFallSpeed", &PlayerBase::SlowFallSpeed);
    table.ReadOnly("TalkTime", &PlayerBase::TalkTime);
    table.ReadOnly("RailType", &PlayerBase::RailType);
    // A share of the rail's length, not seconds. It can lie just outside 0 to 1 in the step that
    // carries the rider off the end.
    table.ReadOnly("GrindTime", &PlayerBase::GrindTime);
    table.ReadOnly("GrindDir", &PlayerBase::GrindDir);
    table.ReadOnly("GrindSpeed", &PlayerBase::GrindSpeed);
    table.ReadOnly("GrindTrick", &PlayerBase::GrindTrick);
    table.ReadOnly("RailSwitch", &PlayerBase::RailSwitch);
    // Kept from one grind to the next, so that a later grind blends on from it. Zero is taken to
    // mean that there is no earlier normal.
    table.ReadOnly("Normal", &PlayerBase::Normal);
    // Holds the hop's current position, and is followed only while RailSwitch is set.
    table.ReadOnly("NewPos", &PlayerBase::NewPos);
    table.ReadOnly("GrindStartTime", &PlayerBase::GrindStartTime);
    table.ReadOnly("GrindFlipTime", &PlayerBase::GrindFlipTime);
    // Stored when the rider takes a place on a rail, and must be renewed with each change of rail,
    // since the step divides by it to turn speed into a share.
    table.ReadOnly("GrindSplineLength", &PlayerBase::GrindSplineLength);
    // The share by which the rider's up direction turns to the rail's in a step. It starts at 0
    // and grows to at most 1; with steps of 0.02 seconds the first share is about 0.13 and the
    // second about 0.38.
    table.ReadOnly("GrindNormalTime", &PlayerBase::GrindNormalTime);
    // Seconds since the grind began, held at 1. A jump is refused until it passes 0.1, and it also
    // sets how fast the rider turns to the rail.
    table.ReadOnly("GrindUpdateTime", &PlayerBase::GrindUpdateTime);
    // Set to 1 at the start of a grind and to 0 when a switch begins, from where it counts seconds
    // up to 1. The switch is over once it passes 0.425.
    table.ReadOnly("SwitchTime", &PlayerBase::SwitchTime);
    table.ReadOnly("LeftSwitching", &PlayerBase::LeftSwitching);
    table.ReadOnly("PathSpeed", &PlayerBase::PathSpeed);
    // A share of the line from 0 to 1, as measured from its first sample, so it falls when
    // PathMoveDir is -1.
    table.ReadOnly("PathTime", &PlayerBase::PathTime);
    table.ReadOnly("PathMoveDir", &PlayerBase::PathMoveDir);
    table.ReadOnly("PathYOffset", &PlayerBase::PathYOffset);
    table.ReadOnly("PathJumpOff", &PlayerBase::PathJumpOff);

    // Of the states listed here, only grinding and the path also have an end method. Those two
    // have something to undo: the rail effects in one case, the longer ground probe in the other.
    table.Method("StateTalkStart", &PlayerBase::StateTalkStart);
    table.Method("StateResultStart", &PlayerBase::StateResultStart);
    table.Method("StateSlowFallStart", &PlayerBase::StateSlowFallStart);
    table.Method("StateDeathStart", &PlayerBase::StateDeathStart);
    table.Method("StateFallDeathStart", &PlayerBase::StateFallDeathStart);
    table.Method("StateDrownDeathStart", &PlayerBase::StateDrownDeathStart);
    table.Method("StateGrindingStart", &PlayerBase::StateGrindingStart);
    table.Method("StateGrindingEnd", &PlayerBase::StateGrindingEnd);
    table.Method("StatePathStart", &PlayerBase::StatePathStart);
    table.Method("StatePathEnd", &PlayerBase::StatePathEnd);

    RegisterMotion(table);
    RegisterCondition(table);
}

void PlayerBase::RegisterMotion(ClassTable<PlayerBase>& table) {
    // Here a method is bound as a value. Code in the states compares its result with names such as
    // "Path" and "Grinding", so those texts must stay the same wherever they are set or tested.
    table.ReadOnly("GetState", &PlayerBase::GetState);
    table.ReadOnly("LockControls", &PlayerBase::LockControls);
    table.ReadOnly("CurSpeed", &PlayerBase::CurSpeed);
    table.ReadOnly("MaximumSpeed", &PlayerBase::MaximumSpeed);
    table.ReadOnly("WalkSpeed", &PlayerBase::WalkSpeed);
    table.ReadOnly("TopSpeed", &PlayerBase::TopSpeed);
    table.ReadOnly("WalkSwitch", &PlayerBase::WalkSwitch);
    table.ReadOnly("TargetDirection", &PlayerBase::TargetDirection);
    table.ReadOnly("WorldVelocity", &PlayerBase::WorldVelocity);
    table.ReadOnly("JumpAnimation", &PlayerBase::JumpAnimation);

    table.ReadOnly("MaxRayLenght", &PlayerBase::MaxRayLenght);
    table.ReadOnly("GroundNormal", &PlayerBase::GroundNormal);
    table.ReadOnly("WallNormal", &PlayerBase::WallNormal);
    table.ReadOnly("IsOnWall", &PlayerBase::IsOnWall);
    table.ReadOnly("FrontalCollision", &PlayerBase::FrontalCollision);
    table.ReadOnly("ColName", &PlayerBase::ColName);

    // Can change in the middle of a grind, when the rider hops to a neighbouring rail. RailType
    // keeps the value given on entry, as the hop does not touch it.
    table.ReadOnly("RailSystem", &PlayerBase::RailSystem);
    table.ReadOnly("RailType", &PlayerBase::RailType);
    table.ReadOnly("GrindSpeed", &PlayerBase::GrindSpeed);
    table.ReadOnly("GrindTime", &PlayerBase::GrindTime);
    table.ReadOnly("GrindDir", &PlayerBase::GrindDir);
    table.ReadOnly("GrindTrick", &PlayerBase::GrindTrick);
    table.ReadOnly("RailSwitch", &PlayerBase::RailSwitch);
    table.ReadOnly("PathSpeed", &PlayerBase::PathSpeed);
    table.ReadOnly("PathTime", &PlayerBase::PathTime);
    table.ReadOnly("PathMoveDir", &PlayerBase::PathMoveDir);

    table.ReadOnly("CamDirDot", &PlayerBase::CamDirDot);
    table.ReadOnly("CamOffset", &PlayerBase::CamOffset);
}

void PlayerBase::RegisterCondition(ClassTable<PlayerBase>& table) {
    table.ReadOnly("PlayerName", &PlayerBase::PlayerName);
    table.ReadOnly("PlayerNameShort", &PlayerBase::PlayerNameShort);
    table.ReadOnly("PlayerNo", &PlayerBase::PlayerNo);
    table.ReadOnly("IsVisible", &PlayerBase::IsVisible);
    table.ReadOnly("IsDead", &PlayerBase::IsDead);
    table.ReadOnly("ImmunityTime", &PlayerBase::ImmunityTime);
    table.ReadOnly("FallDeathType", &PlayerBase::FallDeathType);
    table.ReadOnly("AttackLevel", &PlayerBase::AttackLevel);
    table.ReadOnly("HomingTarget", &PlayerBase::HomingTarget);

    table.ReadOnly("HasShield", &PlayerBase::HasShield);
    table.ReadOnly("HasInvincibility", &PlayerBase::HasInvincibility);
    table.ReadOnly("HasSpeedUp", &PlayerBase::HasSpeedUp);
    table.ReadOnly("IsSinking", &PlayerBase::IsSinking);
    table.ReadOnly("CanSinkJump", &PlayerBase::CanSinkJump);
    table.ReadOnly("SinkPosition", &PlayerBase::SinkPosition);

    table.ReadOnly("TrickCombo", &PlayerBase::TrickCombo);
    // Gives the flag as a number, 1 while a combo runs and 0 otherwise.
    table.ReadOnly("ComboState", [](const PlayerBase& player) { return player.IsComboRunning ? 1 : 0; });
    // The tallies are structs inside the player, and C++ has no member pointer that reaches into a
    // nested struct, so small functions read their parts.
    table.ReadOnly("ComboScoreDiff", [](const PlayerBase& player) { return player.PlainTally.Score; });
    table.ReadOnly("ComboLevel", [](const PlayerBase& player) { return player.PlainTally.Level; });
    // The first trick enters this tally at three times its score and later ones as they are, so
    // two tricks of 100 read 400 here, at level 3.
    table.ReadOnly("NewComboScoreDiff", [](const PlayerBase& player) { return player.TrickTally.Score; });
    table.ReadOnly("NewComboLevel", [](const PlayerBase& player) { return player.TrickTally.Level; });
}

} // namespace game
