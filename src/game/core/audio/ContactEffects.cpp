/*
 * Turns physics contacts into particles or sounds. Each component has its own `ContactFilter`,
 * asked first, so an object with both keeps two separate clocks.
 */
#include "game/core/audio/ContactEffects.h"

#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/core/helpers/Helper.h"

namespace game {
namespace {

constexpr float ContactInterval = 0.5f; ///< seconds
constexpr float EffectSpacing = 1;      ///< units
constexpr float FullVolumeSpeed = 10;   ///< units per second
constexpr float PitchSpread = 0.25f;

} // namespace

bool ContactFilter::Accepts(const SceneObject& own, const Contact& contact) {
    // The first contact starts the clock and is then refused by the next check, as no time has
    // passed.
    if (!Timer) Timer = Now();
    // A refused contact leaves the clock alone: after one accepted at 2.0 s, another at 2.4 s is
    // dropped and one at 2.5 s passes.
    if (Since(*Timer) < ContactInterval || contact.Other.Object().Parent() == own.Parent()) return false;
    Timer = Now();
    return true;
}

ENGINE_REGISTER(ContactParticle);

void ContactParticle::Register(ClassTable<ContactParticle>& table) {
    table.Field("contactParticle", &ContactParticle::contactParticle);
}

void ContactParticle::OnContactEnter(const Contact& contact) {
    if (!Filter.Accepts(Object(), contact)) return;
    for (const ContactPoint& touch : contact.Points) {
        // Measured from the last effect made, even one from an earlier contact. With that one far
        // off, points at 5, 5.6 and 6.2 along a line give effects at 5 and 6.2.
        if (position != Vector3::Zero && Distance(touch.Point, position) < EffectSpacing) continue;
        position = touch.Point;
        Instantiate(contactParticle, position, LookRotation(touch.Normal));
    }
}

ENGINE_REGISTER(ContactSound);

void ContactSound::Register(ClassTable<ContactSound>& table) {
    table.Field("volume", &ContactSound::volume);
    table.Field("RandomPitch", &ContactSound::RandomPitch);
    table.Field("contactClip", &ContactSound::contactClip);
    table.Field("audioSourcePrefab", &ContactSound::audioSourcePrefab);
}

void ContactSound::OnContactEnter(const Contact& contact) {
    if (!Filter.Accepts(Object(), contact)) return;
    auto body = GetComponent<RigidBody>();
    // The body may sit on the parent, with the collider on a child. With neither there is no speed
    // to scale by and no sound, though the filter's interval has been used up.
    if (!body && Object().Parent()) body = Object().Parent()->GetComponent<RigidBody>();
    if (!body) return;

    const auto source = Instantiate(audioSourcePrefab, Position())->GetComponent<AudioSource>();
    source->SetClip(Helper::PickRandom(contactClip));
    source->SpatialBlend = 1;
    if (RandomPitch) source->Pitch = Random().Range(1 - PitchSpread, 1 + PitchSpread);
    // At 5 units per second and a `volume` of 0.5 this gives 0.25; from 10 units per second on it
    // stays at `volume`.
    source->Volume = Min(Length(body->Velocity()) / FullVolumeSpeed, 1.0f) * volume;
    source->Play();
}

} // namespace game
