#pragma once

#include "game/characters/rival/umbrek/UmbrekTuning.h"

namespace game {

class UmbrekEffects;

/// The rival brumlet: the lead's dash moves, a tornado of kicks, and chaos powers fed by the gauge. A homing hit
/// opens a combo; the spear flies from the air; the boost has three levels, and at the top a blast.
class Umbrek final : public DashCharacter {
public:
    // ---- Set by the template
    Ref<game::UmbrekEffects> UmbrekEffects;
    Asset<Template> ChaosSpear, ChaosBlast;
    ChargeSound ChaosSpearSources;
    Ref<AudioSource> ChaosBoostSource;

    // ---- The chaos powers
    bool EnableChaosBoost = false;
    bool UseChaosSnap = false; ///< the boost, as the frame began
    int ChaosBoostLevel = 0;
    bool TriggerPressed = false; ///< RT has been held since it last raised the boost
    bool BoostActivate = false;
    float BoostTime = 0;
    bool BlastExplode = false;
    float BlastTime = 0;
    bool ChaosAttackDamage = false;
    int AttackCount = 0;
    float ChaosAttackTime = 0;
    float SpearReleaseTime = 0;
    int SpearState = 0; ///< 0 charging, 1 thrown

    // ---- The tornado
    bool TornadoPressed = false; ///< a further stage is queued
    int TornadoCount = 0;
    int TornadoRadius = 1;
    float TornadoTime = 0, TornadoTimeAmount = 0, TornadoReturnTime = 0;
    int AfterHomingTrick = 0;

    Umbrek();

    void OnCreated() override;
    void FrameTick() override;
    void SetUIGauge() override;
    const GaugeRules* OwnGauge() const override;
    void SetMachineState(Name stateName) override;
    int AttackLevel() const override;
    bool OnJumpDash() override;

    void StateBrakeStart() override;
    void StateJumpDashEnd() override;
    void StateHomingEnd() override;
    void StateAfterHomingStart() override;
    void StateAfterHomingEnd();
    void StateKickStart() override;
    void StateTornadoStart();
    void StateTornado();
    void StateTornadoReturnStart();
    void StateTornadoReturn();
    void StateChaosAttackStart();
    void StateChaosAttack();
    void StateChaosSpearStart();
    void StateChaosSpear();
    void StateChaosSpearEnd();
    void StateChaosBoostStart();
    void StateChaosBoost();
    void StateChaosBlastStart();
    void StateChaosBlast();

    static void Register(ClassTable<Umbrek>& table);

private:
    void ReadInput(const GameInput& input) override;
    void ReadGroundInput(const GameInput& input);
    void ReadLaunchedInput(const GameInput& input);
    void ReadChaosAttackInput(const GameInput& input);
    void ReadBoostInput(const GameInput& input);
    void UpdateBoost();
    bool IsInBoostState() const;
    bool IsLaunched() const;
    bool CanBlast() const;
    void HoldStill();

    void OnAirStrikeHit() override { Enter(STATE(*this, StateChaosAttack)); }
    float HomingProgress(float time) const override;
    float JumpDashBrake() const override;
    float JumpDashTime() const override;
    bool IsBodyHidden() const override;
    bool CanBlink() const override { return !UseChaosSnap; }
};

} // namespace game
