#pragma once

#include "game/characters/princess/PrincessTuning.h"

namespace game {

class PrincessEffects;

/// The lead character with the princess in his arms. He keeps the moves that need no hands, and her shield strikes
/// what it touches and carries him over water and sinking sand. Each group below names its file.
class Princess final : public DashCharacter {
public:
    // ---- Set by the template

    Ref<game::PrincessEffects> PrincessEffects;
    Ref<engine::Animator> IlvaneAnimator; ///< optional; has the states and parameters of his own
    LayerMask PushableObjectMask;
    Asset<AudioClip> ShieldOffSound;
    List<Ref<AudioSource>> ShieldSources; ///< the start, and the loop that follows it

    // ---- Moves and buttons: Princess.cpp

    Princess();

    void SetUIGauge() override;
    const GaugeRules* OwnGauge() const override;
    bool OnJumpDash() override;
    void StateHomingEnd() override;
    void StateAfterHomingStart() override;
    void StateSlideStart() override;
    void StateSlide() override;

    void OnCreated() override;
    static void Register(ClassTable<Princess>& table);

    // ---- The shield: PrincessShield.cpp

    bool UsingShield = false;

    /// Puts the shield up without its start cost, sound or burst.
    void UsingShieldAndroid() { UsingShield = true; }
    void LowerShield();

private:
    // Moves and buttons
    void AnimateAirAttack() override { PlayAnimation("Homing", "On Homing"); }
    void AnimateRebound() override {}
    void UpdatePowers() override { SyncIlvaneAnimator(); }
    void SyncIlvaneAnimator() const;
    void ReadInput(const GameInput& input) override;
    void ReadGroundInput(const GameInput& input);
    void ReadSlideInput(const GameInput& input);
    bool SlideReleasedKey = false; ///< B was let go since the slide began

    // The shield
    void StepPowers() override;
    void OnInputBlocked() override;
    void ReadShield(const GameInput& input);
    void RaiseShield();
    void DropShieldSilently();
    void PushLooseBodies() const;
    void UpdateWaterSurface() const;
    LayerMask ShieldWater_Mask{"Water", "TriggerCollider"};
};

} // namespace game
