/*
 * Plays stretches of the stages clumsily and expects each leg to succeed all the same: jumping
 * over and over along rails, and letting go of the jump button well before an edge. Each case
 * begins its scene afresh, then steers a Pilot by distances measured along a track.
 */
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

/// What a newcomer does, and the stages must forgive.
using CarelessPlay = PlaythroughTest;

TEST_F(CarelessPlay, JumpsInTheBendsOfRailsComeDownOnARail) {
    struct Rails {
        Name Scene;
        std::string_view Line;
        float From, To;
    };
    for (const Rails& rails : {Rails{"hqz_a_vk", "Stages/Ocean/Tracks/Beacon", 320, 645},
                               Rails{"kzm_a_vk", "Stages/Desert/Tracks/Skyway", 405, 565},
                               Rails{"rqf_b_vk", "Stages/Snow/Outpost/Cables", 0, 345}}) {
        ASSERT_TRUE(BeginIn(rails.Scene));
        const Track line = Pilot::TrackAt(rails.Line);
        Teleport(line.At(rails.From).Position);
        Pilot pilot(*this);
        pilot.RunUntilState(line.At(rails.From + 25).Position, "Grinding");

        // Only forward, and a jump every two seconds.
        const auto jumpAlong = [&] {
            // Held for the first half second of each two: at 4.3 s the remainder is 0.3 and the
            // button is down, at 4.6 s it is up.
            Hold("Button A", std::fmod(Now(), 2.0f) < 0.5f ? 1 : 0);
            // The search runs 10 past To so that the nearest distance can exceed To and end the
            // leg.
            return line.Nearest(Player().Position(), rails.From, rails.To + 10) > rails.To;
        };
        pilot.Tilt({0, 1});
        EXPECT_TRUE(pilot.Leg("jumping along the rails", jumpAlong, 40).Outcome());
    }
}

TEST_F(CarelessPlay, AJumpLetGoEarlyStillClearsTheCrevasse) {
    constexpr float Lip = 795;
    const Track run = Pilot::TrackAt("Stages/Snow/Slopes/Run");
    // Lets go at 777.5, then at 768, after a hold that starts at 740.
    for (const float early : {17.5f, 27.0f}) {
        ASSERT_TRUE(BeginIn("rqf_a_vk"));
        Pilot pilot(*this);
        pilot.Follow(run, 0, 490, -2).Follow(run, 490, 550, 3.5f).Follow(run, 550, 610, -3.5f).Follow(run, 610, 740);
        Hold("Button A");
        pilot.Follow(run, 740, Lip - early);
        Release("Button A");
        EXPECT_TRUE(pilot.Follow(run, Lip - early, Lip + 80).Outcome()) << early;
    }
}

} // namespace
} // namespace game
