/*
 * Compares the event table with the objects of a scene before play. It finds the scene's part by
 * the same name split that EventStation uses, gathers the names of all objects under the roots,
 * and reports the sends that have no receiver among them.
 */
#include "game/objects/events/EventTableCheck.h"

#include "game/core/helpers/Helper.h"
#include "game/objects/events/EventTable.h"

#include <set>

namespace game {
namespace {

void CollectNames(const SceneObject& object, std::set<std::string, std::less<>>& names) {
    names.emplace(object.GetName().Text());
    for (int index = 0; index < object.ChildCount(); ++index) CollectNames(object.Child(index), names);
}

} // namespace

void CheckStageEvents(std::string_view scene, std::span<SceneObject* const> roots) {
    const std::string_view stage = Helper::NamePart(scene, 0);
    const std::string section = Format("{}_{}", Helper::NamePart(scene, 1), Helper::NamePart(scene, 2));
    const auto part = std::ranges::find_if(
        EventTable(), [&](const SectionEvents& events) { return events.Stage == stage && events.Section == section; });
    if (part == EventTable().end()) return;

    // The transparent std::less lets contains take a string_view without making a string.
    std::set<std::string, std::less<>> names;
    for (const SceneObject* root : roots) CollectNames(*root, names);
    std::string missing;
    for (const StageEvent& event : part->Events) {
        for (const StageAction& action : event.Actions) {
            // For the other kinds the target is a scene or a template path, which is not looked
            // for among the objects.
            if (action.Type != StageAction::Kind::Send || names.contains(action.Target)) continue;
            missing += Format("{}\"{}\" ({} of \"{}\")", missing.empty() ? "" : ", ", action.Target, action.Message,
                              event.EventName);
        }
    }
    // Thrown after the loops, so that one run lists all the gaps.
    if (!missing.empty()) throw DataError(Format("the event table sends to objects that the scene lacks: {}", missing));
}

} // namespace game
