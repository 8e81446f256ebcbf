/*
 * Looks through the listed pads each frame and sets two flags by the length of a pad's name, not
 * its text.
 */
#include "game/core/components/DontDestroy.h"

#include "engine/input/Input.h"

namespace game {

ENGINE_REGISTER(DontDestroy);

void DontDestroy::Register(ClassTable<DontDestroy>& table) {
    table.Field("Xbox_One_Controller", &DontDestroy::Xbox_One_Controller);
    table.Field("PS4_Controller", &DontDestroy::PS4_Controller);
}

void DontDestroy::FrameTick() {
    constexpr std::size_t PS4NameLength = 19, XboxOneNameLength = 33;
    for (const std::string& pad : Inputs().PadNames) {
        // Names of other lengths leave the flags as they were. With several matching pads the last
        // one decides, since each match sets both flags.
        if (pad.size() != PS4NameLength && pad.size() != XboxOneNameLength) continue;
        PS4_Controller = pad.size() == PS4NameLength;
        Xbox_One_Controller = !PS4_Controller;
        LogInfo("{} CONTROLLER IS CONNECTED", PS4_Controller ? "PS4" : "XBOX ONE");
    }
}

} // namespace game
