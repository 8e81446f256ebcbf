#pragma once

#include "game/objects/events/StageAction.h"

namespace game {

struct StageEvent {
    std::string_view EventName;
    List<StageAction> Actions; ///< in the order in which they run
};

/// The script of the scene "<Stage>_<Section>".
struct SectionEvents {
    std::string_view Stage;
    std::string_view Section;
    List<StageEvent> Events;
};

/// What every event does in every section. Scenes must match its names to the letter.
const List<SectionEvents>& EventTable();

} // namespace game
