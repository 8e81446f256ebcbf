#include "tests/play/PlaythroughTest.h"

#include "engine/canvas/DrawFrame.h"
#include "engine/core/Parse.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Trace.h"
#include "engine/render/Render.h"
#include "game/ui/screens/ResultsScreen.h"
#include "tests/support/DrawTest.h"
#include "tests/support/Program.h"

#include <fstream>

namespace game {
namespace {

constexpr float DefaultPictureInterval = 2; ///< seconds

/// What a replay must agree on, in the results and in its last frame.
Trace Ending() { return Trace({"ResultsScreen.TotalScore", "PlayerBase.position"}); }
constexpr std::string_view EndingOption = "--trace ResultsScreen.TotalScore,PlayerBase.position";

} // namespace

PlaythroughTest::PlaythroughTest() {
    // As on a desktop.
    for (const auto& [key, value] : {std::pair{"TouchUI", 0}, {"Vsync", 1}, {"Res", 4}}) {
        Service<Preferences>().SetDefault(key, value);
    }
    Inputs().StartRecording();

    const char* folder = std::getenv("VARKO_PICTURES");
    if (!folder) return;
    const char* seconds = std::getenv("VARKO_PICTURE_SECONDS");
    const float interval = ParseNumber<float>(seconds ? seconds : "").value_or(DefaultPictureInterval);
    RequireGlContext();
    std::filesystem::create_directories(folder);
    TheWorld->Draw = [=, this] { TakePictureIfDue(folder, interval); };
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
    Stick(0, 0);
    Release("Button A");
    if (!RunUntil([] { return static_cast<bool>(FindComponent<ResultsScreen>()); })) return false;
    std::printf("Cleared in %.1f s with %d rings and %d points\n", Attempt().time, Attempt().rings, Attempt().score);

    const Ref<ResultsScreen> results = FindComponent<ResultsScreen>();
    const auto watchResults = [&] {
        if (!results) return true;
        TotalScore = results->TotalScore;
        Rank = results->FinalRank;
        ResultsLine = Ending().Line();
        return false;
    };
    if (!RunUntil(watchResults, 60)) return false;
    std::printf("Total %d, rank %c\n", TotalScore, "SABCD"[Rank]);

    SawGoldMedal = Scenes().ActiveScene() == "GoldMedalScreen";
    if (SawGoldMedal) {
        RunSeconds(4);
        Tap(Control::A);
    }
    if (!RunUntilScene("MainMenu")) return false;
    RunSeconds(1);
    return true;
}

void PlaythroughTest::SaveAndReplay(std::string_view stageCode, std::string_view scene) {
    const auto folder = InstalledDataFolders().front().parent_path() / "playthroughs";
    const auto file = folder / Format("{}.input", stageCode);
    const int frames = TheWorld->Time.Frame();
    std::filesystem::create_directories(folder);
    std::ofstream(file) << Format("# frames {}\n", frames) << Inputs().Recording().ToText();

    const ProgramResult replay =
        RunProgram(Format("--headless {}--input '{}' --frames {} {}", scene.empty() ? "" : Format("--scene {} ", scene),
                          file.string(), frames, EndingOption));
    EXPECT_EQ(replay.Status, 0) << replay.Log;
    EXPECT_TRUE(replay.Output.find(ResultsLine) != std::string::npos) << "the replay never shows " << ResultsLine;
    EXPECT_TRUE(replay.Output.ends_with(Ending().Line() + "\n")) << "the replay does not end in " << Ending().Line();
}

void PlaythroughTest::TakePictureIfDue(const std::filesystem::path& folder, float interval) {
    const bool isDue = TheWorld->Time.Frame() % Max(RoundToInt(interval * FramesPerSecond), 1) == 0;
    if (!isDue || !FindComponent<PlayerCamera>()) return;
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
