/*
 * Sets up the figure that animation tests pose, and reads its joints back as signed angles.
 * `SpawnFigure` has to run before the other helpers, which use `Figure`.
 */
#include "tests/engine/animation/AnimationTest.h"

namespace engine {

void AnimationWitness::Register(ClassTable<AnimationWitness>& table) {
    table.Field("Level", &AnimationWitness::Level);
    table.Field("Tint", &AnimationWitness::Tint);
    table.Method("Step", &AnimationWitness::Step);
    table.Method("Say", &AnimationWitness::Say);
    table.Method("Vanish", &AnimationWitness::Vanish);
}

ENGINE_REGISTER(AnimationWitness);

void AnimationTest::SpawnFigure(std::string_view component) {
    // `component` must be one whole JSON object, as it is pasted in after the witness. The hat
    // starts inactive so that a pose can switch it on.
    Figure =
        Spawn(R"({"name": "Figure", "components": [{"type": "AnimationWitness"}, )" + std::string(component) + R"(],
        "children": [{"name": "Hips", "position": [0, 1, 0], "children": [
            {"name": "Head"}, {"name": "Hat", "active": false}, {"name": "LegL"}, {"name": "LegR"}]}]})");
    Witness = Figure->GetComponent<AnimationWitness>();
}

Vector3 AnimationTest::AnglesOf(Name joint) const {
    const Vector3 angles = EulerAngles(Figure->FindDescendant(joint)->LocalRotation());
    // Brings angles to within half a turn of zero, so that 320 reads as -40.
    return {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
}

} // namespace engine
