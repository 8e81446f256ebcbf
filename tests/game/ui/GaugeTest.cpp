/*
 * Drives the HUD's action gauge and gem levels in a running stage, then reads the results from
 * both the HUD's own fields and the canvas objects. The fixture's constructor starts the stage, so
 * each test begins with a fresh HUD, and SelectGem comes before whatever depends on a chosen gem.
 * Simulated time passes in RunSeconds and RunFrames, so the expected values are rates multiplied
 * by those seconds.
 */
#include "engine/canvas/Slider.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/ui/gauge/GemPanel.h"
#include "tests/game/ui/HudTest.h"

namespace game {
namespace {

class GaugeTest : public HudTest {
public:
    static constexpr int Red = static_cast<int>(VarkoNew::Gem::Red);

    GaugeTest() { Play(); }

    // The record and the player have to agree on the gem: index 1 is the slot that id takes in the
    // list {0, id}.
    void SelectGem(int id) {
        *GameData::Instance()->Varko.ObtainedGems = {0, id};
        PlayerAs<VarkoNew>().GemSelector = id;
        PlayerAs<VarkoNew>().ObtainedGemIndex = 1;
    }
};

TEST_F(GaugeTest, RefillsAfterItsDelayAndOnlyWithAGemSelected) {
    EXPECT_EQ(Hud().ActionDisplay, 100);
    Hud().DrainActionGauge(60);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(The<Slider>("Gauge/Track")->Value(), 0.4f);

    SelectGem(Red);
    Hud().DrainActionGauge(0);
    // The gauge stands at 100 - 60 = 40. The first 1.5 seconds are the delay, and the other 2
    // refill it at 10 a second, to 60.
    RunSeconds(1.5f + 2);
    EXPECT_NEAR(Hud().ActionDisplay, 40 + 2 * 10, 0.4f);
}

TEST_F(GaugeTest, TheRedGemDrainsInRealTimeButNotWhilePaused) {
    SelectGem(Red);
    Hold("Right Trigger");
    RunSeconds(2);
    EXPECT_NEAR(Hud().ActionDisplay, 100 - 2 * 15 * 1.25f, 1);

    Press("Start");
    RunFrames(1);
    const float paused = Hud().ActionDisplay;
    RunSeconds(1);
    EXPECT_EQ(Hud().ActionDisplay, paused);
}

TEST_F(GaugeTest, ThreePickupsRaiseTheSelectedGemByALevel) {
    SelectGem(Red);
    // Each round is three pickups. The third round shows that level 2 is the top and that further
    // energy leaves it there.
    for (const auto& [level, maturity] : {std::pair(1, 0.0f), {2, 100.0f}, {2, 100.0f}}) {
        for (int pickup = 0; pickup < 3; ++pickup) Hud().AddChaosDriveEnergy(false);
        RunFrames(3);
        EXPECT_EQ(Hud().ActiveGemLevel[Red], level);
        EXPECT_EQ(Hud().GemDisplay[Red], maturity);
        EXPECT_EQ(The<CanvasImage>("Pip2")->IsEnabled(), level == 2);
    }
}

TEST_F(GaugeTest, TheGemPanelHidesAfterTwoSecondsOrWithAnotherModule) {
    const GemPanel& panel = *FindComponent<GemPanel>();
    Hud().TriggerGemPanel();
    RunSeconds(1.9f);
    EXPECT_TRUE(panel.IsShown());
    RunSeconds(0.2f);
    EXPECT_FALSE(panel.IsShown());

    Hud().TriggerGemPanel();
    Hud().OpenGauge("another_module", 100, 0, 0);
    RunFrames(1);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(GaugeTest, NoCapacityAndUnknownGemsDoNoHarm) {
    SelectGem(77);
    Hud().UpdateGemPanel(GameData::Instance()->Varko);
    Hud().AddChaosDriveEnergy(true);
    Hud().OpenGauge("gauge_module_varko", 0, 10, 0);
    RunFrames(2);
    EXPECT_EQ(The<Slider>("Gauge/Track")->Value(), 0);
    EXPECT_THAT(Hud().ActiveGemLevel, testing::Each(0));
    Play(); // a new HUD fills its slots from the story record
}

} // namespace
} // namespace game
