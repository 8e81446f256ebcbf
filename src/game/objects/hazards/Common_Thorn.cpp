#include "engine/animation/Animator.h"
#include "game/Engine.h"

namespace game {

/// Spikes that stay out, stay hidden, or come and go.
class Common_Thorn : public Component {
public:
    ENGINE_NESTED_ENUM(Mode, AlwaysExposed, Alternative, AlwaysHidden)

    Mode Type = Mode::AlwaysExposed;
    float OutTime = 0; ///< seconds hidden, until the spikes come out
    float InTime = 0;  ///< seconds out, until they go in
    Ref<engine::Animator> Animator;

    void OnStarted() override {
        StartTime = Now();
        if (Type != Mode::Alternative) Show(Type == Mode::AlwaysExposed);
    }

    // Waking from sleep puts the animator back into its first state.
    void OnEnabled() override {
        if (SwitchUp) Show(true);
    }

    void FrameTick() override {
        if (Type != Mode::Alternative || Since(StartTime) <= (SwitchUp ? InTime : OutTime)) return;
        StartTime = Now();
        Show(!SwitchUp);
    }

    static void Register(ClassTable<Common_Thorn>& table) {
        table.Field("Type", &Common_Thorn::Type);
        table.Field("OutTime", &Common_Thorn::OutTime);
        table.Field("InTime", &Common_Thorn::InTime);
        table.Field("Animator", &Common_Thorn::Animator);
        table.ReadOnly("SwitchUp", &Common_Thorn::SwitchUp);
    }

private:
    void Show(bool out) {
        SwitchUp = out;
        Animator->SetTrigger(out ? "On Show" : "On Hide");
    }

    bool SwitchUp = false;
    float StartTime = 0; ///< of the last change
};

ENGINE_REGISTER(Common_Thorn);

} // namespace game
