#pragma once

#include "game/player/attacks/HitInfo.h"
#include "tests/support/PlayTest.h"

namespace game {

/// Notes the stage messages that reach its object, in one list for the whole world.
class Listener : public Component {
public:
    HitInfo LastHit;
    Ref<SceneObject> Shooter;

    static void Register(ClassTable<Listener>& table);

private:
    void Note(std::string_view message) const;
    void OnEventSignal() { Note("OnEventSignal"); }
    void GateOpen() { Note("GateOpen"); }
    void GateClose() { Note("GateClose"); }
    void StartGroup() { Note("StartGroup"); }
    void OnFlash() { Note("OnFlash"); }
    void Shoot(Ref<SceneObject> shooter) { Shooter = shooter; }
    void OnHit(const HitInfo& hit);
    void OnHitDestroy(const HitInfo& hit);
};

/// For stages made of stage objects.
class PropTest : public PlayTest {
public:
    /// What the listeners have heard since the last call, such as "door01.GateOpen".
    static std::vector<std::string> TakeHeard();

    /// How often the log shows that event.
    int TimesRaised(std::string_view event) const;

    /// Stands the player there for a moment.
    void Visit(Vector3 feet, float seconds = 0.2f);

    /// Runs straight ahead for that long, and lets go.
    void RunAhead(float seconds);
    void Hit(std::string_view target, Vector3 force = {0, 0, 10});
};

} // namespace game
