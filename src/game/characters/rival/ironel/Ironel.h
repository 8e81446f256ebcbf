#pragma once

#include "game/characters/Character.h"
#include "game/characters/moves/ChargeSound.h"

namespace game {

class IronelEffects;

/// The robot rival: heavy, with a ground shot, a launcher that fires from either arm in turn, and a volley of
/// lasers at the enemies that he marks while B is held. His gauge feeds only his jet hover.
class Ironel final : public Character {
public:
    // ---- Set by the template
    Ref<game::IronelEffects> IronelEffects;
    Asset<Template> FireBall, HomingLaser;
    Asset<AudioClip> WalkSound, LandSound, IronelShotSound, LockOnSound, LockOnShotSound;
    ChargeSound HoverSources; ///< the jet's start, and its loop

    bool LockOnTargets = false; ///< B is held in a state that marks
    List<Ref<SceneObject>> LaserTargets; ///< the marked targets; empty when there are none
    bool CanIronelShot = true, CanIronelLauncher = true;
    float ReloadShot = -Infinity, ReloadLauncher = -Infinity;
    bool PlayHoverSound = false;
    bool ShotDamage = false; ///< the ground shot has not hit anything yet
    float ShotTime = 0, LauncherTime = 0;
    float LauncherSide = 0; ///< counts launches, and picks the arm: 1 the left, else the right
    float LockShotTime = 0, LaserCooldown = 0;
    int LaserShotCount = 0;
    bool IsAirVolley = false; ///< the volley began in the air; a landing ends it, as losing the ground ends one on foot

    Ironel();

    void OnCreated() override;
    void SetUIGauge() override;
    const GaugeRules* OwnGauge() const override;
    void UpdateAnimations() override;
    void StateHurtStart() override;
    void StateAirEnd();
    List<Ref<SceneObject>> LockOnMarks() const override { return LaserTargets; }
    void OnSurfaceEffect(SceneObject& effect, bool isLanding) override;

    void StateHoverStart();
    void StateHover();
    void StateIronelShotStart();
    void StateIronelShot();
    void StateIronelShotEnd();
    void StateIronelLauncherStart();
    void StateIronelLauncher();
    void StateLockOnShotStart();
    void StateLockOnShot();
    void StateLockOnShotEnd();

    /// The side of the arm that fires the next missile: -1 left, 1 right.
    float LauncherArm() const { return LauncherSide == 1 ? -1.0f : 1.0f; }

    /// Whether the jets are wanted: in flight, and near top speed on the ground.
    bool IsJetting();

    static void Register(ClassTable<Ironel>& table);

private:
    void ReadInput(const GameInput& input) override;
    void UpdateTarget() override;
    void UpdatePowers() override;
    bool IsIdle() const override { return Character::IsIdle() && !LockOnTargets; }
    bool IsMarkingState() const;
    bool IsAirborneForInput() const;
    void ReadFireInput(const GameInput& input);
    void EndMarking();
    void BrakeAgainstStick();
};

} // namespace game
