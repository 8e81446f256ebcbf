/*
 * Runs a two-sided balance that the player weighs down by standing on it. Contacts on a platform
 * only set a flag on the balance; the balance's frame tick reads the two flags, moves a pair of
 * heights, then places hangers and ropes from them. A side held at the bottom long enough drops
 * its platform and sets `Rebalance`, which makes the tick ignore both flags until the heights are
 * back at zero and a new platform is spawned.
 */
#include "game/setpieces/jungle/Seesaw.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

constexpr float FallenLife = 15; ///< seconds

} // namespace

ENGINE_REGISTER(ScalePlatform);
ENGINE_REGISTER(Seesaw);

void ScalePlatform::Register(ClassTable<ScalePlatform>& table) {
    table.Field("RBody", &ScalePlatform::RBody);
    table.Field("Seesaw", &ScalePlatform::Seesaw);
    table.Field("FirstScale", &ScalePlatform::FirstScale);
    table.Field("SecondScale", &ScalePlatform::SecondScale);
}

void ScalePlatform::OnContactEnter(const Contact& contact) { Note(contact, true); }
void ScalePlatform::OnContactExit(const Contact& contact) { Note(contact, false); }

void ScalePlatform::Note(const Contact& contact, bool loaded) {
    // Without a link, as after Collapse, contacts are ignored; so is anything not tagged as the
    // player.
    if (!Seesaw || contact.OtherObject().Tag() != "Player") return;
    if (FirstScale) {
        Seesaw->LowerPlatform1 = loaded;
        if (loaded) Seesaw->PlayAudio(0, 0);
    } else if (SecondScale) {
        Seesaw->LowerPlatform2 = loaded;
        if (loaded) Seesaw->PlayAudio(1, 0);
    }
}

void ScalePlatform::Collapse() {
    // Unlinked first, so that the player's leaving it later cannot touch the balance's flags.
    if (Seesaw) {
        if (FirstScale) Seesaw->LowerPlatform1 = false;
        if (SecondScale) Seesaw->LowerPlatform2 = false;
        Seesaw = nullptr;
    }
    RBody->SetKinematic(false);
    RBody->SetUseGravity(true);
    // Detached, so that the falling body no longer follows the movement of its spawn point.
    Object().SetParent(nullptr);
    Destroy(Object(), FallenLife);
}

void Seesaw::Register(ClassTable<Seesaw>& table) {
    table.Field("Height", &Seesaw::Height);
    table.Field("Speed", &Seesaw::Speed);
    table.Field("RetSpeed", &Seesaw::RetSpeed);
    table.Field("Time", &Seesaw::Time);
    table.Field("MaxLen", &Seesaw::MaxLen);
    table.Field("Difference", &Seesaw::Difference);
    table.Field("PlatformObj", &Seesaw::PlatformObj);
    table.Field("SpawnPoints", &Seesaw::SpawnPoints);
    table.Field("Platforms", &Seesaw::Platforms);
    table.Field("Animators", &Seesaw::Animators);
    table.Field("Ropes", &Seesaw::Ropes);
    table.Field("AudioPoints", &Seesaw::AudioPoints);
    table.Field("ClipPool", &Seesaw::ClipPool);
    table.ReadOnly("LowerPlatform1", &Seesaw::LowerPlatform1);
    table.ReadOnly("LowerPlatform2", &Seesaw::LowerPlatform2);
    table.ReadOnly("HeightPlatform1", &Seesaw::HeightPlatform1);
    table.ReadOnly("HeightPlatform2", &Seesaw::HeightPlatform2);
    table.ReadOnly("Rebalance", &Seesaw::Rebalance);
}

void Seesaw::OnLoaded() {
    // Later code indexes both lists with 0 and 1 unchecked, so a wrong count has to stop here.
    if (SpawnPoints.Count() != 2 || Platforms.Count() != 2) throw DataError("a balance has two sides");
}

void Seesaw::OnStarted() { SpawnPlatforms(); }

void Seesaw::SpawnPlatforms() {
    for (int side = 0; side < 2; ++side) {
        Ref<ScalePlatform>& platform = side == 0 ? Platform1 : Platform2;
        // Fills just the empty side, so after a collapse the surviving platform stays.
        if (platform) continue;
        const auto object = Instantiate(PlatformObj, SpawnPoints[side]->Position(), SpawnPoints[side]->Rotation());
        platform = object->GetComponent<ScalePlatform>();
        if (!platform) throw DataError("the platform's template lacks its component");
        platform->Seesaw = *this;
        platform->FirstScale = side == 0;
        platform->SecondScale = side == 1;
        object->SetParent(SpawnPoints[side]);
    }
}

void Seesaw::PlayAudio(int audioIndex, int clipIndex) {
    if (AudioPoints.HasIndex(audioIndex) && ClipPool.HasIndex(clipIndex)) {
        AudioPoints[audioIndex]->PlayOneShot(ClipPool[clipIndex]);
    }
}

// With Speed 2, MaxLen 1 and Time 1, a side starting level is at the bottom after half a second,
// shakes, and breaks loose a little over one second later.
void Seesaw::Sink(int side) {
    float& down = side == 0 ? HeightPlatform1 : HeightPlatform2;
    float& up = side == 0 ? HeightPlatform2 : HeightPlatform1;
    bool& counting = side == 0 ? StarCollapse1 : StarCollapse2;
    const float stride = Speed * DeltaTime();
    down = MoveTowards(down, -MaxLen, stride);
    up = MoveTowards(up, MaxLen, stride);
    // MoveTowards stops exactly on its target, so comparing floats for equality works here and in
    // FrameTick.
    if (down != -MaxLen) return;
    if (!counting) {
        counting = true;
        StartTime = Now();
        if (Animators.HasIndex(side)) Animators[side]->SetTrigger("On Shake");
    }
    if (counting && Since(StartTime) > Time) {
        Rebalance = true;
        counting = false;
        if (Animators.HasIndex(side)) Animators[side]->SetTrigger("On Release");
        PlayAudio(side, 1);
        Ref<ScalePlatform>& platform = side == 0 ? Platform1 : Platform2;
        if (platform) platform->Collapse();
        // Emptied so that SpawnPlatforms sees the side as vacant.
        platform = nullptr;
    }
}

void Seesaw::FrameTick() {
    // The first platform wins when both are loaded.
    if (LowerPlatform1 && !Rebalance) {
        Sink(0);
    } else if (!LowerPlatform2 || Rebalance) {
        const float stride = RetSpeed * DeltaTime();
        HeightPlatform1 = MoveTowards(HeightPlatform1, 0, stride);
        HeightPlatform2 = MoveTowards(HeightPlatform2, 0, stride);
        if (Rebalance && HeightPlatform1 == 0 && HeightPlatform2 == 0) {
            Rebalance = false;
            for (const auto& animator : Animators) animator->SetTrigger("On Reset");
            SpawnPlatforms();
        }
        // Stepping off before the time is up cancels the countdown; the next stay at the bottom
        // starts a full one.
        StarCollapse1 = StarCollapse2 = false;
    } else {
        Sink(1);
    }
    PlaceHangers();
}

void Seesaw::PlaceHangers() {
    // With Difference 1 and Height 2 a level balance puts the hangers at -3 and -1.
    const float heights[2] = {HeightPlatform1 - Difference - Height, Difference + HeightPlatform2 - Height};
    for (int side = 0; side < 2; ++side) {
        SceneObject& hanger = *Platforms[side];
        hanger.SetLocalPosition(hanger.LocalPosition().WithY(heights[side]));
        if (Ropes.HasIndex(side) && Ropes[side]) {
            SceneObject& rope = *Ropes[side];
            // Both y values are local, so they must share a parent space. A rope at 0 with its
            // hanger at -3 is scaled to 3; the floor of 0.01 keeps the scale from reaching zero or
            // turning negative.
            rope.SetLocalScale(rope.LocalScale().WithY(Max(0.01f, rope.LocalPosition().y - hanger.LocalPosition().y)));
        }
    }
}

} // namespace game
