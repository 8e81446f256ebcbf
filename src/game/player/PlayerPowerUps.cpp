/*
 * Grants, times and ends the player's power-ups, each a flag paired with an effect object attached
 * to the player. The shield lasts until it is removed, while the two timed ones record a start
 * moment that the update checks against their length. Those two share the stage's music player, so
 * starting one silences the other's tune, and ending one looks at the other's flag.
 */
#include "game/player/PlayerBase.h"

#include "engine/audio/AudioSource.h"
#include "game/core/flow/GameManager.h"
#include "game/core/stage/StageManager.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/CommonTuning.h"

namespace game {
namespace {

/// A timed power-up's tune takes the place of the stage's music, and of the other power-up's tune.
void MakeRoomForJingle(const StageManager& stage, Ref<SceneObject> otherPowerUp) {
    if (otherPowerUp) Destroy(otherPowerUp->GetComponent<AudioSource>());
    stage.BGMPlayer->Mute = true;
}

bool HasRunOut(bool isHeld, float startTime, float length) {
    // In the Result state this is true even for a power-up that is not held, so both end there
    // whatever time is left.
    return (isHeld && Since(startTime) > length) || GameManager::Instance()->GameState == GameManager::State::Result;
}

} // namespace

void PlayerBase::GrantPowerUp(Name type) {
    // A type already held is ignored, so a second pickup does not restart its clock.
    if (type == "Shield" && !HasShield) {
        HasShield = true;
        ShieldObject = AttachPowerUp(Shield);
    } else if (type == "Invincible" && !HasInvincibility) {
        HasInvincibility = true;
        InvincibleTime = Now();
        MakeRoomForJingle(*StageManager, SpeedUpObject);
        InvStarsObject = AttachPowerUp(InvincibleStars);
    } else if (type == "SpeedUp" && !HasSpeedUp) {
        HasSpeedUp = true;
        SpeedUpTime = Now();
        MakeRoomForJingle(*StageManager, InvStarsObject);
        SpeedUpObject = AttachPowerUp(SpeedUp);
    }
}

Ref<SceneObject> PlayerBase::AttachPowerUp(const Asset<Template>& effect) {
    return SpawnEffect(effect, BodyCentre(), Quaternion::Identity, Object());
}

void PlayerBase::UpdatePowerUps() {
    if (HasRunOut(HasInvincibility, InvincibleTime, XJVLua::Common::c_invincible_item)) {
        HasInvincibility = false;
        // The music stays muted while the other power-up still runs.
        if (!HasSpeedUp) StageManager->BGMPlayer->Mute = false;
        Destroy(InvStarsObject);
    }
    if (HasRunOut(HasSpeedUp, SpeedUpTime, XJVLua::Common::c_speedup_time)) {
        HasSpeedUp = false;
        if (!HasInvincibility) StageManager->BGMPlayer->Mute = false;
        Destroy(SpeedUpObject);
    }
}

void PlayerBase::RemoveShield() {
    HasShield = false;
    Destroy(ShieldObject);
}

} // namespace game
