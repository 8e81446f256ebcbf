#pragma once

#include "tests/play/GameTest.h"
#include "tests/play/Pilot.h"

namespace game {

/// One stage of the menu, played with a pad from the splash to the menu again, and recorded.
///
///     ASSERT_TRUE(Begin(0));
///     ASSERT_TRUE(Pilot(*this).Follow(road, 0, 400).Await("Result").Outcome());
///     ASSERT_TRUE(ReturnToMenu());
///     SaveAndReplay("hqz");
///
/// With the variable VARKO_PICTURES set to a folder, a picture of the stage is saved there every two seconds (or every
/// VARKO_PICTURE_SECONDS), and a line tells where it was taken and what it cost to draw.
class PlaythroughTest : public GameTest {
public:
    PlaythroughTest();

    /// From the splash into that entry of the stage list.
    [[nodiscard]] bool Begin(int stageEntry);

    /// Straight into a section, for a test of that alone.
    [[nodiscard]] bool BeginIn(Name scene);

    /// From the goal through the results, and the gold medal screen if it comes. It also expects the camera to have
    /// kept the player in view all the way.
    [[nodiscard]] bool ReturnToMenu();

    /// From the goal until the results have counted up and gone: the first part of `ReturnToMenu`.
    [[nodiscard]] bool SeeTheResults();

    /// Writes "playthroughs/<stageCode>.input" into the build folder, and expects the game to end the same way on it.
    /// A run that began in a section names it, and the replay starts there.
    void SaveAndReplay(std::string_view stageCode, std::string_view scene = {});

    /// How the followers of the stage kept up with the player, over all the frames in which one ran.
    struct FollowerWatch {
        float Seconds = 0;       ///< with a follower running
        float NearSeconds = 0;   ///< of those, within `Near` of the player
        float LongestAdrift = 0; ///< seconds that one stayed out of warp reach of a player who stood on the ground
        int Warps = 0;           ///< times that one was brought back to the player
        static constexpr float Near = 20; ///< about as far as the camera stands
    };
    FollowerWatch Followers;

    /// Expects a follower to have run with the player for that long at least, mostly near, and to have been brought
    /// back whenever it fell far behind or off.
    void ExpectFollowersKeptUp(float leastSeconds) const;

    // Known after `ReturnToMenu`.
    int TotalScore = 0;
    int Rank = -1; ///< 0 is S
    bool SawGoldMedal = false;

private:
    /// Keeps the farthest that the camera stood from the player, the steepest that it looked down, and how near it came
    /// to a dash panel.
    void WatchCamera();
    void WatchFollowers();
    void TakePictureIfDue(const std::filesystem::path& folder, float interval);

    std::string ResultsLine; ///< the trace of the results' last frame
    int PicturesTaken = 0;
    Vector3 LastTarget;
    std::pair<float, std::string> FarthestView{0.0f, ""}, SteepestView{90.0f, ""}, NearestPanel{1e9f, ""};
    bool HasPictureOfResults = false;
    float Adrift = 0;
    Vector3 LastFollowerPlace;
    Ref<Component> LastFollower;
};

} // namespace game
