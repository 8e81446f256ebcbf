/*
 * Publishes the character's members under string names: references and assets that data sets,
 * running values that can only be read, and state callbacks reached by name. Register names the
 * base class, lists its own entries and finishes with RegisterState. The strings are the contract
 * with whatever looks them up, so renaming a member in C++ does not rename its entry.
 */
#include "game/characters/lead/VarkoNew.h"

#include "engine/animation/AnimatorGraph.h"
#include "game/characters/lead/effects/VarkoEffects.h"

namespace game {

ENGINE_REGISTER(VarkoNew);

void VarkoNew::Register(ClassTable<VarkoNew>& table) {
    // Names DashCharacter as the base, so this list deals only with what VarkoNew declares itself.
    table.Base<DashCharacter>();
    // This run of writable entries matches the group the header marks as set by the template. A
    // new asset or reference there needs a line here before data can fill it.
    table.Field("VarkoEffects", &VarkoNew::VarkoEffects);
    table.Field("TGSAnimator", &VarkoNew::TGSAnimator);
    table.Field("ThunderShield", &VarkoNew::ThunderShield);
    table.Field("HandItem", &VarkoNew::HandItem);
    table.Field("HandPoint", &VarkoNew::HandPoint);
    table.Field("GemChange", &VarkoNew::GemChange);
    table.Field("HomingSmashLoop", &VarkoNew::HomingSmashLoop);
    table.Field("HomingSmashShoot", &VarkoNew::HomingSmashShoot);
    table.Field("SuperSound", &VarkoNew::SuperSound);
    table.Field("GunDriveSources", &VarkoNew::GunDriveSources);
    table.Field("SuperAuraSource", &VarkoNew::SuperAuraSource);
    // From here on the values belong to the running game and are offered for reading only. The
    // selection, for instance, changes through SelectGem, which checks the story record first.
    table.ReadOnly("GemSelector", &VarkoNew::GemSelector);
    table.ReadOnly("ObtainedGemIndex", &VarkoNew::ObtainedGemIndex);
    table.ReadOnly("ActiveGem", &VarkoNew::ActiveGem);
    table.ReadOnly("UsingBlueGem", &VarkoNew::UsingBlueGem);
    table.ReadOnly("UsingRedGem", &VarkoNew::UsingRedGem);
    table.ReadOnly("UsingGreenGem", &VarkoNew::UsingGreenGem);
    table.ReadOnly("UsingPurpleGem", &VarkoNew::UsingPurpleGem);
    table.ReadOnly("UsingSkyGem", &VarkoNew::UsingSkyGem);
    table.ReadOnly("UsingWhiteGem", &VarkoNew::UsingWhiteGem);
    table.ReadOnly("UsingYellowGem", &VarkoNew::UsingYellowGem);
    table.ReadOnly("UsingRainbowGem", &VarkoNew::UsingRainbowGem);
    table.ReadOnly("GroundTornado", &VarkoNew::GroundTornado);
    table.ReadOnly("SpawnedAirTornado", &VarkoNew::SpawnedAirTornado);
    table.ReadOnly("ThrewGem", &VarkoNew::ThrewGem);
    table.ReadOnly("GunDriveSnipe", &VarkoNew::GunDriveSnipe);
    table.ReadOnly("GunDriveAttack", &VarkoNew::GunDriveAttack);
    table.ReadOnly("GunDriveState", &VarkoNew::GunDriveState);
    table.ReadOnly("IsSuper", &VarkoNew::IsSuper);
    // Private members can be listed because Register is a static member of the class; a free
    // function could not take their addresses.
    table.ReadOnly("ActionIdleSwitch", &VarkoNew::ActionIdleSwitch);
    table.ReadOnly("ActionIdleTimer", &VarkoNew::ActionIdleTimer);
    table.ReadOnly("UsedSlide", &VarkoNew::UsedSlide);
    table.ReadOnly("CanJumpdash", &VarkoNew::CanJumpdash);
    table.ReadOnly("JumpLimit", &VarkoNew::JumpLimit);
    table.ReadOnly("JumpBlock", &VarkoNew::JumpBlock);
    table.ReadOnly("AfterHomingTrick", &VarkoNew::AfterHomingTrick);
    table.ReadOnly("BoundLevel", &VarkoNew::BoundLevel);
    table.ReadOnly("UsingDPad", &VarkoNew::UsingDPad);
    // Timer entries are not all of one kind: MachTimer and GunDriveTimer hold the moment at which
    // something started, while DriveMoveTimer is a length in seconds. A reader of these values has
    // to tell them apart.
    table.ReadOnly("MachTimer", &VarkoNew::MachTimer);
    table.ReadOnly("TornadoTimer", &VarkoNew::TornadoTimer);
    table.ReadOnly("NextTornadoHit", &VarkoNew::NextTornadoHit);
    table.ReadOnly("CanGunDrive", &VarkoNew::CanGunDrive);
    table.ReadOnly("GunDriveTimer", &VarkoNew::GunDriveTimer);
    table.ReadOnly("ThrowPower", &VarkoNew::ThrowPower);
    table.ReadOnly("DrivePosition", &VarkoNew::DrivePosition);
    table.ReadOnly("DriveStartDirection", &VarkoNew::DriveStartDirection);
    table.ReadOnly("DriveMeshLaunchRot", &VarkoNew::DriveMeshLaunchRot);
    table.ReadOnly("DriveMoveTimer", &VarkoNew::DriveMoveTimer);
    table.ReadOnly("DriveMoveSpeed", &VarkoNew::DriveMoveSpeed);
    table.ReadOnly("DriveStartTime", &VarkoNew::DriveStartTime);
    table.ReadOnly("MoveEnded", &VarkoNew::MoveEnded);
    table.ReadOnly("TransformTimer", &VarkoNew::TransformTimer);
    table.ReadOnly("HasTransformed", &VarkoNew::HasTransformed);
    table.ReadOnly("LATimer", &VarkoNew::LATimer);
    table.ReadOnly("HasDashed", &VarkoNew::HasDashed);
    // The callbacks listed here are the ones the header declares without `override`; hooks such as
    // StateKickStart override a base method instead. Each name is the state's name followed by
    // Start or End, so a misspelt string would not match its state. The bodies, such as
    // StateBoundAttack, are absent because they are handed to Enter through STATE.
    table.Method("StateAfterHomingEnd", &VarkoNew::StateAfterHomingEnd);
    table.Method("StateBoundAttackStart", &VarkoNew::StateBoundAttackStart);
    table.Method("StateTornadoStart", &VarkoNew::StateTornadoStart);
    table.Method("StateTornadoEnd", &VarkoNew::StateTornadoEnd);
    table.Method("StateHomingSmashStart", &VarkoNew::StateHomingSmashStart);
    table.Method("StateHomingSmashEnd", &VarkoNew::StateHomingSmashEnd);
    table.Method("StateGunDriveStart", &VarkoNew::StateGunDriveStart);
    table.Method("StateGunDriveEnd", &VarkoNew::StateGunDriveEnd);
    table.Method("StateGunDriveMoveStart", &VarkoNew::StateGunDriveMoveStart);
    table.Method("StateGunDriveMoveEnd", &VarkoNew::StateGunDriveMoveEnd);
    table.Method("StateTransformStart", &VarkoNew::StateTransformStart);
    // The transformation and the light attack share one ending, which clears UsingRainbowGem, the
    // flag that covers both. The published names therefore differ from the C++ name, and a change
    // to StateRainbowEnd affects both states.
    table.Method("StateTransformEnd", &VarkoNew::StateRainbowEnd);
    table.Method("StateLightAttackStart", &VarkoNew::StateLightAttackStart);
    table.Method("StateLightAttackEnd", &VarkoNew::StateRainbowEnd);

    RegisterState(table);
}

// Gathers the values that describe what the character is doing: move counters first, then gems,
// then the sky gem's throw and pull. It is private and runs as the last step of Register.
void VarkoNew::RegisterState(ClassTable<VarkoNew>& table) {
    table.ReadOnly("BoundLevel", &VarkoNew::BoundLevel);
    table.ReadOnly("CanJumpdash", &VarkoNew::CanJumpdash);
    table.ReadOnly("JumpLimit", &VarkoNew::JumpLimit);
    table.ReadOnly("AfterHomingTrick", &VarkoNew::AfterHomingTrick);

    table.ReadOnly("GemSelector", &VarkoNew::GemSelector);
    table.ReadOnly("ObtainedGemIndex", &VarkoNew::ObtainedGemIndex);
    // Taken as the frame began, so it can lag behind GemSelector until the next frame when the
    // selection changes.
    table.ReadOnly("ActiveGem", &VarkoNew::ActiveGem);
    table.ReadOnly("IsSuper", &VarkoNew::IsSuper);
    table.ReadOnly("UsingBlueGem", &VarkoNew::UsingBlueGem);
    table.ReadOnly("UsingRedGem", &VarkoNew::UsingRedGem);
    table.ReadOnly("UsingGreenGem", &VarkoNew::UsingGreenGem);
    table.ReadOnly("UsingPurpleGem", &VarkoNew::UsingPurpleGem);
    table.ReadOnly("UsingSkyGem", &VarkoNew::UsingSkyGem);
    table.ReadOnly("UsingWhiteGem", &VarkoNew::UsingWhiteGem);
    table.ReadOnly("UsingYellowGem", &VarkoNew::UsingYellowGem);
    table.ReadOnly("UsingRainbowGem", &VarkoNew::UsingRainbowGem);

    // Converts the scoped enum, which has no implicit conversion to int: Holding reads as 0 and
    // Throwing as 1. Reordering ThrowPhase would change the published numbers.
    table.ReadOnly("GunDriveState", [](const VarkoNew& varko) { return static_cast<int>(varko.GunDriveState); });
    table.ReadOnly("SkyGemObject", &VarkoNew::SkyGemObject);
    table.ReadOnly("CanGunDrive", &VarkoNew::CanGunDrive);
    table.ReadOnly("GunDriveSnipe", &VarkoNew::GunDriveSnipe);
    table.ReadOnly("ThrewGem", &VarkoNew::ThrewGem);
    // An impulse, unlike DriveMoveSpeed below, which belongs to the pull that follows the throw.
    table.ReadOnly("ThrowPower", &VarkoNew::ThrowPower);
    table.ReadOnly("GunDriveAttack", &VarkoNew::GunDriveAttack);
    table.ReadOnly("DriveMoveSpeed", &VarkoNew::DriveMoveSpeed);
    table.ReadOnly("DriveMoveTimer", &VarkoNew::DriveMoveTimer);
}

} // namespace game
