#pragma once

#include "game/characters/moves/HomingCharacter.h"

namespace game {

class BrakkusEffects;

/// The armadillo: he glides and climbs, punches a combo of three on the ground, dives into a quake that stuns what
/// stands near, and charges a drill that bores ahead or homes on a target. He has no gauge.
class Brakkus final : public HomingCharacter {
public:
    // ---- Set by the template
    Ref<game::BrakkusEffects> BrakkusEffects;
    Ref<SceneObject> UppercutPoint; ///< at the fist, where the uppercut and the pound's first part hit
    Asset<AudioClip> HomingKickback;
    List<Asset<AudioClip>> PunchSounds; ///< by punch, 1 to 3; the third also for the uppercut
    Asset<AudioClip> QuakeMoveSound;
    List<Asset<AudioClip>> ScrewdriverSounds; ///< the charge's start, and the launch

    // ---- The punch combo: BrakkusCombo.cpp
    ENGINE_NESTED_ENUM(ComboButton, X, B, Y);

    ComboButton PunchInput = ComboButton::X; ///< the button last examined; after a remembered press, the one pressed
    bool PunchDamage = false; ///< a punch may still hit; a finisher's effect is still to come
    bool QueuedPress = false; ///< a press for the next blow has been remembered
    float PunchTimer = 0;     ///< when the present blow began
    float PunchSpeed = 0;
    int PunchCount = 0;   ///< blows of this combo, 3 being the finisher; 0 outside one
    int FinisherType = 0; ///< 0 the ground pound, 1 the lunge (2, the uppercut, only for the animator)
    float UppercutTime = 0;

    void StatePunchStart();
    void StatePunch();
    void StateUppercutStart();
    void StateUppercut();
    void StateUppercutEnd();

    // ---- The quake and the drill: BrakkusDrill.cpp
    int QuakeState = 0;     ///< 0 diving, 1 landed
    float QuakeLaunchTime = 0; ///< of the landing
    float ScrewDrillTime = 0;  ///< the charge's start, then the launch
    int ScrewState = 0;        ///< 0 charging, 1 launched
    bool FullCharge = false;   ///< the charge was held long enough for the homing bonus

    void StateBallFallStart();
    void StateBallFall();
    void StateQuakeStart();
    void StateQuake();
    void StateScrewdriverStart();
    void StateScrewdriver();
    void StateAfterHomingStart() override;
    void StateAfterHoming() override;

    /// Sends "OnFlash" to whatever lies within `radius`, and says whether there was anything.
    bool StunSphere(Vector3 position, float radius);

    /// Homes on the marked target, if there is one.
    bool OnScrewDriver();

    // ---- The character: Brakkus.cpp
    Brakkus();

    void OnCreated() override;
    void SetUIGauge() override;
    bool AimsWhatItHolds() const override;
    static void Register(ClassTable<Brakkus>& table);

private:
    void ReadInput(const GameInput& input) override;
    void ReadAirInput(const GameInput& input);
    void ReadComboInput(const GameInput& input);
    void ReadQuakeInput(const GameInput& input);
    bool OnButtonPressed(const GameInput& input, ComboButton button);

    /// A fresh combo, whatever ended the last one.
    void StartCombo();
    void StepPunch();
    void StepFinisher(float elapsed);
    float PunchLength() const;

    void LandQuake();
    void LaunchDrill();
    void PlayAtShare(const List<Asset<AudioClip>>& clips, int index, float share) const;

    void UpdateTarget() override;
    bool IsSnappedToGround() const override;
    void OnGlideBegun() override;
    void OnGlideReleased() override;
    void AnimateAirAttack() override { PlayAnimation("Screw", "On Screw"); }
    bool StrikeFromAir(Vector3 force) override;
    bool RailKeepsHeading() const override { return true; }

    float ReboundTime = 0;
};

} // namespace game
