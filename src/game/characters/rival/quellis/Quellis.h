#pragma once

#include "game/characters/Character.h"
#include "game/characters/moves/ChargeSound.h"

namespace game {

class Common_PsiMarkSphere;
class QuellisEffects;

/// The psychic rival. The right trigger switches psychokinesis on, and while it is held he catches what lies ahead
/// of him; X throws what he holds, or smashes what is before his hands. He rides the crate that he stands on, hovers,
/// dashes, dives and fires a homing ball, all on a psychic gauge.
class Quellis final : public Character {
public:
    // ---- Set by the template
    Ref<game::QuellisEffects> QuellisEffects;
    Asset<Template> SmashBall;
    std::array<Asset<AudioClip>, 2> LevitateSounds; ///< from standstill; every levitation and shock
    std::array<Asset<AudioClip>, 2> PsychoSounds;   ///< the aura on; off
    Asset<AudioClip> UpheaveSound;
    Ref<AudioSource> PsiLoopSource, UpheaveSource;
    ChargeSound PsiChargeSources;

    // ---- Buttons
    int TriggerCount = 0;      ///< right-trigger taps in the double-tap window, on the ground
    int AttackState = 0;       ///< X in the air: 1 armed, 2 went down while armed
    float HoldTime = 0;        ///< X last seen up with empty hands
    float TriggerCooler = 0;   ///< the rest of the double-tap window
    float AirActionTime = -Infinity; ///< of the last jump press
    float PsychoShockTime = 0; ///< X held in the air since
    bool PsychoReleasedKey = false;
    bool GrabAllReleasedKey = false;

    // ---- Psychokinesis
    List<Ref<SceneObject>> PickedObjects;      ///< in grab order; an entry is emptied when thrown or destroyed
    List<Ref<SceneObject>> PickedObjectPoints; ///< the hold point of each entry
    bool UsingPsychokinesis = false; ///< the sweep runs this frame
    bool ManipulateObjects = false;  ///< psychokinesis is on
    bool UsePsiElements = false;     ///< the aura is on
    float ThrowForce = 0;            ///< the charge of a throw or smash
    float PsychoAnimation = 0;       ///< -1 holding, 1 grabbing, 0 neither

    bool PSmashGrounded = false, HasSmashed = false, PSmashSwitch = false;
    int PSmashState = 0; ///< 0 charging, 1 let go
    float PSmashTime = 0;
    int PSmashSwitchIndex = 0;
    bool ChargeGrabAll = false;
    float GrabAllTime = 0;

    // ---- The other psychic moves
    Ref<SceneObject> UpheaveObj;
    bool StartUpheave = false, ReleasedUpheaveKey = false, UpheadSmashCanUseMoves = false;
    float UpheaveTime = 0, UpheaveSmashTime = 0;
    int UpheaveState = 0; ///< 0 lifting and riding, 1 letting go
    Ref<Common_PsiMarkSphere> HotspotObj;
    bool StartHotspot = false;
    float HotspotTime = 0;
    int HotspotState = 0;
    bool CanTeleDash = true;
    float DashTime = 0;
    bool ShockRelease = false;
    float ShockTime = 0;
    int ShockState = 0; ///< 0 diving, 1 landed
    bool PShotGrounded = false, FirePsychicShot = false;
    float PShotTime = 0;

    Quellis();

    void OnCreated() override;
    void OnDestroyed() override;
    void SetUIGauge() override;
    const GaugeRules* OwnGauge() const override;
    bool AimsWhatItHolds() const override { return ManipulateObjects && !PickedObjects.empty(); }
    void SetMachineState(Name stateName) override;
    void FrameTick() override;
    void UpdateAnimations() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeExit(Collider& other) override;

    void StateGroundStart() override;
    void StateGround() override;
    void StateAirEnd();

    void StatePsychoSmashStart();
    void StatePsychoSmash();
    void StatePsychoSmashEnd();
    void StateGrabAllStart();
    void StateGrabAll();
    void StateGrabAllEnd();

    void StateUpheaveStart();
    void StateUpheave();
    void StateUpheaveEnd();
    void StateUpheaveSmashStart();
    void StateUpheaveSmash();
    void StateUpheaveSmashEnd();
    void StateHotspotStart();
    void StateHotspot();
    void StateLevitateStart();
    void StateLevitate();
    void StateDashStart();
    void StateDash();
    void StatePsychoShockStart();
    void StatePsychoShock();
    void StatePsychicShotStart();
    void StatePsychicShot();
    void StatePsychicShotEnd();

    /// Whether anything is held, dead entries aside.
    bool IsHolding() const;

    static void Register(ClassTable<Quellis>& table);

private:
    void ReadInput(const GameInput& input) override;
    void UpdateTarget() override;
    void UpdatePowers() override;
    void UpdateSpeedLimit() override;
    bool IsIdle() const override { return Character::IsIdle() && !UsePsiElements; }

    void ReadTrigger(const GameInput& input);
    void ReadGroundInput(const GameInput& input);
    void ReadAirInput(const GameInput& input);
    void ReadStateInput(const GameInput& input);
    bool IsAirborneForInput() const;
    bool IsAuraWanted() const;
    float Gauge() const;

    // ---- Psychokinesis: QuellisPsychokinesis.cpp
    void DoPsychokinesis(Name radiusType);
    void DropAll();
    bool OnGrabAll();
    void DoPsychoThrow(Vector3 position, float radius);
    void SwitchThrow();
    void ClearDeadEntries();
    void Hold(SceneObject& object, bool isPlaced);
    void ThrowEntry(std::size_t index);
    void ChestCharge(bool isStarting);

    // ---- The other moves: QuellisMoves.cpp
    bool OnUpheave();
    void DoUpheave(bool raise);
    void DoPsychoShock(Vector3 position, float radius);

    bool IsRiding = false;      ///< the crate has been told to carry him and not yet let go
    bool IsSmashingOff = false; ///< Upheave hands the crate over to the smash, which throws it before it lets go
};

} // namespace game
