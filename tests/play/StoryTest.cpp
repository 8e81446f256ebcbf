#include "engine/canvas/CanvasText.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/core/story/GameData.h"
#include "game/objects/events/ScenePortal.h"
#include "game/objects/pickups/Gem.h"
#include "game/ui/widgets/MenuList.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

using enum Control;

/// A stage, and how a player reaches it from the top page of the main menu: by the stage list, or by an arch of the
/// proving ground.
struct StoryStage {
    std::string_view Medal;
    Name FirstSection;
    std::optional<int> MenuEntry;
    std::string_view Arch = {};
};

/// In the order of the medal list, which is the order in which a player meets the stages: the stage list's three, then
/// the arches.
const std::array<StoryStage, 10> Stages{{
    {"hqz_vk", "hqz_a_vk", 0},
    {"kzm_vk", "kzm_a_vk", 1},
    {"rqf_vk", "rqf_a_vk", 2},
    {"gvt_vk", "gvt_a_vk", {}, "ToAvenue"},
    {"ypd_vk", "ypd_a_vk", {}, "ToHollow"},
    {"nzx_vk", "nzx_a_vk", {}, "ToStation"},
    {"zlw_vk", "zlw_a_vk", {}, "ToWilds"},
    {"mjb_vk", "mjb_a_vk", {}, "ToKeep"},
    {"uxe_vk", "uxe_a_vk", {}, "ToWaterWorks"},
    {"hqz_pm", "hqz_a_pm", {}, "ToBayAsPemmo"},
}};

constexpr std::string_view GemButton = "Right Trigger";
constexpr int RingsToTransform = 50;

/// The whole story from an empty user folder: every stage in turn, each by the way that a player takes, to rank S and
/// its gold medal; then what the tenth medal brings.
class StoryTest : public PlaythroughTest {
public:
    static GameData::StoryData Story() { return GameManager::Instance()->GetStoryData(); }

    static Ref<Gem> RainbowGem() {
        for (const Ref<Gem>& gem : FindComponents<Gem>()) {
            if (gem->GemType == Gem::Type::Rainbow) return gem;
        }
        return nullptr;
    }

    /// From the top page of the main menu to the player's control in the stage's first section.
    [[nodiscard]] testing::AssertionResult Enter(const StoryStage& stage) {
        if (stage.MenuEntry) {
            if (!ChooseStage(*stage.MenuEntry)) return testing::AssertionFailure() << "the stage list let nobody in";
        } else {
            if (!ChooseTestStage()) return testing::AssertionFailure() << "the game room's row led nowhere";
            EXPECT_FALSE(RainbowGem()) << "before the tenth medal";
            if (auto walked = WalkThrough(stage.Arch); !walked) return walked;
        }
        if (Scenes().ActiveScene() != stage.FirstSection) {
            return testing::AssertionFailure() << "came into " << Scenes().ActiveScene().Text();
        }
        return testing::AssertionSuccess();
    }

    /// From the proving ground's start round the loop, and on through the arch.
    [[nodiscard]] testing::AssertionResult WalkThrough(std::string_view arch) {
        const Ref<SceneObject> gate = FindObject(Format("{}/Gate", arch));
        if (!gate) return testing::AssertionFailure() << "no arch " << arch;
        const Vector3 portal = FindObject(arch)->Position();
        const Name scene = gate->GetComponent<ScenePortal>()->Scene;
        Pilot walk(*this);
        walk.Leg("round the loop", [&] { return Stick(0, 1), Player().Position().z > LoopEnd; });
        // North beside the slopes to the row of arches by the north wall, and along it.
        walk.RunTo({LoopExitX, 0, ArchesRow}).RunTo({portal.x, 0, ArchesRow}).RunTo(portal + Vector3{0, 0, 3}, 1);
        if (auto walked = walk.Outcome(); !walked) return walked;
        if (!RunUntilStage(scene)) return testing::AssertionFailure() << "never reached " << scene.Text();
        return testing::AssertionSuccess();
    }

    /// Plays the stage to its goal by its own route, again after a lesser rank as a player would, until the results give
    /// rank S and the gold medal.
    void EarnTheMedal(const StoryStage& stage) {
        SCOPED_TRACE(stage.Medal);
        const StagePlay* route = FindStageRoute(stage.Medal);
        ASSERT_TRUE(route) << "no route is known";
        for (int attempt = 1; ; ++attempt) {
            ASSERT_TRUE(Enter(stage));
            if (const testing::AssertionResult played = (*route)(*this); !played) {
                ASSERT_LT(attempt, MostAttempts) << played.message();
                std::printf("%s in %s: once more\n", played.message(), stage.Medal.data());
                ASSERT_TRUE(LeaveTheStage());
                continue;
            }
            ASSERT_TRUE(SeeTheResults());
            EXPECT_TRUE(Story().HasFlag(Format("{}_clear", stage.Medal)));
            if (Rank == 0) break;
            EXPECT_FALSE(Story().HasFlag(stage.Medal));
            ASSERT_LT(attempt, MostAttempts) << "rank S never came";
            std::printf("Rank %c in %s: once more\n", "SABCD"[Rank], stage.Medal.data());
            ASSERT_TRUE(RunUntilScene("MainMenu"));
            RunSeconds(1);
        }
        EXPECT_TRUE(Story().HasFlag(stage.Medal));
        ASSERT_EQ(Scenes().ActiveScene(), "GoldMedalScreen");
        ++MedalsWon;
        EXPECT_EQ(Story().StoryGoldMedals, MedalsWon);
        const bool isLast = MedalsWon == static_cast<int>(Stages.size());
        EXPECT_EQ(The<CanvasText>("Earned")->IsEnabled(), isLast);
        EXPECT_EQ(The<CanvasText>("Unearned")->IsEnabled(), !isLast);
        RunSeconds(4);
        Tap(A);
    }

    /// From a run gone wrong, back in control, by the pause menu's exit to the main menu.
    [[nodiscard]] bool LeaveTheStage() {
        const auto isInPlay = [&] {
            return GameState() == GameManager::State::Playing && FindComponent<PlayerCamera>() && !Player().IsDead;
        };
        Stick(0, 0);
        if (!RunUntil(isInPlay, 15)) return false;
        RunSeconds(1);
        Pause();
        Tap({Up, A}); // the last row
        if (!RunUntilScene("MainMenu")) return false;
        RunSeconds(1);
        return true;
    }

    /// In the proving ground: picks up the rainbow gem, which is then chosen like any other; takes fifty rings round the
    /// loop and along the light dash's line up to the tower; and transforms there.
    void ShowTheSuperForm() {
        const Ref<Gem> rainbow = RainbowGem();
        ASSERT_TRUE(rainbow) << "the rainbow gem did not appear";
        const Vector3 gem = rainbow->Position().WithY(0);
        Pilot walk(*this);
        // Past the companions' row and round the gems' row, to a stop; then across its rainbow end, and no other gem.
        walk.RunTo({0, 0, 10}).RunTo({-16, 0, 10}).RunTo({-18, 0, 38}).Wait(1.5f);
        const Vector3 across = Normalized((gem - Player().Position()).WithY(0));
        walk.RunTo(gem + across * 3, 1).Wait(1);
        ASSERT_TRUE(walk.Outcome());
        ASSERT_FALSE(rainbow) << "not picked up";
        VarkoNew& lead = PlayerAs<VarkoNew>();
        EXPECT_EQ(lead.ActiveGem, VarkoNew::Gem::Rainbow);
        EXPECT_TRUE(Story().ObtainedGems->Contains(GameData::StoryData::LastGemId));
        for (const VarkoNew::Gem chosen : {VarkoNew::Gem::None, VarkoNew::Gem::Rainbow}) {
            Hold("D-Pad X");
            RunSeconds(0.2f);
            Release("D-Pad X");
            RunFrames(1);
            EXPECT_EQ(lead.ActiveGem, chosen);
        }

        // Back behind the start, and on round the loop, where the camera comes round behind the runner.
        walk.RunTo({-6, 0, 8}).RunTo({0, 0, -8}).Wait(1);
        walk.Leg("onto the loop's road", [&] { return walk.SteerToward({0, 0, 200}), Player().Position().z > 40; });
        walk.Leg("round the loop", [&] { return Stick(0, 1), Player().Position().z > LoopEnd; });
        walk.RunTo(HighLine - Vector3{0, 0, 6}).LightDash(HighLine).Await("Ground");
        ASSERT_TRUE(walk.Outcome());
        const int rings = Attempt().rings;
        ASSERT_GE(rings, RingsToTransform);

        Press(GemButton);
        ASSERT_TRUE(RunUntil([&] { return lead.IsSuper; }, 2)) << "no transformation";
        ASSERT_TRUE(RunUntilState("Ground", 2));
        // The form costs a ring a second from its coming, a second before the transformation ends.
        RunSeconds(3);
        EXPECT_TRUE(lead.IsSuper);
        EXPECT_NEAR(Attempt().rings, rings - 4, 1);
    }

    static constexpr float LoopEnd = 100;   ///< z beyond the loop
    static constexpr float LoopExitX = 9;   ///< where the loop lets out
    static constexpr float ArchesRow = 176; ///< z before the arches
    static constexpr Vector3 HighLine{24, 1.2f, 101}; ///< the first ring of the light dash's line up to the tower

    /// Of a stage. A run by its route may take a hit that costs it the rank, as an enemy or a hazard stands at another
    /// moment of its round when the stage is reached at another time.
    static constexpr int MostAttempts = 3;

    int MedalsWon = 0;
};

TEST_F(StoryTest, TenGoldMedalsBringTheCreditsTheRainbowGemAndTheSuperForm) {
    Scenes().LoadNow("Splash");
    ASSERT_TRUE(OpenMainMenu());
    for (const StoryStage& stage : Stages) {
        EarnTheMedal(stage);
        if (HasFatalFailure()) return;
        if (&stage == &Stages.back()) break;
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        RunSeconds(1);
        EXPECT_FALSE(Story().HasFlag("stg_all_clear"));
    }

    // The last medal's screen leads to the credits, and they back to the menu.
    EXPECT_TRUE(Story().HasFlag("stg_all_clear"));
    ASSERT_TRUE(RunUntilScene("Credits"));
    EXPECT_TRUE(Story().HasFlag("credits_played"));
    ASSERT_TRUE(RunUntilScene("MainMenu", 30));
    RunSeconds(1);

    // The medal list shows all ten won.
    Tap({A, Down, A}); // single player, its gold medal results
    EXPECT_EQ(The<CanvasText>("MedalCount")->Text, "10");
    const MenuList& medals = *FindObject("VarkoMedals")->GetComponentInChildren<MenuList>();
    ASSERT_EQ(medals.Count(), static_cast<int>(Stages.size()));
    for (int row = 0; row < medals.Count(); ++row) EXPECT_EQ(medals.Row(row).Picture->Sprite->SpriteName, "Medal") << row;
    Tap({B, B}); // back to the top page

    // In the proving ground the rainbow gem now stands at the end of the gems' row.
    ASSERT_TRUE(ChooseTestStage());
    ShowTheSuperForm();
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
