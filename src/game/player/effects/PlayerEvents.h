#pragma once

#include "game/Engine.h"

namespace engine {
struct AudioClip;
}

namespace game {

class PlayerManager;

/// Turns footfalls and landings into the effects and sounds of the surface underfoot. It sits beside the character's
/// animator, whose clips call it. The effects default to those that all characters share.
class PlayerEvents : public Component {
public:
    Ref<PlayerManager> PM; ///< found above this object when left out

    /// By surface: "Normal", "Dirt", "Sand", "Metal", "Grass", "Wood", "Snow", "Water", and last the high-speed
    /// character's steps on water.
    List<Asset<Template>> FootstepFX;
    List<Asset<Template>> LandFX;            ///< by surface
    List<Asset<AudioClip>> GrindTrickSounds; ///< by rail type
    Name GroundTag;                          ///< of the last ground that the probe hit

    PlayerEvents();

    /// A landing at the ground probe's last hit. The caller decides that one happened.
    void CreateLandFXAndSound();
    void CreateLandFXAndSoundCustomRot(Vector3 position, Quaternion rotation, Name tag);

    // Animation events.
    void PlayFootsteps();
    void PlayMiscSound(Name soundPath);
    void PlayGrindTrickSounds();

    void OnLoaded() override;
    static void Register(ClassTable<PlayerEvents>& table);
};

} // namespace game
