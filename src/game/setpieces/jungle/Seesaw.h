#pragma once

#include "game/Engine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class RigidBody;
} // namespace engine

namespace game {

class Seesaw;

/// One of a balance's platforms. It tells the balance when the player stands on it.
class ScalePlatform : public Component {
public:
    Ref<RigidBody> RBody;
    Ref<game::Seesaw> Seesaw;
    bool FirstScale = false;
    bool SecondScale = false;

    /// Breaks loose and falls, and is gone a while later. A fallen platform no longer speaks for its side.
    void Collapse();

    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    static void Register(ClassTable<ScalePlatform>& table);

private:
    void Note(const Contact& contact, bool loaded);
};

/// Two platforms hanging on ropes, like the pans of a balance: the loaded one sinks and the other rises. A platform
/// that stays at the bottom shakes, breaks loose and falls; the balance levels out and makes a new one.
class Seesaw : public Component {
public:
    float Height = 0;     ///< of both hangers below their rest
    float Speed = 1;      ///< of the travel while loaded
    float RetSpeed = 1;   ///< of the return to level
    float Time = 1;       ///< at the bottom before the platform falls
    float MaxLen = 1;     ///< of each hanger's travel
    float Difference = 0; ///< hanger 1 lower by it, hanger 2 higher
    Asset<Template> PlatformObj;
    List<Ref<SceneObject>> SpawnPoints;
    List<Ref<SceneObject>> Platforms; ///< the hangers
    List<Ref<engine::Animator>> Animators;
    List<Ref<SceneObject>> Ropes; ///< a unit of rope hanging down from the balance, stretched to its hanger
    List<Ref<AudioSource>> AudioPoints;
    List<Asset<AudioClip>> ClipPool; ///< stepped on, broken loose

    bool LowerPlatform1 = false, LowerPlatform2 = false;
    Ref<ScalePlatform> Platform1, Platform2;
    bool Rebalance = false;
    bool StarCollapse1 = false, StarCollapse2 = false;
    float HeightPlatform1 = 0, HeightPlatform2 = 0;
    float StartTime = 0;

    void SpawnPlatforms();
    void PlayAudio(int audioIndex, int clipIndex);

    void OnLoaded() override;
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Seesaw>& table);

private:
    void Sink(int side);
    void PlaceHangers();
};

} // namespace game
