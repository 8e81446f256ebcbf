#pragma once

#include "game/Engine.h"

namespace game {

/// Wakes its children as the player comes near, and puts them to sleep again as the player leaves.
/// Only horizontal distance counts.
class ObjectManager : public Component {
public:
    ENGINE_NESTED_ENUM(Type, Static, Physics, Enemy, Lights, Effects)

    Type ObjectType = Type::Static;
    bool OverrideDist = false; ///< wake within `Dist` rather than within the type's radius
    float Dist = 0;

    /// Takes the list of children again.
    void AddObject();
    void FindNewClosestPlayer(Ref<SceneObject> player) { Player = player; }

    void OnStarted() override { AddObject(); }
    void PhysicsTick() override;
    static void Register(ClassTable<ObjectManager>& table);

private:
    struct Member {
        Ref<SceneObject> Object;
        Pose Rest; ///< where it stood when it joined the group
    };

    float WakeRadius() const;
    void TestDistances();
    void EnableObject(SceneObject& object) const;
    void DisableObject(const Member& member) const;

    List<Member> Objects;
    Ref<SceneObject> Player;
    float CheckTime = 0; ///< seconds since the last test
};

} // namespace game
