/*
 * Hits, kicks, drops, blasts, holds and throws loose props, and checks how they move, break, pay
 * and sound. Props are driven mostly by messages, through Hit() or Send(), and the outcome is read
 * from their bodies, from a BrokenObj that takes the place of a burst prop, from Listener objects
 * that note what reached them, and from the score.
 */
#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioTools.h"
#include "game/objects/props/BrokenObj.h"
#include "game/objects/props/PhysicsObj.h"
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class PhysicsPropsTest : public PropTest {
public:
    static Vector3 VelocityOf(std::string_view name) { return The<RigidBody>(name)->Velocity(); }

    /// A hold point above the player that faces backward, so that what it holds floats 6.5 ahead.
    Ref<SceneObject> Grab(std::string_view name) {
        const auto point = CreateObject("HoldPoint", Player().Object());
        // The point is a child of the player and moves along. It is returned so that a test can
        // destroy it and thereby end the hold.
        point->SetPose({0, 2, 0}, LookRotation(Vector3::Back));
        FindObject(name)->Send("OnPsychokinesis", point);
        return point;
    }
};

TEST_F(PhysicsPropsTest, AHitPushesAlongItsForceBentAwayFromTheHitter) {
    Play(R"([{"template": "@IronCrate", "position": [4, 0, 0]}])");
    // The crate is 4 units to the +x side of the hitter, so "away" is +x while the force points to
    // +z.
    Player().SetPosition({0, 0.65f, 0});
    Hit("IronCrate", {0, 0, 10});

    // Three quarters of the way from +z to +x is 67.5 degrees, and the push halves that.
    EXPECT_THAT(VelocityOf("IronCrate"), IsNear(Euler(0, 33.75f, 0) * Vector3{0, 0, 10}, 0.2f));
}

TEST_F(PhysicsPropsTest, ACrateTakesItsHealthInHitsThenScattersAndPaysOnce) {
    Play(
        R"([{"template": "@PhysicsObj", "position": [0, 0, 4], "components": [{"type": "PhysicsObj", "UseHealth": true, "Health": 2}]}])");
    Hit("PhysicsObj");
    Hit("PhysicsObj");
    EXPECT_FALSE(The<BrokenObj>());
    // Health 2 outlasts two hits and the third breaks the crate. The fourth must change nothing:
    // there is still one BrokenObj and one payment of 20.
    Hit("PhysicsObj");
    Hit("PhysicsObj");
    EXPECT_EQ(FindComponents<BrokenObj>().Count(), 1);
    EXPECT_EQ(Attempt().score, 20);
    for (const auto& piece : The<BrokenObj>()->AffectedPieces()) EXPECT_NEAR(Length(piece->Velocity()), 6, 0.01f);

    // The pieces must still be there at 9.9 seconds and be gone at 10.1.
    RunSeconds(9.9f);
    EXPECT_FALSE(The<PhysicsObj>());
    EXPECT_TRUE(The<BrokenObj>());
    RunSeconds(0.2f);
    EXPECT_FALSE(The<BrokenObj>());
}

// The two falling crates share the same settings and differ only in height: a fall from 2 must not
// break one, a fall from 12 must. The kicked crate lacks DestroyOnCollision and stands 1.3 ahead,
// within reach.
TEST_F(PhysicsPropsTest, AKickBreaksACrateAndSoDoesAHardFall) {
    Play(R"([{"template": "@PhysicsObj", "name": "kicked", "position": [0, 0, 1.3]},
        {"template": "@PhysicsObj", "name": "low", "position": [9, 2, 0], "components": [{"type": "PhysicsObj", "DestroyOnCollision": true}]},
        {"template": "@PhysicsObj", "name": "high", "position": [19, 12, 0], "components": [{"type": "PhysicsObj", "DestroyOnCollision": true}]}])");
    Press("Button B");
    RunSeconds(2);
    EXPECT_FALSE(FindObject("kicked"));
    EXPECT_TRUE(FindObject("low"));
    EXPECT_FALSE(FindObject("high"));
}

// Everything stands around (500, 0, 500), so a push reckoned from the world's origin instead of
// from the barrel would send the crate and the parasol toward + instead of -, or far too fast.
TEST_F(PhysicsPropsTest, ABlastFarFromTheOriginPushesOutwardByABoundedAmount) {
    Play(R"([{"template": "@ExplosiveBarrel", "position": [500, 0, 500]},
        {"template": "@IronCrate", "position": [497, 0, 500]}, {"template": "@Parasol", "position": [500, 0, 497]},
        {"template": "@PhysicsObj", "name": "near", "position": [503, 0, 500]}, {"template": "@Container", "position": [500, 0, 504]},
        {"template": "@PhysicsObj", "name": "far", "position": [507, 0, 500]}])");
    Hit("ExplosiveBarrel");
    EXPECT_LT(VelocityOf("IronCrate").x, -5);
    EXPECT_LT(VelocityOf("Parasol").z, -5);
    for (const auto& body : FindComponents<RigidBody>())
        EXPECT_LE(Length(body->Velocity()), 30) << body->Object().Path();
    // One broken PhysicsObj pays 20, as in the health test, so the total leaves no room for a
    // second one: the far crate, 7 units away, must stay whole, while those 3 and 4 units away
    // break.
    EXPECT_EQ(Attempt().score, 50 + 20);

    RunFrames(1);
    EXPECT_FALSE(FindObject("near"));
    EXPECT_FALSE(FindObject("Container"));
    EXPECT_TRUE(FindObject("far"));
}

TEST_F(PhysicsPropsTest, AFlashStunsSolidsOnItsLayersAndBreaksNothing) {
    // "solid" and "volume" share place and layer and differ only in IsTrigger, so hearing exactly
    // one OnFlash, from "solid", shows that triggers are passed over.
    Play(R"([{"template": "@FlashBarrel", "position": [0, 0, 20]}, {"template": "@PhysicsObj", "position": [2, 0, 20]},
        {"name": "solid", "layer": "Enemy", "position": [0, 1, 23], "components": [{"type": "BoxCollider"}, {"type": "Listener"}]},
        {"name": "volume", "layer": "Enemy", "position": [0, 1, 23], "components": [{"type": "BoxCollider", "IsTrigger": true}, {"type": "Listener"}]}])");
    FindObject("FlashBarrel")->Send("OnEventSignal");
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("solid.OnFlash"));
    EXPECT_TRUE(FindObject("PhysicsObj"));
}

TEST_F(PhysicsPropsTest, WhatIsHeldFloatsAndWhenThrownStrikesInTheThrowersName) {
    // The flag tells whether the prop outlives its own impact; the barrel is used up by it.
    for (const auto& [prop, survives] : {std::pair{"IronCrate", true}, {"Parasol", true}, {"ExplosiveBarrel", false}}) {
        SCOPED_TRACE(prop);
        Play(Format(R"([{{"template": "@{}", "position": [2, 0, 4]}},
            {{"name": "wall", "position": [0, 0, 16], "components": [{{"type": "BoxCollider", "Size": [20, 20, 2]}}, {{"type": "Listener"}}]}}])",
                    prop));
        Grab(prop);
        RunSeconds(1);
        EXPECT_THAT(FindObject(prop)->Position(), IsNear({0, 2, 6.5f}, 0.05f));

        FindObject(prop)->Send("OnPsychoThrow", Vector3{0, 0, 50});
        // The wall's near face is at z = 15, 8.5 units from the hold, which takes about 0.17
        // seconds at speed 50. So 0.4 leaves time for the strike and for what follows it.
        RunSeconds(0.4f);
        const HitInfo& hit = The<Listener>()->LastHit;
        EXPECT_EQ(hit.player, Player().Object());
        EXPECT_EQ(hit.damage, 1);
        // The cast turns the reference into a plain bool, which EXPECT_EQ can compare with the
        // flag.
        EXPECT_EQ(static_cast<bool>(FindObject(prop)), survives);
    }
}

TEST_F(PhysicsPropsTest, APropDropsWhenItsHoldPointGoesAndIgnoresHitsWhileRidden) {
    Play(R"([{"template": "@PhysicsObj", "position": [0, 0, 4]}])");
    const auto crate = FindObject("PhysicsObj");
    // The hold lasts half a second before the point goes, which leaves 2 seconds for the crate to
    // come down.
    Destroy(Grab("PhysicsObj"), 0.5f);
    RunSeconds(2.5f);
    EXPECT_NEAR(crate->Position().y, 0, 0.05f);

    crate->Send("OnUpheave", HitInfo{Player().Object(), {0, 5, 0}});
    // This hit falls within the ride and must do nothing. The same hit after OnUpheaveRelease
    // breaks the crate, so the difference comes from the ride and not from the blow.
    Hit("PhysicsObj");
    RunSeconds(1);
    EXPECT_NEAR(crate->Position().y, 5, 0.15f);
    crate->Send("OnUpheaveRelease");
    Hit("PhysicsObj");
    RunFrames(1);
    EXPECT_FALSE(crate);
}

TEST_F(PhysicsPropsTest, AManagedColliderBreaksOrPassesThePropsThatTouchIt) {
    // Both props drop from the same height onto the shelf, whose top is at 3.5. The crate that can
    // break is destroyed, and the iron one must fall through, so it ends up below 1.
    Play(R"([{"name": "shelf", "position": [0, 3, 20], "components": [{"type": "BoxCollider", "Size": [9, 1, 9]},
          {"type": "ColliderObjectsManager", "IgnorePhysicsObjOnCollision": true, "DestroyPhysicsObjOnCollision": true}]},
        {"template": "@PhysicsObj", "position": [-2, 4, 20]}, {"template": "@IronCrate", "position": [2, 4, 20]}])");
    RunSeconds(3);
    EXPECT_FALSE(FindObject("PhysicsObj"));
    EXPECT_LT(FindObject("IronCrate")->Position().y, 1);
}

TEST_F(PhysicsPropsTest, APropThatStrikesTheGroundKnocksAndRaisesDustThenTidiesUp) {
    struct Case {
        const char* Prop;
        std::vector<const char*> Sounds;
    };
    for (const auto& [prop, sounds] :
         {Case{"PhysicsObj", {"Knock", "Knock2", "Knock3"}}, Case{"IronCrate", {"Clang", "Clang2"}}}) {
        SCOPED_TRACE(prop);
        // Under an object of its own: what strikes a sibling, as the floor of the stage is here, makes nothing.
        Play(Format(R"([{{"name": "Props", "children": [{{"template": "@{}", "position": [4, 0, 6]}}]}}])", prop));
        RunSeconds(1);
        // Also makes sure that a sound found later comes from the strike and not from the crate
        // settling.
        EXPECT_FALSE(FindComponent<AudioTools>() || FindObject("Scuff(Clone)")) << "settling where it stands is silent";

        // A small hop forward, so that the prop leaves the ground and comes down on it with some
        // speed.
        FindComponent<PhysicsObj>()->GetComponent<RigidBody>()->SetVelocity({0, 4, 6});
        ASSERT_TRUE(RunUntil([] { return bool(FindComponent<AudioTools>()); }, 2));
        const auto knock = FindComponent<AudioTools>()->GetComponent<AudioSource>();
        // Any clip of the prop's own set will do, since which one plays is not fixed.
        EXPECT_TRUE(std::ranges::any_of(sounds, [&](const char* sound) {
            return knock->Clip() == Load<AudioClip>(Format("Sounds/Props/{}", sound));
        }));
        EXPECT_TRUE(knock->IsPlaying());
        EXPECT_GT(knock->Volume, 0.1f);
        EXPECT_TRUE(FindObject("Scuff(Clone)"));
        EXPECT_TRUE(RunUntil([] { return !FindComponent<AudioTools>() && !FindObject("Scuff(Clone)"); }, 3));
    }
}

TEST_F(PhysicsPropsTest, ABurstingCrateSplintersAloud) {
    Play(R"([{"template": "@PhysicsObj", "position": [0, 0, 4]}])");
    Hit("PhysicsObj");
    RunFrames(1);
    // Fatal, because the next line reaches through the same reference.
    ASSERT_TRUE(The<BrokenObj>());
    EXPECT_TRUE(The<BrokenObj>()->GetComponent<AudioSource>()->IsPlaying());
}

// The ball covers the 6 units to the crate at speed 6 in about a second. Breaking the crate must
// neither destroy the ball nor stop it: a second later it is more than 2 units further on and
// still faster than 2.
TEST_F(PhysicsPropsTest, ARollingSnowballBurstsTheCrateInItsWayAndRollsOnThroughThePieces) {
    Play(
        R"([{"template": "@BrokenSnowBall", "position": [-6, 1.3, 20], "components": [{"type": "RigidBody", "Velocity": [6, 0, 0]}]},
              {"template": "@PhysicsObj", "position": [0, 0, 20]}])");
    ASSERT_TRUE(RunUntil([] { return !FindComponent<PhysicsObj>(); }, 2));
    EXPECT_TRUE(FindComponent<BrokenObj>());
    const auto ball = FindObject("BrokenSnowBall");
    ASSERT_TRUE(ball);
    const float struck = ball->Position().x;
    RunSeconds(1);
    EXPECT_GT(ball->Position().x - struck, 2);
    EXPECT_GT(ball->GetComponent<RigidBody>()->Velocity().x, 2);
}

} // namespace
} // namespace game
