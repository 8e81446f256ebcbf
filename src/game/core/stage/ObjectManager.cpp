/*
 * Switches the children of its object on and off by their horizontal distance from the player. The
 * physics tick runs the test at intervals, with a radius that depends on the type or on the
 * override. Between the radius and the radius plus the margin a child keeps whatever state it has.
 * Each child is listed with the pose it had when it joined, and the list is built anew when a
 * tested member turns out to have another parent.
 */
#include "game/core/stage/ObjectManager.h"

#include "engine/physics/RigidBody.h"

namespace game {
namespace {

constexpr float TestInterval = 0.2f; ///< seconds

/// Units beyond the wake radius. Keeps an object at the edge from being switched at every test.
constexpr float SleepMargin = 5;

// The radii within which objects wake.
constexpr float EnemyRadius = 55;
constexpr float SolidRadius = 110;
constexpr float SceneryRadius = 165; ///< of lights and effects

} // namespace

ENGINE_REGISTER(ObjectManager);

void ObjectManager::Register(ClassTable<ObjectManager>& table) {
    table.Field("ObjectType", &ObjectManager::ObjectType);
    table.Field("OverrideDist", &ObjectManager::OverrideDist);
    table.Field("Dist", &ObjectManager::Dist);
    table.ReadOnly("CheckTime", &ObjectManager::CheckTime);
    table.Method("AddObject", &ObjectManager::AddObject);
}

void ObjectManager::AddObject() {
    List<Member> members;
    for (const Ref<SceneObject> child : Object().Children()) {
        // A child already listed keeps its old record, so `Rest` stays the pose at joining and not
        // the place it has since been pushed to. Former children drop out, because only present
        // ones are copied over.
        const auto known = std::ranges::find(Objects, child, &Member::Object);
        members.push_back(known != Objects.end() ? *known : Member{child, {child->Position(), child->Rotation()}});
    }
    Objects = std::move(members);
}

void ObjectManager::PhysicsTick() {
    if (!Player) Player = FindWithTag("Player");
    if (!Player) return;

    // The tick that tests does not add its own step, so tests lie at least one step more than
    // `TestInterval` apart. While no player is found, the time stands still.
    if (CheckTime < TestInterval) {
        CheckTime += StepLength;
    } else {
        CheckTime = 0;
        TestDistances();
    }
}

float ObjectManager::WakeRadius() const {
    if (OverrideDist) return Dist;
    switch (ObjectType) {
    case Type::Static:
    case Type::Physics: return SolidRadius;
    case Type::Lights:
    case Type::Effects: return SceneryRadius;
    default: return EnemyRadius;
    }
}

void ObjectManager::TestDistances() {
    const Vector3 player = Player->Position();
    const float radius = WakeRadius();

    // By index and by value: waking an object may change the list.
    for (int index = 0; index < Objects.Count(); ++index) {
        const Member member = Objects[index];
        if (!member.Object) continue;
        SceneObject& object = *member.Object;

        // An enemy, with radius 55, wakes below 55 and sleeps beyond 60; at 57 it stays as it is.
        const float distance = Length((object.Position() - player).WithY(0));
        if (distance < radius && !object.IsActiveSelf()) EnableObject(object);
        else if (distance > radius + SleepMargin && object.IsActiveSelf()) DisableObject(member);

        // The reference is tested again, because waking or sleeping the object may have destroyed
        // it.
        if (member.Object && object.Parent().Get() != &Object()) AddObject();
    }
}

void ObjectManager::EnableObject(SceneObject& object) const {
    object.SetActive(true);
    if (ObjectType == Type::Enemy) object.Send("Transfer", 0);
}

void ObjectManager::DisableObject(const Member& member) const {
    SceneObject& object = *member.Object;
    // A physics object returns to its rest pose without speed, so that it does not wake still
    // moving. The next test measures from that pose, and wakes the object again if the player is
    // near it.
    if (ObjectType == Type::Physics) {
        if (const auto body = object.GetComponent<RigidBody>()) body->SetVelocity(Vector3::Zero);
        object.SetPose(member.Rest.Position, member.Rest.Rotation);
    }

    // An enemy deactivates itself, once it has put itself back.
    if (ObjectType == Type::Enemy) object.Send("Reset", 0);
    else object.SetActive(false);
}

} // namespace game
