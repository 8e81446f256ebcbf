#pragma once

#include "engine/math/FloatCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/effects/EffectLook.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A ribbon that follows its object and faces the camera.
class TrailRenderer : public Component {
public:
    bool Emitting = true;
    float Time = 0.3f;              ///< seconds that a point lasts
    float MinVertexDistance = 0.2f; ///< units between points
    float Width = 0.3f;
    FloatCurve WidthCurve; ///< from head (0) to tail (1); without keys, 1
    Gradient Colors;       ///< from head (0) to tail (1)
    Color Tint;            ///< multiplies the colours
    EffectSprite Sprite = EffectSprite::Dot;
    EffectBlend Blend = EffectBlend::Additive;

    /// Blends evenly from head to tail. Allocates nothing after the first call.
    void SetColors(Color head, Color tail);

    /// Forgets the path so far, as after a teleport.
    void Clear();

    static void Register(ClassTable<TrailRenderer>& table);
};

} // namespace engine
