/*
 * Keeps the stages' routes in one map from medal to play function, filled by the stage files as
 * the program starts and read by tests that play a stage by its medal.
 */
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

/// Filled during static initialisation, hence found through a function.
std::map<std::string, StagePlay, std::less<>>& Routes() {
    static std::map<std::string, StagePlay, std::less<>> routes;
    return routes;
}

} // namespace

testing::AssertionResult StageRoute::OnInto(const Pilot& pilot, Name scene) const {
    if (testing::AssertionResult outcome = pilot.Outcome(); !outcome) return outcome;
    if (!Game.RunUntilStage(scene)) return testing::AssertionFailure() << "never reached " << scene.Text();
    return testing::AssertionSuccess();
}

bool AddStageRoute(std::string_view medal, StagePlay play) {
    // A medal already registered keeps its first route, and the result is then false.
    return Routes().emplace(std::string(medal), std::move(play)).second;
}

const StagePlay* FindStageRoute(std::string_view medal) {
    const auto found = Routes().find(medal);
    // The pointer stays valid when further routes are added, as a std::map doesn't move its
    // entries.
    return found == Routes().end() ? nullptr : &found->second;
}

} // namespace game
