/*
 * Records a respawn place as plain values and names its fields for data.
 */
#include "game/core/flow/CheckpointData.h"

namespace game {

CheckpointData::CheckpointData(const SceneObject& place, int playerNo, Name playerPrefab, Name savePoint)
    : Position(place.Position()), Rotation(place.Rotation()), PlayerNo(playerNo), PlayerPrefab(playerPrefab),
      SavePoint(savePoint) {}

void CheckpointData::Register(ClassTable<CheckpointData>& table) {
    table.Field("Position", &CheckpointData::Position);
    table.Field("Rotation", &CheckpointData::Rotation);
    table.Field("PlayerNo", &CheckpointData::PlayerNo);
    table.Field("PlayerPrefab", &CheckpointData::PlayerPrefab);
    table.Field("SavePoint", &CheckpointData::SavePoint);
    table.Field("Saved", &CheckpointData::Saved);
}

} // namespace game
