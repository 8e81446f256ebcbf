/*
 * Lists the request's fields for the class table and carries a request through JSON, with null for
 * an empty one.
 */
#include "game/player/camera/CameraParameters.h"

namespace game {

void CameraParameters::Register(ClassTable<CameraParameters>& table) {
    table.Field("Mode", &CameraParameters::Mode);
    table.Field("Position", &CameraParameters::Position);
    table.Field("Target", &CameraParameters::Target);
}

void Decode(const Data& data, CameraRequest& value) {
    // Decoding makes a new record, so it can't withdraw a request that was made with another.
    value = data.IsNull() ? nullptr : std::make_shared<CameraParameters>(Decoded<CameraParameters>(data));
}

void Encode(JsonWriter& out, const CameraRequest& value) {
    if (value) engine::Encode(out, *value);
    else out.Null();
}

} // namespace game
