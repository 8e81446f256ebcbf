#pragma once

#include "game/characters/Character.h"

namespace game {

class NyraEffects;

/// The frog: a double jump, a hammer swung on the ground that a held button turns into a high leap, a spinning
/// hammer in the air, and a spell of invisibility that enemies looking for a target do not see through. She has no
/// gauge.
class Nyra final : public Character {
public:
    // ---- Set by the template
    Ref<game::NyraEffects> NyraEffects;
    List<Ref<Renderer>> HammerRenderers;   ///< the hammer, and the one shown while she is invisible
    List<Ref<SceneObject>> RendererGroups; ///< the body, and the body that looks invisible
    List<Ref<AudioSource>> StealthSources; ///< the start of the spell, and its loop
    Asset<AudioClip> HammerAttackSound;

    bool CanDoubleJump = false; ///< set again on every frame on the ground
    bool SwitchHammer = false;  ///< the hammer is out

    // ---- The hammer: Nyra.cpp
    bool MovingAttack = false; ///< the swing began on the move
    bool AttackDamage = false; ///< the swing's first sphere may still hit
    bool HammerSmash = false;
    float AttackTimer = 0;
    bool HammerJumpDamage = false; ///< the leap may still hit, and counts as an attack
    float HammerJumpTime = 0;
    bool AirHammerSpinDamage = false;
    float AirHammerSpinTime = 0;

    void StateHammerAttackStart();
    void StateHammerAttack();
    void StateHammerJumpStart();
    void StateHammerJump();
    void StateAirHammerSpinStart();
    void StateAirHammerSpin();
    void StateAirEnd();

    /// Takes off; a double jump has its own voice and puff, the first its sound.
    void OnJump(bool doubleJump);

    // ---- Invisibility: NyraStealth.cpp
    bool EnableStealth = false;  ///< invisible now
    bool DisableStealth = false; ///< no new spell until Y has been let go on the ground
    float StealthTime = 0;       ///< when the present invisibility began
    bool StealthIsActive = false; ///< the pose is that of the spell's start; else that of its end
    float StealthTimer = 0;       ///< when the pose began

    void StateStealthStart();
    void StateStealth();

    // ---- The character
    Nyra();

    void OnCreated() override;
    void SetUIGauge() override;
    int AttackLevel() const override;
    void UpdateAnimations() override;
    static void Register(ClassTable<Nyra>& table);

private:
    void ReadInput(const GameInput& input) override;
    void UpdatePowers() override;
    void UpdateSpeedLimit() override;

    void UpdateHammer();
    void ShowHammer();
    void UpdateStealth(const GameInput& input);
    void EndInvisibility();
    void ReadStealthRequest(const GameInput& input);
    void StopStealthSounds() const;
    void ShowBody();
};

} // namespace game
