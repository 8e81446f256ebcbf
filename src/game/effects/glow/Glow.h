#pragma once

#include "engine/render/PropertyBlock.h"
#include "game/Engine.h"

/// What the rim lights and outlines of characters and objects have in common.
namespace game::Glow {

inline constexpr float EaseRate = 10; ///< per second

/// Moves a value one frame's worth toward its goal.
inline void Ease(PropertyBlock& block, Name name, float goal, float rate = EaseRate) {
    block.SetFloat(name, Lerp(block.GetFloat(name), goal, DeltaTime() * rate));
}
inline void Ease(PropertyBlock& block, Name name, Color goal, float rate = EaseRate) {
    block.SetColor(name, Lerp(block.GetColor(name), goal, DeltaTime() * rate));
}

/// Switches a steady outline on or off at once.
inline void ShowOutline(PropertyBlock& block, bool shown) {
    static const Name pulseSpeed = "_OutlinePulseSpd", intensity = "_OutlineInt";
    block.SetFloat(pulseSpeed, 0);
    block.SetFloat(intensity, shown ? 1 : 0);
}

} // namespace game::Glow
