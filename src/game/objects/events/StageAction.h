#pragma once

#include "game/setpieces/FlyBillboardParams.h"
#include "game/setpieces/TornadoChaseParams.h"

#include <variant>

namespace game {

/// One step of a stage event.
struct StageAction {
    enum class Kind { Send, GoTo, Spawn };

    /// Stands for the object on whose behalf the event is raised.
    struct Transmitter {};
    using Payload = std::variant<std::monostate, Transmitter, bool, TornadoChaseParams, FlyBillboardParams>;

    Kind Type = Kind::Send;
    std::string_view Target; ///< by kind: the name of an object or of a scene, or the path of a template
    Name Message{};          ///< made with the table, so that an event interns nothing
    Payload With{};

    /// A target that is missing or inactive is skipped.
    void Run(Ref<SceneObject> transmitter) const;
};

} // namespace game
