#pragma once

#include "game/core/StateMachine.h"

namespace engine {
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class RailSystem;

/// A rail of wind, which fades in when a switch turns it on, lasts a while, and fades away.
class WindRoad : public Component {
public:
    float AppearTime = 0;    ///< seconds that each switch-on adds
    float DisappearTime = 0; ///< the most seconds that the road can hold
    std::string Path;        ///< an object whose curve the rail is to follow, in place of its own
    Ref<game::StateMachine> StateMachine;
    Asset<Template> WindRoadLeavesFX; ///< its start speed is that of the leaves along the road
    Ref<ParticleSystem> WindFX;
    Ref<RailSystem> Road;

    bool IsOn = false; ///< can be ridden; until the fade-out is over
    float Timer = 0;   ///< seconds left
    float Alpha = 0;

    void OnPathEnable();
    void OnPathDisable();

    void StateDisabledStart() { Switch(false); }
    void StateDisabled() {}
    void StateFadeInStart();
    void StateFadeIn();
    void StateEnabled();
    void StateFadeOutStart();
    void StateFadeOut();

    void OnCreated() override;
    void OnStarted() override;
    void PhysicsTick() override { StateMachine->UpdateStateMachine(); }
    void FrameTick() override;
    static void Register(ClassTable<WindRoad>& table);

private:
    void CreateParticlesSystem();
    void Switch(bool on);

    Ref<ParticleSystem> ParticleSys; ///< the leaves
    Ref<SceneObject> Targets;        ///< the child "targets", which holds what a homing attack can reach the road by
    Ref<Renderer> Surface;
    float StateStartTime = 0;
};

} // namespace game
