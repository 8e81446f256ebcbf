#pragma once

#include "game/objects/events/EventStation.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Light;
class Renderer;
} // namespace engine

namespace game {

/// A floor switch that the player steps on.
class Common_Switch : public EventStation {
public:
    /// It goes off: never; when the player steps off; `Time` after the last touch; at the next touch.
    ENGINE_NESTED_ENUM(Mode, ForeverOn, Stay, Timed, Switchable)

    Mode Type = Mode::ForeverOn;
    std::string EventColli; ///< raised when it goes on
    std::string Event_Off;  ///< raised when the player turns it off, but not when its time runs out
    float Time = 0;         ///< seconds
    Vector3 Target;         ///< a designer's note of where it takes effect
    Ref<engine::Renderer> Renderer;
    Ref<engine::Light> Light;
    Ref<AudioSource> Audio;
    List<Asset<AudioClip>> Sounds; ///< on, off
    Asset<Template> SwitchFX;
    Ref<SceneObject> HomingTarget;
    Ref<SceneObject> Orb;
    bool IsActivated = false;

    /// `type` counts the modes from 1.
    void SetParameters(int type, std::string eventColli, std::string eventOff, float time, Vector3 target);

    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    static void Register(ClassTable<Common_Switch>& table);

private:
    void Turn(bool on);
    void PlayClick() const;
    void Spark() const;

    float Timer = 0; ///< the time of the last touch
};

} // namespace game
