/*
 * Waits for `LoopTime` to pass, then sets off a flash: the renderer takes the flash tint, the
 * light gets a random peak, and a random sound and the particles play. The same step draws the
 * next waiting time. In the frames that follow, the tint and the light fade back by a common
 * share.
 */
#include "game/effects/lighting/LightningFlash.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/audio/AudioManager.h"
#include "game/effects/lighting/MainLight.h"

namespace game {
namespace {

constexpr float FlashFade = 10;   ///< per second, back from a flash
constexpr float FlashEnd = 1e-3f; ///< the share of a flash below which the light is left at rest

// The pointer leads into the list itself, so it holds only while the list is unchanged; it is null
// for an empty list.
template <class T> const T* RandomEntry(const List<T>& list) {
    return list.empty() ? nullptr : &list[static_cast<std::size_t>(Random().Range(0, static_cast<int>(list.size())))];
}

} // namespace

ENGINE_REGISTER(LightningFlash);

void LightningFlash::Register(ClassTable<LightningFlash>& table) {
    table.Field("DirectionalLight", &LightningFlash::DirectionalLight);
    table.Field("Renderer", &LightningFlash::Renderer);
    table.Field("NormalColor", &LightningFlash::NormalColor);
    table.Field("FlashColor", &LightningFlash::FlashColor);
    table.Field("LightningFX", &LightningFlash::LightningFX);
    table.Field("LightningSounds", &LightningFlash::LightningSounds);
    table.Field("LightningIntensities", &LightningFlash::LightningIntensities);
    table.Field("LoopTime", &LightningFlash::LoopTime);
    table.Field("ExecTimes", &LightningFlash::ExecTimes);
}

void LightningFlash::OnStarted() {
    if (!DirectionalLight) DirectionalLight = MainLightOfStage();
    if (DirectionalLight) StartLightInt = DirectionalLight->Intensity;
    if (Renderer) Renderer->Properties().SetColor("_TintColor", NormalColor);
    // Counting from here makes the first flash wait a full `LoopTime`.
    LastTime = Now();
}

// A list that is empty leaves out its part of a flash.
void LightningFlash::FrameTick() {
    static const Name tint = "_TintColor";
    if (Since(LastTime) > LoopTime) {
        LastTime = Now();
        if (Renderer) {
            Renderer->Properties().SetColor(tint, FlashColor);
            if (const float* intensity = RandomEntry(LightningIntensities); intensity && DirectionalLight) {
                Peak = *intensity;
                Flash = 1;
            }
        }
        if (const float* interval = RandomEntry(ExecTimes)) LoopTime = *interval;
        if (const Asset<AudioClip>* sound = RandomEntry(LightningSounds))
            AudioManager::Instance()->PlayClip(*sound, 0.5f);
        if (LightningFX) LightningFX->Play();
    }
    if (!Renderer) return;
    // With frames of 0.02 s the share is 0.2, so `Flash` runs 1, 0.8, 0.64 and so on, and falls
    // below `FlashEnd` after 31 frames.
    const float t = Clamp01(DeltaTime() * FlashFade);
    Renderer->Properties().SetColor(tint, Lerp(Renderer->Properties().GetColor(tint), NormalColor, t));
    if (!DirectionalLight || Flash <= 0) return;
    // A flash that begins while another is fading finds the value written last and keeps the old
    // rest, so the bright level is not mistaken for it.
    if (DirectionalLight->Intensity != Written) StartLightInt = DirectionalLight->Intensity;
    // The last step writes the resting value exactly, and `Flash` then drops to 0 so that the
    // light is no longer written to.
    Written = DirectionalLight->Intensity = Flash > FlashEnd ? Lerp(StartLightInt, Peak, Flash) : StartLightInt;
    Flash = Flash > FlashEnd ? Flash * (1 - t) : 0;
}

} // namespace game
