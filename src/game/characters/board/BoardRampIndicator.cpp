/*
 * When a living player first enters the volume, the arrow for its colour appears, and the whole
 * object is destroyed a second later.
 */
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A volume that flashes an arrow once, to announce a ramp.
class BoardRampIndicator : public ObjectBase {
public:
    ENGINE_NESTED_ENUM(Type, Blue, Red)

    Type Color = Type::Blue;
    List<Ref<SceneObject>> Arrows; ///< by colour; inactive at first

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<BoardRampIndicator>& table);

private:
    static constexpr float ShowTime = 1; ///< seconds

    bool Triggered = false;
};

ENGINE_REGISTER(BoardRampIndicator);

void BoardRampIndicator::Register(ClassTable<BoardRampIndicator>& table) {
    table.Base<ObjectBase>();
    table.Field("Color", &BoardRampIndicator::Color);
    table.Field("Arrows", &BoardRampIndicator::Arrows);
    table.ReadOnly("Triggered", &BoardRampIndicator::Triggered);
}

void BoardRampIndicator::OnVolumeEnter(Collider& other) {
    // The flag is set only after the player test passes, so other colliders do not use up the one
    // showing.
    if (!GetLivingPlayer(other) || std::exchange(Triggered, true)) return;
    // The colour is the index, so the list must follow the order of Type and have an entry for the
    // colour chosen.
    Arrows[static_cast<int>(Color)]->SetActive(true);
    Destroy(Object(), ShowTime);
}

} // namespace game
