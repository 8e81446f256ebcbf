#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;
class World;

/// A game's own check of a scene that has been built, by its name and its root objects. It throws a `DataError`.
using SceneCheck = std::function<void(std::string_view scene, std::span<SceneObject* const> roots)>;

/// Loads every scene, template, asset and table of the world's data without starting any of it. Logs an error for
/// each file that is malformed or names something that is missing, and returns how many files it looked at.
int CheckData(World& world, const SceneCheck& checkScene = {});

/// The same for a scene that lies outside the data folder, but throws a `DataError`.
void CheckSceneFile(World& world, const std::string& file, const SceneCheck& checkScene = {});

} // namespace engine
