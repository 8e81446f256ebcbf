#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

/// A companion standing at a start marker. Touching it makes the player that character: the character is spawned in
/// its place, in its talk state, and the old one is removed. The follower template carries one model for each
/// character that a switch can hand control to, named by the character's template name.
class AmigoSwitch : public ObjectBase {
public:
    List<Ref<SceneObject>> Characters; ///< the template's character models
    bool KeepPreviousAmigo = false;    ///< the old player object stays
    bool NotVisiblyInteractable = false;
    int PlayerNo = 0;
    Name PlayerPrefab;      ///< the companion's template name
    Name ManagerPlayerName; ///< who was being played when the point was placed
    bool Switched = false;

    /// Replaces `player` by this switch's character, unless another switch has already handed control over in
    /// this physics step. Returns whether it did.
    bool SwitchToAmigo(Ref<SceneObject> player);

    /// Whether `player` may use a switch now: alive, in control and past its talk, and no switch has been used in
    /// this step.
    static bool MayUse(const PlayerBase& player);

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<AmigoSwitch>& table);

private:
    std::string CharacterPath() const;

    bool HasCharacter = false; ///< its template exists
};

} // namespace game
