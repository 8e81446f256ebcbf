/*
 * Carries out one step of an event: the payload is first turned into an Argument, then the kind
 * picks the Game call that gets it.
 */
#include "game/objects/events/StageAction.h"

#include "game/core/flow/Game.h"

namespace game {
namespace {

struct ToArgument {
    Ref<SceneObject> Transmitter;

    Argument operator()(std::monostate) const { return {}; }
    Argument operator()(StageAction::Transmitter) const { return Transmitter; }
    // The overloads above win for their own types, since a non-template is preferred on an equal
    // match; the bool and the parameter structs come here.
    Argument operator()(const auto& value) const { return value; }
};

} // namespace

void StageAction::Run(Ref<SceneObject> transmitter) const {
    const Argument argument = std::visit(ToArgument{transmitter}, With);
    switch (Type) {
    case Kind::Send: return Game::ProcessMessage(Target, Message, argument);
    case Kind::GoTo: return Game::ChangeArea(Target);
    case Kind::Spawn: return Game::NewActor(Target, argument);
    }
}

} // namespace game
