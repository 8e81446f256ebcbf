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

struct XmlElement;

/// A game's own check of an XML table that has been parsed, by its file (such as "resources/Texts/msg.xml") and its
/// root element. It throws a `DataError`.
using TableCheck = std::function<void(std::string_view file, const XmlElement& root)>;

/// Loads every scene, template, asset and table of the world's data without starting any of it. Logs an error for
/// each file that is malformed or names something that is missing, and returns how many files it looked at.
int CheckData(World& world, const SceneCheck& checkScene = {}, const TableCheck& checkTable = {});

/// The same for a scene that lies outside the data folder, but throws a `DataError`.
void CheckSceneFile(World& world, const std::string& file, const SceneCheck& checkScene = {});

} // namespace engine
