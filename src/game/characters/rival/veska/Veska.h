#pragma once

#include "game/characters/Character.h"
#include "game/characters/moves/HeldItem.h"
#include "game/characters/moves/PressLatch.h"

namespace game {

class VeskaEffects;

/// The gliding lizard: she glides, climbs walls, and throws bombs, three at a time or aimed over her shoulder. She
/// has no gauge.
class Veska final : public Character {
public:
    // ---- Set by the template
    Ref<game::VeskaEffects> VeskaEffects;
    Ref<SceneObject> HandPoint;
    Asset<Template> BombItem, HeartBombItem, CrackermineBombItem;
    Asset<AudioClip> BatBombSound, BombThrowSound, HeartBombSetSound, BombScatterSound;
    ChargeSound BombScatterSources;

    HeldItem ThrowItem; ///< the bomb in the hand

    int BombState = 0;   ///< 0 holding, 1 thrown
    float BombTimer = 0; ///< entry, then the throw
    int ScatterState = 0; ///< 0 charging, 1 throwing
    int BombCount = 0;
    float ThrowCooldown = 0, ScatterTimer = 0;
    int BombSnipeState = 0; ///< 0 aiming, 1 thrown
    float BombSnipeTimer = 0;
    bool CanCrackermine = true;
    float CrackermineTime = -Infinity;
    bool SetBomb = false; ///< a heart bomb is being set on the wall
    float SetBombTimer = 0;

    Veska();

    void OnCreated() override;
    void SetUIGauge() override;
    void StateClimbStart() override;
    void StateClimbEnd() override;
    void StateAirEnd();

    void StateBombStart();
    void StateBomb();
    void StateBombEnd();
    void StateBombScatterStart();
    void StateBombScatter();
    void StateBombScatterEnd();
    void StateBombSnipeStart();
    void StateBombSnipe();
    void StateBombSnipeEnd();

    static void Register(ClassTable<Veska>& table);

private:
    void ReadInput(const GameInput& input) override;
    void ReadBombInput(const GameInput& input, PressLatch::Press press);
    void ReadClimbInput(const GameInput& input);
    void DropCrackermine();
    void UpdateTarget() override;
    bool StepOnWall() override;
    void OnGlideBegun() override;
    void OnGlideReleased() override;

    /// Lets go of a bomb and sets it off at its first touch.
    void Arm(Ref<SceneObject> bomb, Ref<SceneObject> target) const;
    void Throw(Vector3 forward, float share, Ref<SceneObject> target);
    void HoldStill();

    PressLatch BombButton;
};

} // namespace game
