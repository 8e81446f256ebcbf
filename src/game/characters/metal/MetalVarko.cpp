/*
 * Sets up the metal character on top of DashCharacter and adds his boost. MetalTraits and Moves
 * configure the shared moves, ReadInput turns buttons into states, and StateBoost drives him along
 * the ground at a fixed speed. The boost ends when the button is let go, the gauge runs out,
 * something blocks him or he leaves the ground. The gauge is drained by the rules behind
 * OwnGauge(), which go by the state's name.
 */
#include "game/characters/metal/MetalVarko.h"

#include "engine/animation/Animator.h"
#include "game/characters/metal/MetalVarkoEffects.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Metal_Varko_Lua;

namespace {

// The lists refer to states by the strings that PlayerState holds, so a state renamed in its
// methods must be renamed here as well.
const CharacterTraits MetalTraits{
    .c_player_name = "metal",
    .c_player_name_short = "mv",
    .Tuning = Movement,
    .States = {"JumpDash", "LightDash", "Boost", "Homing", "AfterHoming", "SpinDash", "EdgeDanger", "WaterSlide",
               "RainbowRing", "ChainJump", "Orca", "Pole", "Float", "Rope", "Hold", "UpReel"},
    .Snapped = {"Boost", "SpinDash", "Hurt", "EdgeDanger", "DashPanel"},
    .OwnSpeed = {"SpinDash"},
    .Crouched = {"SpinDash"},
    .Swaying = {"Boost"},
    .WeakAttacks = {"Jump", "JumpDash", "AfterHoming"},
    .StrongAttacks = {"Homing"},
    .Deathless = {"WaterSlide"},
    .HasJumpVoice = false,
    .HasHurtVoice = false,
};

// Starting needs far more than the 0.1 at which a boost stops, so a nearly empty gauge cannot
// restart it in short bursts. At 100 / 3.5, or about 28.6 a second, 20 lasts 0.7 seconds.
constexpr float GaugeToBoost = 20; ///< a boost starts only above this
constexpr float EmptyGauge = 0.1f;

} // namespace

ENGINE_REGISTER(MetalVarko);

void MetalVarko::Register(ClassTable<MetalVarko>& table) {
    table.Base<DashCharacter>();
    table.Field("MetalVarkoEffects", &MetalVarko::MetalVarkoEffects);
    table.Method("StateBoostStart", &MetalVarko::StateBoostStart);
}

MetalVarko::MetalVarko() : DashCharacter(MetalTraits, Moves) {}

void MetalVarko::OnCreated() {
    DashCharacter::OnCreated();
    PlayerManager->metal_varko = *this;
}

void MetalVarko::SetUIGauge() { HUD->OpenGauge(GaugeModule, c_gauge_max, 0, 0); }

// Each test of the state sees what the tests before it have left.
void MetalVarko::ReadInput(const GameInput& input) {
    if (PlayerState == "Ground") ReadGroundInput(input);
    ReadEdgeDangerInput(input);
    ReadAirAttackInput(input, PlayerState.IsAnyOf("Spring", "WideSpring", "Rope"));
    ReadSpinDashInput(input);
    if (PlayerState == "WaterSlide" && input.AButton.Pressed) Enter(STATE(*this, StateJump));
}

void MetalVarko::ReadGroundInput(const GameInput& input) {
    if (input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
    // While sinking he can only jump; dash, spin and boost are skipped.
    if (IsSinking) return;
    ReadLightDashInput(input);
    if (input.XButton.Pressed) Enter(STATE(*this, StateSpinDash));
    if (input.BButton.Pressed && HUD->ActionDisplay > GaugeToBoost) Enter(STATE(*this, StateBoost));
}

void MetalVarko::StateBoostStart() { PlayerState = "Boost"; }

void MetalVarko::StateBoost() {
    PlayerState = "Boost";
    PlayAnimation("Boost", "On Boost");
    PoseMesh();
    AlignToGround();
    // Set anew on each step and before MoveAlongGround, so the boost has no run-up and slopes or
    // braking do not wear the speed down over time.
    CurSpeed = c_boost_spd;
    MoveAlongGround();
    BrakeOnReversal();
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
    if (FrontalCollision || HUD->ActionDisplay < EmptyGauge || !Controls().BButton.Holding) {
        Enter(STATE(*this, StateGround));
    }
}

// The loop falls silent while the chain jump waits for its next leap.
bool MetalVarko::IsFlightLoopAudible() const {
    return PlayerState == "ChainJump" && !Animator->IsInState("Chain Jump Wait");
}

} // namespace game
