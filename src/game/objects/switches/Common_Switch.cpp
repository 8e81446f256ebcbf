/*
 * Runs a switch whose whole state is `IsActivated`, which FrameTick shows through the emission,
 * the light and the spinning orb. Player contacts change it through Turn, which also raises the
 * matching event and plays the click. `Type` decides which contacts count, and the timed mode is
 * ended by FrameTick instead.
 */
#include "game/objects/switches/Common_Switch.h"

#include "engine/physics/Contact.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/core/audio/Sounds.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float OrbSpin = -120; ///< degrees per second

} // namespace

ENGINE_REGISTER(Common_Switch);

void Common_Switch::Register(ClassTable<Common_Switch>& table) {
    table.Base<EventStation>();
    table.Field("Type", &Common_Switch::Type);
    table.Field("EventColli", &Common_Switch::EventColli);
    table.Field("Event_Off", &Common_Switch::Event_Off);
    table.Field("Time", &Common_Switch::Time);
    table.Field("Target", &Common_Switch::Target);
    table.Field("Renderer", &Common_Switch::Renderer);
    table.Field("Light", &Common_Switch::Light);
    table.Field("Audio", &Common_Switch::Audio);
    table.Field("Sounds", &Common_Switch::Sounds);
    table.Field("SwitchFX", &Common_Switch::SwitchFX);
    table.Field("HomingTarget", &Common_Switch::HomingTarget);
    table.Field("Orb", &Common_Switch::Orb);
    table.ReadOnly("IsActivated", &Common_Switch::IsActivated);
    table.ReadOnly("Timer", &Common_Switch::Timer);
}

void Common_Switch::SetParameters(int type, std::string eventColli, std::string eventOff, float time, Vector3 target) {
    // A `type` of 1 becomes ForeverOn and 3 becomes Timed.
    Type = static_cast<Mode>(type - 1);
    EventColli = std::move(eventColli);
    Event_Off = std::move(eventOff);
    Time = time;
    Target = target;
}

void Common_Switch::FrameTick() {
    Renderer->Properties().SetFloat("_EmissionGain", IsActivated ? 1 : 0);
    Light->SetEnabled(IsActivated);
    Orb->Rotate(Vector3::Up * (OrbSpin * DeltaTime()));

    // Each touch renews `Timer`, even while the switch is on. With a `Time` of 3, touches at 10
    // and 12 seconds keep it on until just after 15.
    if (Type == Mode::Timed && IsActivated && Since(Timer) > Time) {
        // Cleared before PlayClick, which picks its clip by this flag.
        IsActivated = false;
        PlayClick();
        Spark();
    }
}

void Common_Switch::OnContactEnter(const Contact& contact) {
    if (!GetPlayer(contact.OtherObject())) return;
    // Once on, this mode ignores further touches entirely, without even a spark.
    if (Type == Mode::ForeverOn) {
        if (IsActivated) return;
        if (HomingTarget) HomingTarget->SetTag("Untagged");
    }
    Spark();
    Timer = Now();
    // A touch while already on changes the state only in the switchable mode; in the timed and
    // stay modes it just sparks and renews `Timer`.
    if (!IsActivated) Turn(true);
    else if (Type == Mode::Switchable) Turn(false);
}

void Common_Switch::OnContactExit(const Contact& contact) {
    if (contact.OtherObject().Tag() != "Player" || Type != Mode::Stay || !IsActivated) return;
    Turn(false);
    Spark();
}

void Common_Switch::Turn(bool on) {
    IsActivated = on;
    CallEvent(on ? EventColli : Event_Off);
    PlayClick();
}

void Common_Switch::PlayClick() const { PlayOn(*Audio, Sounds.OrNone(IsActivated ? 0 : 1)); }

void Common_Switch::Spark() const { Instantiate(SwitchFX, Orb->Position()); }

} // namespace game
