#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

class AmigoAIBase;

/// A volume that, when the player enters it, either turns the companion standing at `Target` into a follower that
/// runs after the player (`Chase`), or removes every follower and makes the player that companion.
class AmigoCollision : public ObjectBase {
public:
    Vector3 Target; ///< the start marker of the companion meant
    bool Chase = false;
    List<Ref<SceneObject>> ActivateObjects;
    List<Ref<SceneObject>> DisableObjects;
    Asset<Template> Amigo; ///< the follower template
    bool Triggered = false;

    void SetParameters(Vector3 target, bool chase);

    /// Spawns a follower for `player`, in place of the companion standing at `Target` or else at its follow point.
    /// Logs and spawns nothing when no start marker at `Target` names a model of the template.
    Ref<AmigoAIBase> SpawnFollower(PlayerBase& player);

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<AmigoCollision>& table);
};

/// A volume that makes a follower wait, follow again or vanish, and may put it somewhere.
class AmigoArea : public Component {
public:
    ENGINE_NESTED_ENUM(Type, Wait, Follow, Delete)

    Type Behaviour = Type::Wait;
    Vector3 NewPos; ///< zero leaves the follower where it is
    bool TriggerByPlayer = false; ///< the player sets it off, for the first follower

    void OnArea(Ref<AmigoAIBase> amigo);
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<AmigoArea>& table);
};

} // namespace game
