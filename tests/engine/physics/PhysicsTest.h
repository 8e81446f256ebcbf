#pragma once

#include "engine/Physics.h"
#include "tests/support/WorldTest.h"

namespace engine {

/// Writes down the hooks that reach its object.
class TouchLog : public Component {
public:
    void OnVolumeEnter(Collider& other) override { Note("+", other); }
    void OnVolumeStay(Collider&) override { ++Stays; }
    void OnVolumeExit(Collider& other) override { Note("-", other); }
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact&) override { ++Stays; }
    void OnContactExit(const Contact& contact) override { Note("-", contact.Other); }
    static void Register(ClassTable<TouchLog>&) {}

    std::string Events; ///< such as "+Gate -Gate "
    int Stays = 0;
    Vector3 Normal, RelativeVelocity; ///< of the latest contact to begin
    std::function<void(Collider&)> OnEnter;

private:
    void Note(std::string_view sign, Collider& other);
};

class PhysicsTest : public WorldTest {
public:
    static constexpr float RunnerRadius = 0.25f;

    /// A box with its top at height 0.
    Ref<SceneObject> AddFloor();
    Ref<SceneObject> AddBox(Name name, Vector3 position, Vector3 size, bool trigger = false);

    /// A mesh of two triangles for each cell of a grid, facing up when columns run along +x and rows along +z.
    Ref<SceneObject> AddSheet(int columns, int rows, const std::function<Vector3(int column, int row)>& corner);

    /// A dynamic unit cube.
    Ref<RigidBody> AddCrate(Vector3 position);

    /// A body like a character's, with its origin `RunnerRadius` above its feet.
    Ref<RigidBody> AddRunner(Vector3 position);

    static TouchLog& LogOf(Ref<SceneObject> object);
};

} // namespace engine
