#pragma once

#include "tests/support/WorldTest.h"

namespace engine {

/// Notes down the animation events that reach it, and has fields to animate.
class AnimationWitness final : public Component {
public:
    float Level = 0;
    Color Tint;
    std::vector<int> Steps;
    std::vector<Name> Words;

    void Step(int foot) { Steps.push_back(foot); }
    void Say(Name word) { Words.push_back(word); }
    void Vanish() { Object().SetActive(false); }
    static void Register(ClassTable<AnimationWitness>& table);
};

class AnimationTest : public WorldTest {
public:
    /// Spawns a small jointed figure that has this component.
    void SpawnFigure(std::string_view component);

    Vector3 PlaceOf(Name joint) const { return Figure->FindDescendant(joint)->LocalPosition(); }
    Vector3 AnglesOf(Name joint) const;

    Ref<SceneObject> Figure;
    Ref<AnimationWitness> Witness;
};

} // namespace engine
