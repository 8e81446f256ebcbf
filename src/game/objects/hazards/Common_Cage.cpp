/*
 * Opens once signalled, with a sound and an animation, while its light fades out. Opened carries
 * the signal to the other methods: FrameTick dims the light while it is set, and OnEnabled repeats
 * the animation trigger without the sound.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "game/Engine.h"

namespace game {

/// A lit cage that opens on a stage signal.
class Common_Cage : public Component {
public:
    float Scale = 1;
    Ref<engine::Animator> Animator;
    Ref<Light> PointLight;
    Ref<AudioSource> Audio;
    bool Opened = false;

    void OnEventSignal() {
        Opened = true;
        Audio->Play();
        Animator->SetTrigger("On Signal");
    }

    // Waking from sleep puts the animator back into its first state.
    void OnEnabled() override {
        if (Opened) Animator->SetTrigger("On Signal");
    }

    void OnStarted() override {
        Object().SetLocalScale(Vector3::One * Scale);
        // Multiplied in place, so it must happen just once: with a Scale of 2, a range of 10
        // becomes 20, and a second run would make it 40.
        PointLight->Range *= Scale;
    }

    void FrameTick() override {
        // An intensity of 2 reaches 0 after 0.4 seconds and stays there, as MoveTowards does not
        // overshoot.
        if (Opened) PointLight->Intensity = MoveTowards(PointLight->Intensity, 0, DimmingRate * DeltaTime());
    }

    static void Register(ClassTable<Common_Cage>& table) {
        table.Field("Scale", &Common_Cage::Scale);
        table.Field("Animator", &Common_Cage::Animator);
        table.Field("PointLight", &Common_Cage::PointLight);
        table.Field("Audio", &Common_Cage::Audio);
        table.ReadOnly("Opened", &Common_Cage::Opened);
        table.Method("OnEventSignal", &Common_Cage::OnEventSignal);
    }

private:
    static constexpr float DimmingRate = 5; ///< per second
};

ENGINE_REGISTER(Common_Cage);

} // namespace game
