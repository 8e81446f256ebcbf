#pragma once

#include "game/Engine.h"

namespace engine {
class AudioSource;
class Material;
class Renderer;
} // namespace engine

namespace game {

/// A run of shots a fixed time apart: a vulcan burst, a missile salvo, a volley of bombs.
struct Salvo {
    int Shots = 0;
    int Fired = 0;
    float FirstShot = 0; ///< game time of the first shot
    float Interval = 0;  ///< seconds between two shots

    void Begin(int shots, float windUp, float interval);

    /// Counts the next shot once its time has come, at most one a step. False once all are out.
    bool Next();
    bool IsDone() const { return Fired >= Shots; }
};

/// A looping sound in two sources: the first plays its start, and the second, started with it at no volume, takes
/// over at full volume once the first has finished.
struct LoopedSound {
    List<Ref<AudioSource>> Sources; ///< [0] the start, [1] the loop

    void Play() const;

    /// Once a step while it plays.
    void Keep() const;
    void Stop() const;
};

/// The materials of a robot that can turn all but invisible. It shows itself while stunned or flinching, and hides
/// again a while after it has recovered, unless something shows it in the meantime.
class Cloak {
public:
    static constexpr float Delay = 3; ///< seconds from recovery to hiding again

    /// Takes the materials of the model's parts, once. Without a cloak material it never hides.
    void SetUp(SceneObject& model, Asset<engine::Material> cloak);

    /// Hides or shows it now. Either cancels a hiding that was due.
    void Wear(bool hidden);

    /// Hides it `Delay` seconds from now.
    void WearLater();

    /// Once a frame.
    void Tick();

    bool IsWorn() const { return Worn; }
    bool IsPending() const { return Pending; }

private:
    List<Ref<engine::Renderer>> Parts;
    List<Asset<engine::Material>> Own;
    Asset<engine::Material> Hidden;
    bool Worn = false;
    bool Pending = false;
    float DueTime = 0;
};

/// Whether two directions are the same to within `degrees`. Safer than a test for equal vectors, which the
/// rounding of a turn can keep from ever holding.
bool SameDirection(Vector3 first, Vector3 second, float degrees = 0.05f);

} // namespace game
