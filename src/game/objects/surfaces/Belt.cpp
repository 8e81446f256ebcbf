/*
 * Runs a belt on a repeating clock. The frame tick counts down to the next reversal and drives the
 * buzzer, siren and lamps, while the physics tick scrolls the texture and moves the rider. Both
 * depend on `SwitchOpposite`, which picks the speed and the direction. The contact hooks hold one
 * rider at a time, who is moved only while grounded.
 */
#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A conveyor belt, which carries whoever stands on it and reverses, after a warning, at a fixed period.
class Belt : public ObjectBase {
public:
    // In steps of `UnitSpeed`.
    float ForwardSpeed = 0;
    float BackwardSpeed = 0;
    float Time1 = 0; ///< seconds between reversals; without any, the belt runs forward for ever
    Ref<AudioSource> BuzzerSource;
    Ref<AudioSource> BeltSwitchSource;
    Ref<engine::Renderer> Renderer;
    Ref<engine::Renderer> SirenRenderer;
    List<Ref<Light>> Lights;

    void OnStarted() override { StartTime = Now(); }

    void FrameTick() override {
        if (Time1 <= 0) return ShowWarning(0);
        const float timeLeft = Time1 - Since(StartTime);
        // The exchange sets the flag and returns its old value, so the buzzer starts once in a
        // period; `Reverse` clears the flag for the next one.
        if (timeLeft < WarningTime && !std::exchange(PlaySound, true)) BuzzerSource->Play();
        if (timeLeft < 0) Reverse();
        // With `Time1` at 10, the lamps stay dark for 6.5 seconds, swing slowly until 8.25 and
        // fast until 10. A swing from 0 to 3 and back takes a third of a second at the slow rate
        // and 0.15 at the fast one.
        const float blinkRate = timeLeft > WarningTime / 2 ? SlowBlink : FastBlink;
        ShowWarning(timeLeft > WarningTime ? 0 : PingPong(Now() * blinkRate, Brightest));
    }

    void PhysicsTick() override {
        const float speed = SwitchOpposite ? BackwardSpeed : ForwardSpeed;
        const float sense = SwitchOpposite ? -1 : 1;
        // The offset does not depend on the direction. Backward running mirrors the texture
        // instead, which also turns its scroll round.
        Renderer->Properties().SetUvTransform({1, sense}, {0, Now() * -speed * ScrollPerSpeed});
        if (!Rider || !Rider->IsGrounded()) return;
        // Both speeds are entered as positive numbers, and `sense` turns the backward one against
        // `Forward()`. A speed of 2 carries the rider 5 units per second.
        Rider->_Rigidbody->MovePosition(Rider->Position() + Forward() * (sense * speed * UnitSpeed * StepLength));
    }

    void OnContactStay(const Contact& contact) override {
        if (!Rider) Rider = GetPlayer(contact.OtherObject());
    }

    void OnContactExit(const Contact& contact) override {
        // A second player's exit clears the rider too; the next stay hook of whoever is still on
        // the belt fills it again.
        if (GetPlayer(contact.OtherObject())) Rider = nullptr;
    }

    static void Register(ClassTable<Belt>& table) {
        table.Base<ObjectBase>();
        table.Field("Forward", &Belt::ForwardSpeed);
        table.Field("Backward", &Belt::BackwardSpeed);
        table.Field("Time1", &Belt::Time1);
        table.Field("BuzzerSource", &Belt::BuzzerSource);
        table.Field("BeltSwitchSource", &Belt::BeltSwitchSource);
        table.Field("Renderer", &Belt::Renderer);
        table.Field("SirenRenderer", &Belt::SirenRenderer);
        table.Field("Lights", &Belt::Lights);
        table.ReadOnly("SwitchOpposite", &Belt::SwitchOpposite);
    }

private:
    static constexpr float UnitSpeed = 2.5f;       ///< units per second
    static constexpr float ScrollPerSpeed = 0.43f; ///< texture lengths per second
    static constexpr float WarningTime = 3.5f;     ///< seconds
    static constexpr float SlowBlink = 18;
    static constexpr float FastBlink = 40;
    static constexpr float Brightest = 3;

    void Reverse() {
        StartTime = Now();
        PlaySound = false;
        SwitchOpposite = !SwitchOpposite;
        BeltSwitchSource->Play();
    }

    void ShowWarning(float level) {
        SirenRenderer->Properties().SetFloat("_Intensity", level);
        for (const Ref<Light>& light : Lights) {
            if (light) light->Intensity = level;
        }
    }

    Ref<PlayerBase> Rider;
    bool SwitchOpposite = false; ///< running backward
    bool PlaySound = false;      ///< the buzzer has sounded in this period
    float StartTime = 0;         ///< of this period
};

ENGINE_REGISTER(Belt);

} // namespace game
