#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/Engine.h"

// Marks where feet touch snow: prints from a ground volume to a painted map, and a trail under the lead's board.

namespace game {

class PlayerBase;

/// Who hears of each print: handlers of (position / 40, heading in turns). One list for each world.
class FootprintFeed {
public:
    using Handler = std::function<void(Vector3, float)>;

    /// A key that takes the handler off again.
    int Subscribe(Handler handler);
    void Unsubscribe(int key);
    void Raise(Vector3 position, float angle) const;

private:
    // Replaced as a whole, so that a handler that subscribes or leaves while the list is raised changes nothing yet.
    std::shared_ptr<const std::vector<std::pair<int, Handler>>> Handlers = std::make_shared<std::vector<std::pair<int, Handler>>>();
    int NextKey = 1;
};

/// On a ground volume: each foot (a collider tagged "foot") that steps in makes a print and a sound; a foot that is
/// in the volume as the walker comes to rest makes one more.
class footCollide : public Component {
public:
    Name ControllerName = "ThirdPersonController"; ///< the walker, such as "Varko_New(Clone)" in a stage
    Name ForwardName = "Forward"; ///< the float of its animator that falls as it stops, such as "Speed"
    Ref<SceneObject> controller; ///< the scene object `ControllerName`
    Ref<Animator> animControl;
    float previousForward = 0, currentForward = 0; ///< its "Forward" last frame and now
    float ESP = 0.35f; ///< the `ForwardName` below which it rests
    bool onIdle = false; ///< it came to rest in this frame

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeStay(Collider& other) override;
    static void Register(ClassTable<footCollide>& table);

private:
    static void Print(const Collider& foot);
};

/// Drops a sprite for each print into a flat map of the 40 by 40 units from the world's origin, its colour the print's
/// own place (red and blue) and heading (green), for a shader to read distances to prints from.
class DistanceMapPainter : public Component {
public:
    int spriteCounter = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void DoAction(Vector3 position, float angle);
    static void Register(ClassTable<DistanceMapPainter>& table);

private:
    int Subscription = 0;
};

/// Logs "idle" when its animated object comes to rest. A debugging aid.
class idleTrigger : public Component {
public:
    float previousForward = 0;
    float ESP = 0.4f;
    Ref<Animator> animControl;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<idleTrigger>& table);
};

/// Hangs a trail under the lead's feet that draws while he stands on ground.
class TrailHandler : public Component {
public:
    Name PlayerObject = "Varko_New(Clone)"; ///< the character as spawned: the board rider on the slopes
    Ref<SceneObject> Player;
    Ref<SceneObject> SnowTrail;
    Ref<PlayerBase> playerbase;
    Ref<TrailRenderer> TrailScript;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<TrailHandler>& table);
};

} // namespace game
