#pragma once

#include "game/Engine.h"

/// What a stage's scripted events can do. A name that matches no active object is ignored.
namespace game::Game {

/// Goes on to another section of the stage, with the clock running on from where it is.
void ChangeArea(std::string_view area);

/// Sends "OnEventSignal".
void Signal(std::string_view object);
void ProcessMessage(std::string_view object, Name message, const Argument& argument = {});

/// Sends "StartGroup".
void StartEntityByName(std::string_view entity);

/// Creates a template at the origin and sends it "OnActorCreate".
void NewActor(std::string_view prefabName, const Argument& argument = {});

} // namespace game::Game
