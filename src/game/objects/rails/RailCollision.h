#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

class RailSystem;

/// A trigger that hands a touching player to a rail.
class RailCollision : public ObjectBase {
public:
    ENGINE_NESTED_ENUM(Type, Metal, Wind, Nature)

    Ref<RailSystem> BezierScript;
    Type RailType = Type::Metal; ///< chooses the sparks and the sound
    bool Unswitchable = false;   ///< a rider on a neighbouring rail cannot hop onto this one

    void OnVolumeEnter(Collider& other) override { OnVolumeStay(other); }
    void OnVolumeStay(Collider& other) override;
    static void Register(ClassTable<RailCollision>& table);
};

} // namespace game
