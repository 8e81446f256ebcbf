#pragma once

#include "game/characters/metal/MetalVarkoTuning.h"

namespace game {

class MetalVarkoEffects;

/// The lead character's metal double: mute, without gems or low attacks, and with a boost that burns the gauge.
/// Only pickups fill that again.
class MetalVarko final : public DashCharacter {
public:
    Ref<game::MetalVarkoEffects> MetalVarkoEffects; ///< set by the template

    MetalVarko();

    void SetUIGauge() override;
    const GaugeRules* OwnGauge() const override;
    void StateBoostStart();
    void StateBoost();

    void OnCreated() override;
    static void Register(ClassTable<MetalVarko>& table);

private:
    void ReadInput(const GameInput& input) override;
    void ReadGroundInput(const GameInput& input);
    bool IsFlightLoopAudible() const override;
};

} // namespace game
