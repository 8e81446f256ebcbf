#include "engine/scene/Clock.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// After a stall the game slows down rather than run ever more steps to catch up.
constexpr int MaxStepsPerFrame = 8;

/// Keeps rounding from putting off a step that is due exactly now.
constexpr double DueTolerance = 1e-9;

} // namespace

void Clock::BeginFrame(double seconds) {
    const double scaled = std::min(seconds * Max(TimeScale, 0.0f), MaxStepsPerFrame * double{StepLength});
    RealFrameLength = static_cast<float>(seconds);
    RealTime += seconds;
    FrameLength = static_cast<float>(scaled);
    FrameTime += scaled;
}

bool Clock::BeginStep() {
    const double next = static_cast<double>(Steps + 1) * StepLength;
    if (next > FrameTime + DueTolerance) return false;
    ++Steps;
    StepTime = next;
    InStep = true;
    return true;
}

float Clock::StepBlend() const { return Clamp01(static_cast<float>((FrameTime - StepTime) / StepLength)); }

} // namespace engine
