#include "engine/physics/RigidBody.h"
#include "game/Engine.h"

// Components that only turn their object, once a frame.

namespace game {

/// Turns steadily about its own axes.
class Spinner : public Component {
public:
    Vector3 EulersPerSecond;

    void FrameTick() override { Object().Rotate(EulersPerSecond * DeltaTime()); }
    static void Register(ClassTable<Spinner>& table) { table.Field("EulersPerSecond", &Spinner::EulersPerSecond); }
};

/// Turns steadily about its own up.
class Rotate : public Component {
public:
    float rotateY = 0; ///< degrees per second

    void FrameTick() override { Object().Rotate(Vector3::Up * (rotateY * DeltaTime())); }
    static void Register(ClassTable<Rotate>& table) { table.Field("rotateY", &Rotate::rotateY); }
};

/// Faces the way that a body moves.
class RigidbodyRotation : public Component {
public:
    Ref<RigidBody> Rigidbody;

    void FrameTick() override {
        if (Rigidbody) Object().SetForward(Normalized(Rigidbody->Velocity()));
    }
    static void Register(ClassTable<RigidbodyRotation>& table) {
        table.Field("Rigidbody", &RigidbodyRotation::Rigidbody);
    }
};

/// Keeps to the world's axes, whatever its parent does.
class WorldSpaceRotation : public Component {
public:
    void FrameTick() override { SetRotation(Quaternion::Identity); }
    static void Register(ClassTable<WorldSpaceRotation>&) {}
};

ENGINE_REGISTER(Spinner);
ENGINE_REGISTER(Rotate);
ENGINE_REGISTER(RigidbodyRotation);
ENGINE_REGISTER(WorldSpaceRotation);

} // namespace game
