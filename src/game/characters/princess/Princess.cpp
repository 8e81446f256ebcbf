/*
 * Builds the carrier of the princess on top of DashCharacter: his traits, the fields that a
 * template can set, his button map and his changes to the inherited moves. ReadInput tries the
 * moves in a fixed order and reads the shield last, after the state has settled. The slide's
 * start, its step and its button test share SlideReleasedKey, so that the press that began a slide
 * does not also end it.
 */
#include "game/characters/princess/Princess.h"

#include "engine/animation/Animator.h"
#include "game/characters/princess/PrincessEffects.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Princess_Lua;

namespace {

// The lists hold the names that PlayerState takes, such as the one StateSlideStart sets, and one
// move can stand in several of them.
const CharacterTraits PrincessTraits{
    .c_player_name = "princess",
    .c_player_name_short = "pr",
    .Tuning = Movement,
    .States = {"JumpDash", "LightDash", "Homing", "AfterHoming", "Slide", "EdgeDanger", "RainbowRing", "ChainJump",
               "Lotus", "Bungee", "Tarzan", "UpReel"},
    .Snapped = {"Slide", "Hurt", "EdgeDanger", "DashPanel"},
    .OwnSpeed = {"Slide"},
    .Crouched = {"Slide"},
    .Swaying = {"Slide"},
    .WeakAttacks = {"JumpDash", "AfterHoming", "Slide"},
    .StrongAttacks = {"Homing"},
    .Deathless = {"Lotus"},
    .Jump = JumpStyle::Leap,
};

} // namespace

ENGINE_REGISTER(Princess);

void Princess::Register(ClassTable<Princess>& table) {
    table.Base<DashCharacter>();
    table.Field("PrincessEffects", &Princess::PrincessEffects);
    table.Field("IlvaneAnimator", &Princess::IlvaneAnimator);
    table.Field("PushableObjectMask", &Princess::PushableObjectMask);
    table.Field("ShieldOffSound", &Princess::ShieldOffSound);
    table.Field("ShieldSources", &Princess::ShieldSources);
    table.ReadOnly("UsingShield", &Princess::UsingShield);
    table.ReadOnly("SlideReleasedKey", &Princess::SlideReleasedKey);
    table.Method("UsingShieldAndroid", &Princess::UsingShieldAndroid);
}

Princess::Princess() : DashCharacter(PrincessTraits, Moves) {}

void Princess::OnCreated() {
    DashCharacter::OnCreated();
    // The effects, and the gauge by way of the HUD, reach him through this reference.
    PlayerManager->princess = *this;
}

void Princess::SetUIGauge() { HUD->OpenGauge(GaugeModule, c_gauge_max, c_gauge_heal, c_gauge_heal_delay); }

void Princess::SyncIlvaneAnimator() const {
    if (!IlvaneAnimator) return;
    // Play is called only when the two animators differ in state, while the parameters are copied
    // on every call.
    if (!IlvaneAnimator->IsInState(Animator->CurrentState())) IlvaneAnimator->Play(Animator->CurrentState());
    IlvaneAnimator->CopyParameters(*Animator);
}

// Each test of the state sees what the tests before it have left.
void Princess::ReadInput(const GameInput& input) {
    if (PlayerState == "Ground" && !IsSinking) ReadGroundInput(input);
    ReadEdgeDangerInput(input);
    ReadAirAttackInput(input,
                       PlayerState.IsAnyOf("Spring", "WideSpring", "JumpPanel", "RainbowRing", "Lotus", "Tarzan"));
    if (PlayerState == "Slide") ReadSlideInput(input);
    ReadShield(input);
}

void Princess::ReadGroundInput(const GameInput& input) {
    if (input.AButton.Pressed) Enter(STATE(*this, StateJump));
    ReadLightDashInput(input);
    // The speed must lie above the minimum to which StateSlide clamps, so that a slow walk is not
    // lifted to sliding speed.
    if (input.BButton.Pressed && ShouldAlignOrFall(false) && CurSpeed > Dash.c_sliding_speed_min) {
        Enter(STATE(*this, StateSlide));
    }
}

void Princess::ReadSlideInput(const GameInput& input) {
    if (input.AButton.Pressed && !IsSinking) Enter(STATE(*this, StateJump));
    // Takes a second press: B must have been seen up since the slide began.
    if (input.BButton.Pressed && SlideReleasedKey) Enter(STATE(*this, StateGround));
}

bool Princess::OnJumpDash() {
    PrincessEffects->CreateJumpDashFX();
    Shout(DashVoice);
    return DashCharacter::OnJumpDash();
}

void Princess::StateHomingEnd() {
    // When homing has ended on a rail, only the ray length is restored, and the rest of the
    // inherited ending is left out.
    if (PlayerState == "Grinding") MaxRayLenght = NormalRayLength;
    else DashCharacter::StateHomingEnd();
}

void Princess::StateAfterHomingStart() {
    // The qualified call gets past this class's empty override, so the inherited rebound animation
    // plays here, though a virtual call to AnimateRebound does nothing.
    DashCharacter::AnimateRebound();
    DashCharacter::StateAfterHomingStart();
}

void Princess::StateSlideStart() {
    DashCharacter::StateSlideStart();
    SlideReleasedKey = false;
}

void Princess::StateSlide() {
    // Noted before the inherited step, which may leave the state.
    if (!Controls().BButton.Holding) SlideReleasedKey = true;
    DashCharacter::StateSlide();
}

} // namespace game
