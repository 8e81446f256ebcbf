#include "game/core/story/SaveFile.h"

#include "game/core/story/Nrbf.h"

namespace game {
namespace {

using nrbf::Graph;
using nrbf::Value;
using StoryData = GameData::StoryData;


Value Expect(const Graph& graph, Value instance, std::string_view className) {
    if (graph.ClassName(instance) != className) throw nrbf::Malformed("an object is of the wrong class");
    return instance;
}

/// Whether a class is one of the platform's generic collections of one item type, as in
/// "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, ...]]".
bool IsCollectionOf(std::string_view className, std::string_view collection, std::string_view item) {
    const auto skip = [&](std::string_view part) {
        if (!className.starts_with(part)) return false;
        className.remove_prefix(part.size());
        return true;
    };
    skip("System.Collections.Generic.");
    if (!skip(collection) || !skip("`1[[")) return false;
    skip("System.");
    return skip(item) && (className.starts_with(',') || className.starts_with(']'));
}

/// Only the game's records and the two collections that they hold are read: any other class makes the file unusable.
void ExpectCollection(const Graph& graph, Value instance, std::string_view collection, std::string_view item) {
    if (!IsCollectionOf(graph.ClassName(instance), collection, item)) {
        throw nrbf::Malformed("a collection is of the wrong class");
    }
}

/// A count outside 0 to the most was not written by the game, so the file is not trusted.
int ReadCount(Value count) {
    const int value = Graph::Int(count);
    if (value < 0 || value > StoryData::MostCount) throw nrbf::Malformed("a count that play cannot make");
    return value;
}

/// A stored list is an array with room to spare, and the number of its items that are in use.
List<int> ReadGems(const Graph& graph, Value list) {
    if (list.IsNull()) return {};
    ExpectCollection(graph, list, "List", "Int32");
    const auto items = graph.Items(graph.Member(list, "_items"));
    const int size = Graph::Int(graph.Member(list, "_size"));
    if (size < 0 || size > std::ssize(items)) throw nrbf::Malformed("a list is longer than its array");

    // Each gem is won once; the "no gem" entry stands once too.
    List<int> gems;
    std::array<bool, StoryData::LastGemId + 1> isHeld{};
    for (const Value item : items.first(static_cast<std::size_t>(size))) {
        const int id = Graph::Int(item);
        if (id < 0 || id > StoryData::LastGemId) throw nrbf::Malformed("a gem that does not exist");
        if (std::exchange(isHeld[static_cast<std::size_t>(id)], true)) throw nrbf::Malformed("a gem held twice");
        gems.push_back(id);
    }
    return gems;
}

std::shared_ptr<GameData::FlagSet> ReadFlags(const Graph& graph, Value set) {
    if (set.IsNull()) return nullptr;
    ExpectCollection(graph, set, "HashSet", "String");
    auto flags = std::make_shared<GameData::FlagSet>();

    // A set that never held anything is stored without its array.
    if (!graph.HasMember(set, "Elements") && Graph::Int(graph.Member(set, "Capacity")) == 0) return flags;
    const Value elements = graph.Member(set, "Elements");
    if (elements.IsNull()) return flags;
    for (const Value element : graph.Items(elements)) {
        if (!element.IsNull()) flags->insert(graph.Text(element));
    }
    return flags;
}

StoryData ReadStory(const Graph& graph) {
    const Value root = Expect(graph, graph.Root(), "GameData+SaveData");
    const Value record = Expect(graph, graph.Member(root, "varko"), "GameData+StoryData");

    StoryData story;
    story.Lives = ReadCount(graph.Member(record, "Lives"));
    *story.ObtainedGems = ReadGems(graph, graph.Member(record, "ObtainedGems"));
    story.Flags = ReadFlags(graph, graph.Member(record, "Flags"));
    story.StoryGoldMedals = ReadCount(graph.Member(record, "StoryGoldMedals"));
    return story;
}

} // namespace

std::optional<StoryData> ParseSaveFile(std::string_view bytes) {
    try {
        return ReadStory(Graph::Read(bytes));
    } catch (const nrbf::Malformed&) {
        return std::nullopt;
    }
}

} // namespace game
