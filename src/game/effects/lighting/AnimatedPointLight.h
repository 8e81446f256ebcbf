#pragma once

#include "game/Engine.h"

namespace engine {
class Light;
}

namespace game {

/// A range of values and of segment lengths for a flickering light.
struct Params {
    float Min = 0, Max = 1;
    float TimeMin = 0, TimeMax = 1; ///< seconds

    static void Register(ClassTable<Params>& table);
};

/// A point light that flickers between random values or pulses.
class AnimatedPointLight : public Component {
public:
    enum class Type { Random, PingPong };

    /// A value that runs in straight segments of random length between random targets.
    struct LightParam {
        Params Parameters;
        float TimeStart = 0, TimeTarget = 0, ValueStart = 0, ValueTarget = 0, Value = 0;

        LightParam(Params parameters, float value) : Parameters(parameters), Value(value) {}
        /// Starts the next segment at `now`.
        void Calculate(float now);
        /// The value at `now`, starting a segment when the last has run out.
        float Evaluate(float now);
    };

    Ref<engine::Light> Light;
    int EffectType = 0; ///< a `Type`
    Params _Intensity, _Range;
    float PingPongMin = 0, PingPongMax = 1, PingPongSpeed = 1;
    float RangeMin = 0, RangeMax = 10, RangeSpeed = 1;

    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<AnimatedPointLight>& table);

private:
    std::optional<LightParam> IntensityParam, RangeParam;
};

} // namespace game
