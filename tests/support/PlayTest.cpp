/*
 * Builds a scene's JSON around the objects of a test, loads it like any other scene and then
 * drives it through named inputs. An input keeps its value until it is set again.
 */
#include "tests/support/PlayTest.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "game/core/helpers/Helper.h"

namespace game {
namespace {

// The box is 1 thick and centred at -0.5, which puts its top at y = 0. The comma at the end joins
// it to the stage object that follows.
constexpr std::string_view Floor = R"({"name": "Floor", "layer": "PlayerCollision", "tag": "Normal",
    "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "Size": [2000, 1, 2000]}]},)";

} // namespace

void PlayTest::Play(std::string_view objects, const StageSetup& setup) {
    Service<Preferences>().SetDefault("TouchUI", 0); // as on a desktop: the pad feeds the input

    // What follows the list's opening bracket.
    const std::string_view rest = objects.substr(objects.find('[') + 1);
    // "[]" leaves just "]", which needs no comma before it. In both cases the bracket that is left
    // closes the scene's own list.
    const bool isEmpty = rest.find('{') == std::string_view::npos;
    const Vector3 start = setup.Start + Vector3::Up * PlayerBase::StandingHeight;
    const std::string scene = Format(R"({{"objects": [{}
        {{"name": "Stage", "components": [
            {{"type": "StageManager", "_Stage": "{}", "StageSection": "{}", "FirstSection": true}}]}},
        {{"name": "Start", "position": [{}, {}, {}], "components": [{{"type": "PlayerStart", "Player_Name": "{}"}}]}}
        {}{}}})",
                                     setup.HasFloor ? Floor : "", setup.Stage, setup.Section, start.x, start.y, start.z,
                                     setup.Character, isEmpty ? "" : ",", rest);

    // From a file, so that a death can load it again.
    const std::string name = setup.Scene.empty() ? Format("test_{}_vk", ++StagesPlayed) : setup.Scene;
    // "@Spring" becomes "DefaultPrefabs/Objects/Common/Spring".
    ExtraData.Write("scenes/" + name + ".json", Helper::Replaced(scene, "@", "DefaultPrefabs/Objects/Common/"));
    Scenes().LoadNow(name);
    RunSeconds(0.1f);
}

void PlayTest::Stick(float x, float y) {
    Hold("Left Stick X", x);
    Hold("Left Stick Y", y);
}

void PlayTest::Hold(std::string_view input, float value) { Inputs().Set(input, value); }

void PlayTest::Press(std::string_view button) {
    Hold(button);
    RunFrames(1);
    Release(button);
    // The frame after the release lets a second `Press` of the same button count as a new one.
    RunFrames(1);
}

bool PlayTest::RunUntilState(Name state, float seconds) {
    return RunUntil([&] { return State() == state; }, seconds);
}

void PlayTest::Teleport(Vector3 feet) {
    // Player and camera move by the same offset, so the view stays as it was: from feet at z = 2
    // to z = 10, both shift by 8.
    const Vector3 offset = feet + Vector3::Up * PlayerBase::StandingHeight - Player().Position();
    Player().Object().Translate(offset);
    TheCamera().Object().Translate(offset);
}

} // namespace game
