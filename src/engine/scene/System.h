#pragma once

namespace engine {

/// A service of the world that takes part in each frame. The functions stand in the order in which they run.
class System {
public:
    virtual ~System() = default;

    /// Within a phase, lower numbers run first; equal ones in the order of their first use.
    virtual int Order() const { return 0; }

    /// Input and pointer events.
    virtual void BeginFrame() {}

    /// Each step, before `PhysicsTick`.
    virtual void BeginStep() {}

    /// Each step, after `PhysicsTick`: simulation, then contact and volume hooks.
    virtual void Simulate() {}

    /// Each step, after its routines.
    virtual void EndStep() {}

    /// After `FrameTick`, delayed calls and routines.
    virtual void Animate() {}

    /// After `LateFrameTick`, drawn or not: whatever follows the final poses, such as sound and particles.
    virtual void AfterLateTick() {}

    /// After drawing, destruction and any scene load.
    virtual void EndFrame() {}
};

} // namespace engine
