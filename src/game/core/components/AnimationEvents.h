#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/Engine.h"

namespace game {

/// Things for a clip's events to call.
class AnimationEvents : public Component {
public:
    bool Enabled = false; ///< the switch of the emitters and sources, not of this component
    List<Ref<ParticleSystem>> Particles;
    List<Ref<AudioSource>> AudioSources;
    float Volume = 1; ///< to which `AudioSources` fade while switched on

    Ref<AudioSource> Audio;
    List<Asset<AudioClip>> ClipPool;
    float ClipVolume = 1;

    Asset<Template> Prefab;
    Vector3 Position; ///< of what is created, from this object along the world's axes

    void EnableComponents() { Enabled = true; }
    void DisableComponents() { Enabled = false; }
    void PlayAudioClip(int index);
    void PlayRandomAudioClip();
    void InstantiateObject();
    void DestroyThis() { Destroy(Object()); }

    /// Through a loading screen.
    void ChangeScene(std::string_view goTo);
    void ChangeSceneNoLoading(std::string_view goTo) { Scenes().Load(goTo); }

    void FrameTick() override;
    static void Register(ClassTable<AnimationEvents>& table);
};

} // namespace game
