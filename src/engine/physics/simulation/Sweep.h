#pragma once

namespace engine::physics {

class Body;
class Simulation;

/// Replaces an integrated body's straight move with one that slides along whatever is in its way. A body that is
/// merely stopped at its first touch would lose the rest of the step at every facet of a loop.
void SweepAndSlide(Simulation& simulation, Body& body);

} // namespace engine::physics
