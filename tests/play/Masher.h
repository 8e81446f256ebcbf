#pragma once

#include "tests/support/Hands.h"

namespace game {

/// Hands that work the pad, the keys and the screen at random. Pure noise would get nowhere, so they have moods that
/// last a moment each: some flail, and some run for whatever lies near.
class Masher {
public:
    explicit Masher(RandomGenerator& dice);

    /// Feeds the input for a frame of that length.
    void Act(float seconds);

    /// Runs for that object a while, whatever the mood was.
    void Seek(Ref<Component> target);

    /// The pause menu is a way out of any trap, and so would hide it.
    bool MayPause = true;

private:
    enum class Mood { Flail, Wander, Charge, Seek, Rest };

    /// True about that many times a second.
    bool Happens(float rate) { return Dice.Value() < rate * FrameLength; }
    float AnyTilt();

    void ChangeMood();
    void WorkButtons(float rate);
    void WorkAxis(std::string_view axis, float rate);
    void WorkKeys(float rate);
    void WorkFingers(float rate);
    void SteerToTarget();

    /// Tilts the left stick, on the overlay too when that feeds the game.
    void Tilt(Vector2 tilt);
    /// Tilts the overlay's stick as far as the pad's, when the overlay feeds the game.
    void FollowTheStick();
    Vector2 AnyPlaceToTouch();
    Ref<Component> AnyObjectNearby();

    RandomGenerator& Dice;
    Mood Current = Mood::Rest;
    float MoodTimeLeft = 0;
    float FrameLength = 0;
    Ref<Component> Target;
    Thumb SteeringThumb;
};

} // namespace game
