#pragma once

#include "game/Engine.h"

namespace engine {
class Renderer;
}

namespace game {

class UpgradeModels;

/// Fades a rim light, an outline and a glow in or out on a character, from the moment it starts.
class ExtraFresnelFX : public Component {
public:
    ENGINE_NESTED_ENUM(Type, Timer, AnimationCurve)

    Type FXBehaviour = Type::Timer;
    List<Ref<Renderer>> Renderers;
    Ref<UpgradeModels> Upgrades;
    std::array<Color, 2> PsiGlows; ///< the rim and the outline; the glow and the outline's pulse

    // With `Timer`, the strengths ease toward x at first, and toward y once that many seconds have passed.
    Vector2 ThresholdInts; ///< of the rim and the outline
    Vector2 GlowTexInts;
    float Timer = 0;

    // With `AnimationCurve`, the same two over seconds.
    FloatCurve ThresholdCurve;
    FloatCurve GlowTexCurve;

    void OnStarted() override { StartTime = Now(); }
    void FrameTick() override;
    static void Register(ClassTable<ExtraFresnelFX>& table);

private:
    void Light(Renderer& renderer) const;

    float StartTime = 0;
};

} // namespace game
