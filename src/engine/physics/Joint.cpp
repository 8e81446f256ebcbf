/*
 * Hands a joint's physics::Link to the simulation on entering the world and takes it back on
 * leaving, and names the fields that data may set.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/World.h"

namespace engine {

Joint::Joint() : Simulated(std::make_unique<physics::Link>(*this)) {}
Joint::~Joint() = default;

void Joint::OnEnterWorld() {
    Simulated->Home = &Service<physics::Simulation>();
    Simulated->Home->Add(*Simulated);
}

void Joint::OnLeaveWorld() {
    // Home is cleared before Remove runs; a second leave, or one without an entry, finds null and
    // does nothing.
    if (Simulated->Home) std::exchange(Simulated->Home, nullptr)->Remove(*Simulated);
}

void Joint::Register(ClassTable<Joint>& table) {
    table.Field("Kind", &Joint::Kind);
    table.Field("ConnectedBody", &Joint::ConnectedBody);
    table.Field("Anchor", &Joint::Anchor);
    table.Field("Axis", &Joint::Axis);
    table.Field("Twist", &Joint::Twist);
    table.Field("Swing", &Joint::Swing);
    table.Field("BreakForce", &Joint::BreakForce);
}
ENGINE_REGISTER(Joint);

} // namespace engine
