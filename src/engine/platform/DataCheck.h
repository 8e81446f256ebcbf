#pragma once

#include <string>

namespace engine {

class World;

/// Loads every scene, template, asset and table of the world's data without starting any of it. Logs an error for
/// each file that is malformed or names something that is missing, and returns how many files it looked at.
int CheckData(World& world);

/// The same for a scene that lies outside the data folder, but throws a `DataError`.
void CheckSceneFile(World& world, const std::string& file);

} // namespace engine
