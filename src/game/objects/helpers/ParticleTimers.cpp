#include "engine/render/effects/ParticleSystem.h"
#include "game/Engine.h"

namespace game {

/// Plays particle systems again and again, at uneven intervals.
class ParticleSystemPlayer : public Component {
public:
    ENGINE_NESTED_ENUM(Mode, LoopInterval)

    Mode Behaviour = Mode::LoopInterval;
    List<Ref<ParticleSystem>> FX;
    List<float> LoopTimeRanges; ///< seconds; the first wait is the first of these, each later one any of them

    void OnStarted() override { StartTime = Now(); }

    void FrameTick() override {
        if (LoopTimeRanges.empty() || Since(StartTime) <= LoopTimeRanges[Index]) return;
        StartTime = Now();
        Index = Random().Range(0, LoopTimeRanges.Count());
        for (const Ref<ParticleSystem>& system : FX) {
            if (!system) continue;
            system->Stop();
            system->Play();
        }
    }

    static void Register(ClassTable<ParticleSystemPlayer>& table) {
        table.Field("Behaviour", &ParticleSystemPlayer::Behaviour);
        table.Field("FX", &ParticleSystemPlayer::FX);
        table.Field("LoopTimeRanges", &ParticleSystemPlayer::LoopTimeRanges);
    }

private:
    float StartTime = 0;
    int Index = 0;
};

/// Removes its object some time after its first frame.
class DestroyParticleSystem : public Component {
public:
    float time = 0; ///< seconds

    void OnStarted() override { Destroy(Object(), time); }
    static void Register(ClassTable<DestroyParticleSystem>& table) {
        table.Field("time", &DestroyParticleSystem::time);
    }
};

ENGINE_REGISTER(ParticleSystemPlayer);
ENGINE_REGISTER(DestroyParticleSystem);

} // namespace game
