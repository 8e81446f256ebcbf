#pragma once

namespace engine {

/// Seconds. Deliberately a little over 1/60: rules that count steps against round thresholds rely on it.
inline constexpr float StepLength = 0.0166667f;

/// Units per second squared.
inline constexpr float Gravity = 9.81f;

/// Game time. Inside a physics step, "now" is the step's time and the frame time is the step's length.
class Clock {
public:
    float Now() const { return static_cast<float>(PreciseNow()); }
    double PreciseNow() const { return InStep ? StepTime : FrameTime; }
    float DeltaTime() const { return InStep ? StepLength : FrameLength; }
    float UnscaledNow() const { return static_cast<float>(RealTime); }
    double PreciseUnscaledNow() const { return RealTime; }
    float UnscaledDeltaTime() const { return RealFrameLength; }

    /// The number of the running frame, from 0; between frames, of the next one.
    int Frame() const { return FrameNumber; }
    long long StepCount() const { return Steps; }
    bool IsInStep() const { return InStep; }

    /// How far the frame lies past the last step, in steps: 0 to 1.
    float StepBlend() const;

    /// Takes effect with the next frame. 0 stops steps and delayed calls, not frames.
    float TimeScale = 1;

private:
    friend class World;

    void BeginFrame(double seconds);
    bool BeginStep();
    void EndStep() { InStep = false; }
    void EndFrame() { ++FrameNumber; }

    double FrameTime = 0;
    double StepTime = 0;
    double RealTime = 0;
    float FrameLength = 0;
    float RealFrameLength = 0;
    int FrameNumber = 0;
    long long Steps = 0;
    bool InStep = false;
};

} // namespace engine
