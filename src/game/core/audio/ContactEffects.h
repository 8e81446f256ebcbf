#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

namespace game {

/// Picks the contacts of a physics object that deserve an effect: one each half second, and none with a sibling.
class ContactFilter {
public:
    /// The very first contact, the object settling where it was placed, only starts the clock.
    bool Accepts(const SceneObject& own, const Contact& contact);

private:
    std::optional<float> Timer; ///< the time of the last accepted contact
};

/// Makes an effect where a physics object hits something.
class ContactParticle : public Component {
public:
    Asset<Template> contactParticle;

    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<ContactParticle>& table);

private:
    ContactFilter Filter;
    Vector3 position; ///< of the last effect; zero before the first
};

/// Makes a sound where a physics object hits something, the louder the faster it moves.
class ContactSound : public Component {
public:
    float volume = 0.5f;
    bool RandomPitch = false;
    List<Asset<AudioClip>> contactClip;
    Asset<Template> audioSourcePrefab; ///< must remove itself: see `AudioTools::Kit::Delete`

    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<ContactSound>& table);

private:
    ContactFilter Filter;
};

} // namespace game
