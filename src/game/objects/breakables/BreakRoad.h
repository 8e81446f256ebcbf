#pragma once

#include "game/objects/ObjectBase.h"
#include "game/objects/ObjectList.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

namespace game {

/// A stretch of road that collapses on a hit or a signal, and takes its enemies with it.
class BreakRoad : public ObjectBase {
public:
    Ref<engine::Animator> Animator; ///< held at the start of the collapse until then
    Ref<AudioSource> Audio;
    Ref<AudioSource> Audio2;
    Ref<SceneObject> CollapseFX; ///< optional
    ObjectList EnemiesToKill;
    bool Collapsed = false;

    void Collapse();

    void OnStarted() override;
    static void Register(ClassTable<BreakRoad>& table);
};

} // namespace game
