#include "game/core/story/GameData.h"
#include "game/objects/events/GroupHelper.h"
#include "game/setpieces/ocean/BattleShip.h"
#include "game/setpieces/ocean/Orca.h"
#include "tests/play/StageRoutes.h"

namespace game {
namespace {

/// Pemmo's crossing of the bay: five times a gap to fly, a carrier's deck, a shorter gap and an islet's walk.
class BayRoute : public StageRoute {
public:
    using StageRoute::StageRoute;

    static constexpr float Jetty = 170;    ///< where the first gap opens
    static constexpr float Crossing = 320; ///< from one gap to the same gap of the next crossing

    /// From the start of a crossing's gap to the end of its islet's walk.
    void Cross(int crossing) {
        const float gap = Jetty + Crossing * static_cast<float>(crossing);
        Auto.Fly(Road, gap - 4, gap + 62).Follow(Road, gap + 62, gap + 181);
        Auto.Fly(Road, gap + 181, gap + 238).Follow(Road, gap + 238, gap + 316);
    }

    /// From the jetty over the five crossings to the goal.
    testing::AssertionResult PlayTheStage() {
        Auto.Follow(Road, 0, Jetty - 4);
        for (int crossing = 0; crossing < 5; ++crossing) Cross(crossing);
        Auto.Follow(Road, 1770, 1870).RunUntilState(Road.At(1900).Position, "Result");
        return Auto.Outcome();
    }

    const Track Road = Pilot::TrackAt("Stages/Ocean/Tracks/Bay");
    Pilot Auto{*this};
};

using Bay = RouteTest<BayRoute>;
const bool Registered = RegisterStageRoute<BayRoute>("hqz_pm");

TEST_F(Bay, PemmoFliesPastTheFleetToTheGoalForRankSAndTheMedal) {
    ASSERT_TRUE(BeginIn("hqz_a_pm"));
    ASSERT_TRUE(PlayTheStage());
    // Every warship steamed, every orca swam, and each carrier's lids blew off and its crew came up.
    for (const Ref<BattleShip>& ship : FindComponents<BattleShip>())
        EXPECT_GT(ship->Progress, 0.5f) << ship->Object().GetName().Text();
    for (const Ref<Orca>& orca : FindComponents<Orca>())
        EXPECT_GT(orca->Progress, 0.5f) << orca->Object().GetName().Text();
    for (int carrier = 0; carrier < 5; ++carrier) {
        EXPECT_FALSE(FindObject(Format("objdestroyer0{}/LidFore", carrier))) << carrier;
        EXPECT_TRUE(FindObject(Format("Carrier0{}", carrier))->GetComponent<GroupHelper>()->HasStarted) << carrier;
    }
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(ReturnToMenu());
    EXPECT_EQ(Rank, 0);
    EXPECT_TRUE(SawGoldMedal);
    EXPECT_TRUE(GameData::Instance()->Varko.HasFlag("hqz_pm"));
    SaveAndReplay("hqz_a_pm", "hqz_a_pm");
}

// The high way over each carrier: the wide spring before its bridge lifts Pemmo onto the roof, where its rings and an
// item box wait.
TEST_F(Bay, EachCarriersWideSpringLiftsPemmoOntoItsBridge) {
    ASSERT_TRUE(BeginIn("hqz_a_pm"));
    for (int crossing = 0; crossing < 5; ++crossing) {
        const float deck = Jetty + Crossing * static_cast<float>(crossing) + 55;
        const Pose spring = Road.At(deck + 52);
        Teleport(Road.At(deck + 40).Position + spring.Rotation * Vector3{7.5f, 0.5f, 0});
        Auto.RunUntilState(spring * Vector3{7.5f, 0, 0}, "WideSpring")
            .Land(Road.At(deck + 64).Position + spring.Rotation * Vector3{7.5f, 11, 0});
        ASSERT_TRUE(Auto.Outcome()) << crossing;
        EXPECT_GT(Player().Position().y, spring.Position.y + 10) << "on the bridge of carrier " << crossing;
    }
}

} // namespace
} // namespace game
