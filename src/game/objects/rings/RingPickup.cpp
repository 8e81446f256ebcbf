/*
 * Carries out the pickup that the ring classes share, once they have paid out.
 */
#include "game/objects/rings/RingPickup.h"

#include "engine/audio/AudioSource.h"

namespace game {
namespace {

constexpr float LowPitch = 0.99f;
constexpr float EffectLength = 1; ///< seconds

} // namespace

ENGINE_REGISTER(RingPickup);

void RingPickup::Register(ClassTable<RingPickup>& table) {
    table.Base<ObjectBase>();
    table.Field("Mesh", &RingPickup::Mesh);
    table.Field("RingFX", &RingPickup::RingFX);
    table.ReadOnly("Collected", &RingPickup::Collected);
}

void RingPickup::ShowPickup(bool& pitchLow) {
    Collected = true;
    Mesh->SetActive(false);
    // The object outlives its pickup by a second, during which `Collected` keeps the subclasses
    // from paying out again.
    Destroy(Object(), EffectLength);
    Audio = Instantiate(RingFX, Object())->GetComponent<AudioSource>();
    // The caller's flag outlives the ring: from false, three pickups play at 1, 0.99 and 1.
    Audio->Pitch = pitchLow ? LowPitch : 1;
    pitchLow = !pitchLow;
}

} // namespace game
