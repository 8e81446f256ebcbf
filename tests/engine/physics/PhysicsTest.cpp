/*
 * Builds the objects that the physics tests share and records the hooks that reach them. The
 * helpers create objects in the current world and hand back references, so a test can go on to
 * move, filter or destroy them. Beginnings and ends of touches pass through one private method,
 * which writes the text and then lets a test's own callback act.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include "engine/geometry/Mesh.h"

namespace engine {

ENGINE_REGISTER(TouchLog);

void TouchLog::OnContactEnter(const Contact& contact) {
    // A failed assertion returns from here, so the first point is not read from an empty list.
    ASSERT_FALSE(contact.Points.empty());
    Normal = contact.Points.front().Normal;
    RelativeVelocity = contact.RelativeVelocity;
    Note("+", contact.Other);
}

void TouchLog::Note(std::string_view sign, Collider& other) {
    Events.append(sign).append(other.Object().GetName().Text()).append(" ");
    // The event is written first, because the callback may destroy this very object.
    if (sign == "+" && OnEnter) OnEnter(other);
}

Ref<SceneObject> PhysicsTest::AddFloor() { return AddBox("Floor", {0, -0.5f, 0}, {400, 1, 400}); }

Ref<SceneObject> PhysicsTest::AddBox(Name name, Vector3 position, Vector3 size, bool trigger) {
    const auto object = CreateObject(name);
    object->SetPosition(position);
    const auto box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return object;
}

Ref<SceneObject> PhysicsTest::AddSheet(int columns, int rows, const std::function<Vector3(int, int)>& corner) {
    const auto mesh = std::make_shared<Mesh>();
    // A row has one more corner than it has cells, so adding this to an index gives the corner one
    // row on.
    const auto next = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto at = static_cast<std::uint32_t>(mesh->Vertices.size());
            mesh->Vertices.push_back({.Position = corner(column, row)});
            // The last row and column add corners but start no cell: 2 by 2 cells have 9 corners
            // and 8 triangles.
            if (row == rows || column == columns) continue;
            mesh->Indices.insert(mesh->Indices.end(), {at, at + next, at + 1, at + 1, at + next, at + next + 1});
        }
    }
    mesh->Commit();
    const auto object = CreateObject("Sheet");
    object->AddComponent<MeshCollider>()->SetMesh(mesh);
    return object;
}

Ref<RigidBody> PhysicsTest::AddCrate(Vector3 position) {
    return AddBox("Crate", position, Vector3::One)->AddComponent<RigidBody>();
}

Ref<RigidBody> PhysicsTest::AddRunner(Vector3 position) {
    // Half the height below the centre is 0.25 - 0.5 = -0.25, which is where RunnerRadius comes
    // from. A sleep threshold of 0 keeps the body awake.
    const auto runner = Spawn(R"({"name": "Runner", "layer": "Player", "components": [
        {"type": "CapsuleCollider", "Center": [0, 0.25, 0], "Radius": 0.25, "Height": 1, "Friction": 0},
        {"type": "RigidBody", "UseGravity": false, "FreezeRotation": true, "Continuous": true, "SleepThreshold": 0}]})");
    runner->SetPosition(position);
    return runner->GetComponent<RigidBody>();
}

TouchLog& PhysicsTest::LogOf(Ref<SceneObject> object) {
    const auto log = object->GetComponent<TouchLog>();
    // Asking again gives the same log, so a reference taken earlier keeps filling.
    return log ? *log : *object->AddComponent<TouchLog>();
}

} // namespace engine
