/*
 * Plays stages from the menu or from a scene, and watches the camera and the follower while they
 * run. The constructor starts the recording and hangs the watchers on the world's Draw hook, where
 * they gather extremes and times. SeeTheResults judges the camera's extremes and keeps the final
 * score, and ExpectFollowersKeptUp judges the follower. SaveAndReplay then writes the recorded
 * input to a file, runs the program on it and compares the endings, so it has to come after the
 * results.
 */
#include "tests/play/PlaythroughTest.h"

#include "engine/canvas/DrawFrame.h"
#include "engine/core/Parse.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Trace.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "game/characters/followers/AmigoAI.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/objects/launchers/DashPanel.h"
#include "game/ui/screens/ResultsScreen.h"
#include "tests/support/DrawTest.h"
#include "tests/support/Program.h"

#include <fstream>

namespace game {
namespace {

constexpr float DefaultPictureInterval = 2; ///< seconds

// A player is lost to view beyond this: about 40 pixels tall at 720 lines, at the narrowest field of view.
constexpr float FarthestFollow = 20;
constexpr float SteepestFollow = -55; ///< degrees below the horizon
constexpr float CutDistance = 10;     ///< a jump of the target in one frame that the camera may take a step to follow
// Equals a lean of about 26 degrees.
constexpr float UprightShare = 0.9f;  ///< of the player's up along the world's
constexpr float PanelClearance = 0.95f; ///< from the middle of a dash panel to the lens, which would cut through it

/// What a replay must agree on, in the results and in its last frame.
Trace Ending() { return Trace({"ResultsScreen.TotalScore", "PlayerBase.position"}); }
// Names the same values as Ending, since the program's output is compared with that trace's text.
constexpr std::string_view EndingOption = "--trace ResultsScreen.TotalScore,PlayerBase.position";

} // namespace

PlaythroughTest::PlaythroughTest() {
    // As on a desktop.
    for (const auto& [key, value] : {std::pair{"TouchUI", 0}, {"Vsync", 1}, {"Res", 4}}) {
        Service<Preferences>().SetDefault(key, value);
    }
    // Recording starts before any scene is loaded, so that the input lines up with the frame count
    // that SaveAndReplay passes on.
    Inputs().StartRecording();
    TheWorld->Draw = [this] {
        WatchCamera();
        WatchFollowers();
    };

    const char* folder = std::getenv("VARKO_PICTURES");
    if (!folder) return;
    const char* seconds = std::getenv("VARKO_PICTURE_SECONDS");
    // Without a number, or with text that is not one, the default of 2 seconds holds.
    const float interval = ParseNumber<float>(seconds ? seconds : "").value_or(DefaultPictureInterval);
    RequireGlContext();
    std::filesystem::create_directories(folder);
    // Replaces the hook set above, so the watchers have to be called here as well.
    TheWorld->Draw = [=, this] {
        WatchCamera();
        WatchFollowers();
        TakePictureIfDue(folder, interval);
    };
}

bool PlaythroughTest::Begin(int stageEntry) {
    Scenes().LoadNow("Splash");
    return OpenMainMenu() && ChooseStage(stageEntry);
}

bool PlaythroughTest::BeginIn(Name scene) {
    Scenes().LoadNow(scene.Text());
    return RunUntilStage(scene);
}

bool PlaythroughTest::ReturnToMenu() {
    // Comes first because it waits for the results to close, and only then does the active scene
    // tell whether a medal is shown.
    if (!SeeTheResults()) return false;
    SawGoldMedal = Scenes().ActiveScene() == "GoldMedalScreen";
    if (SawGoldMedal) {
        RunSeconds(4);
        Tap(Control::A);
    }
    if (!RunUntilScene("MainMenu")) return false;
    RunSeconds(1);
    return true;
}

bool PlaythroughTest::SeeTheResults() {
    // The camera is judged here, with the run behind it, so a test that never gets to its results
    // does not check these limits.
    EXPECT_LE(FarthestView.first, FarthestFollow) << "the camera stood farthest " << FarthestView.second;
    EXPECT_GE(SteepestView.first, SteepestFollow) << "the camera looked down steepest " << SteepestView.second;
    EXPECT_GE(NearestPanel.first, PanelClearance) << "the camera skimmed a dash panel " << NearestPanel.second;
    // A route may end with the stick tilted or the jump button down, and held inputs would carry
    // over into the results.
    Stick(0, 0);
    Release("Button A");
    if (!RunUntil([] { return static_cast<bool>(FindComponent<ResultsScreen>()); })) return false;
    std::printf("Cleared in %.1f s with %d rings and %d points\n", Attempt().time, Attempt().rings, Attempt().score);

    const Ref<ResultsScreen> results = FindComponent<ResultsScreen>();
    // The screen and its values go away together, so they are copied in every frame and the last
    // copy stands when the screen has closed.
    const auto watchResults = [&] {
        if (!results) return true;
        TotalScore = results->TotalScore;
        Rank = results->FinalRank;
        ResultsLine = Ending().Line();
        return false;
    };
    if (!RunUntil(watchResults, 60)) return false;
    // The rank picks a letter, from 0 for S to 4 for D.
    std::printf("Total %d, rank %c\n", TotalScore, "SABCD"[Rank]);
    return true;
}

void PlaythroughTest::SaveAndReplay(std::string_view stageCode, std::string_view scene) {
    const auto folder = InstalledDataFolders().front().parent_path() / "playthroughs";
    const auto file = folder / Format("{}.input", stageCode);
    const int frames = TheWorld->Time.Frame();
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the program reads it.
    std::ofstream(file) << Format("# frames {}\n", frames) << Inputs().Recording().ToText();

    const ProgramResult replay =
        RunProgram(Format("--headless {}--input '{}' --frames {} {}", scene.empty() ? "" : Format("--scene {} ", scene),
                          file.string(), frames, EndingOption));
    EXPECT_EQ(replay.Status, 0) << replay.Log;
    // The results line shows somewhere in the middle of the output, while the last line has to
    // match this world as it stands now. No frame may run between the count above and this
    // comparison.
    EXPECT_TRUE(replay.Output.find(ResultsLine) != std::string::npos) << "the replay never shows " << ResultsLine;
    EXPECT_TRUE(replay.Output.ends_with(Ending().Line() + "\n")) << "the replay does not end in " << Ending().Line();
}

void PlaythroughTest::WatchCamera() {
    const auto camera = FindComponent<PlayerCamera>();
    if (!camera || !camera->PlayerBase || camera->CameraState == PlayerCamera::State::Death) return;
    const PlayerBase& player = *camera->PlayerBase;
    if (player.GetState() == "Result") return;

    const SceneObject& lens = camera->Camera->Object();
    // What the camera follows: the player, or whatever carries him.
    const Vector3 body = camera->Target ? camera->Target->Position() : player.Position() + player.Up() * 0.5f;
    const float distance = Length(body - lens.Position());
    // A teleport, as a ride's start may be, leaves the camera behind until its next step.
    const bool wasCut = Length(body - LastTarget) > CutDistance;
    // Updated even on a cut, so that just the one frame is skipped and the next is measured from
    // the new place.
    LastTarget = body;
    if (wasCut) return;
    const std::string where = Format("at {:.1f} s, ({:.0f}, {:.1f}, {:.0f}), {} with the camera {}", Attempt().time,
                                     body.x, body.y, body.z, player.GetState().Text(), EnumName(camera->CameraState));
    if (distance > FarthestView.first) FarthestView = {distance, where};
    for (const auto& panel : FindComponents<DashPanel1>()) {
        const float gap = Length(panel->Position() - lens.Position());
        if (gap < NearestPanel.first) NearestPanel = {gap, where};
    }

    // Round a loop the view turns with the player.
    if (Dot(player.Up(), Vector3::Up) < UprightShare) return;
    // The sine of the pitch is the height of the view's direction: -0.82 is about -55 degrees. The
    // clamp keeps a rounding error past 1 from making asin return NaN.
    const float pitch = std::asin(Clamp(lens.Forward().y, -1.0f, 1.0f)) * RadiansToDegrees;
    if (pitch < SteepestView.first) SteepestView = {pitch, where};
}

void PlaythroughTest::ExpectFollowersKeptUp(float leastSeconds) const {
    std::printf("A follower ran %.1f s, %.1f s of it near, at most %.2f s adrift, brought back %d times\n",
                Followers.Seconds, Followers.NearSeconds, Followers.LongestAdrift, Followers.Warps);
    // Guards against a run without a follower, whose zero time adrift would pass the last check.
    EXPECT_GT(Followers.Seconds, leastSeconds);
    EXPECT_GT(Followers.NearSeconds, Followers.Seconds / 2);
    EXPECT_LT(Followers.LongestAdrift, 0.2f) << "left behind, and not brought back";
}

void PlaythroughTest::WatchFollowers() {
    const auto camera = FindComponent<PlayerCamera>();
    Ref<AmigoAI> follower;
    for (const auto& candidate : FindComponents<AmigoAI>()) {
        if (candidate->IsEnabled()) follower = candidate;
    }
    if (!camera || !camera->PlayerBase || !follower) {
        // With no follower to watch, the time adrift starts over, and the next one to appear is
        // not compared with the place of the last.
        Adrift = 0;
        LastFollower = nullptr;
        return;
    }
    PlayerBase& player = *camera->PlayerBase;
    const float frame = 1.0f / static_cast<float>(FramesPerSecond);
    const float apart = Distance(follower->Position(), player.Position());
    Followers.Seconds += frame;
    if (apart < FollowerWatch::Near) Followers.NearSeconds += frame;
    const bool isSameFollower = LastFollower.Get() == follower.Get();
    // No follower runs that far in one frame, so such a leap counts as being brought back. A
    // different follower is no leap.
    if (isSameFollower && Distance(follower->Position(), LastFollowerPlace) > AmigoAIBase::c_distance_is_far / 2) {
        ++Followers.Warps;
    }
    LastFollower = follower;
    LastFollowerPlace = follower->Position();

    // Time adrift counts only while the lead stands on the ground, is in none of these states, and
    // the follower is free to move.
    const bool shouldWarp = apart > AmigoAIBase::c_distance_is_far && player.IsGrounded() &&
                            !player.GetState().IsAnyOf("Grinding", "Talk", "Result") && !follower->TotalControlLock;
    // Any frame that breaks the conditions sets this back to 0, so the longest value is one
    // unbroken stretch and not a sum.
    Adrift = shouldWarp ? Adrift + frame : 0;
    Followers.LongestAdrift = Max(Followers.LongestAdrift, Adrift);
}

void PlaythroughTest::TakePictureIfDue(const std::filesystem::path& folder, float interval) {
    // The lower bound of 1 keeps a very short interval from dividing by zero, and takes a picture
    // in every frame instead.
    const bool isDue = TheWorld->Time.Frame() % Max(RoundToInt(interval * FramesPerSecond), 1) == 0;
    if (!isDue || !FindComponent<PlayerCamera>()) return;
    // The exchange gives the old value and stores the new one, so the first frame of the results
    // passes and later ones return here: one picture of them is enough.
    if (std::exchange(HasPictureOfResults, State() == "Result") && HasPictureOfResults) return;

    RenderTexture picture(Service<Screen>().Window, TargetFormat::Color);
    DrawFrame(picture);
    const std::string name = Format("{:03}.png", PicturesTaken++);
    picture.ReadPixels().SavePng((folder / name).string());

    const Vector3 place = Player().Position();
    const DrawStats& cost = Service<DrawStats>();
    std::puts(Format("{} {:.1f} s ({:.0f}, {:.1f}, {:.0f}) {} at {:.0f}, {} rings; {} calls, {} triangles", name,
                     Attempt().time, place.x, place.y, place.z, State().Text(), Player().CurSpeed, Attempt().rings,
                     cost.DrawCalls, cost.Triangles)
                  .c_str());
}

} // namespace game
