#pragma once

#include "game/core/curves/RailData.h"

namespace game {

/// Gives the rail on this object its body: triggers all along it, each a copy of the object's `RailCollision`, and,
/// when the object has a `MeshRenderer`, a bar under each of its curves.
class RailBuilder : public Component {
public:
    float Width = 1.2f;   ///< of the triggers
    float Radius = 0.11f; ///< of a bar

    void OnCreated() override;
    static void Register(ClassTable<RailBuilder>& table);

private:
    void AddTriggers(const List<RailData>& samples);
    void AddTrigger(const RailData& from, const RailData& to);
};

} // namespace game
