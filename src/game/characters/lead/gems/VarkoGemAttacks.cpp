/*
 * Runs two gem attacks: a tornado that whirls around the character and a smash that he charges
 * while hovering in place. The Read methods turn the trigger into a state change, and each state's
 * start and end methods raise and drop the flag that marks its gem as in use. The tornado pays
 * from the gauge as it begins, the smash as its state ends.
 */
#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/effects/VarkoEffects.h"
#include "game/core/input/GameInput.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

// Seconds.
constexpr float TornadoWindUp = 0.3f;
constexpr float GroundTornadoLength = 3;
constexpr float AirTornadoLength = 1;

constexpr float HoverSpeed = 0.001f; ///< keeps the body from counting as at rest

} // namespace

void VarkoNew::ReadGreenGem(const GameInput& input) {
    if (ActiveGem == Gem::Green && input.RightTrigger.Pressed && PlayerState.IsAnyOf("Ground", "Jump", "Air")) {
        const float cost = c_green * AtLevel(CostScaleA);
        if (Gauge() > cost) {
            Enter(STATE(*this, StateTornado));
            HUD->DrainActionGauge(cost);
        }
    }
    // UsingGreenGem stays set for the length of the tornado state, so this lets a jump press cut
    // the tornado short.
    if (UsingGreenGem && input.AButton.Pressed) Enter(IsGrounded() ? STATE(*this, StateJump) : STATE(*this, StateAir));
}

void VarkoNew::StateTornadoStart() {
    PlayerState = "Tornado";
    UsingGreenGem = true;
    SpawnedAirTornado = false;
    TornadoTimer = Now();
    // The level is fixed here, so radius, force and hit rate stay the same through one tornado.
    // GemLevel() is never negative, which the cast relies on.
    TornadoLevel = static_cast<std::size_t>(GemLevel());
    GroundTornado = IsGrounded();
    CurSpeed = 0;
    if (GroundTornado) PlayAnimation("Tornado", "On Tornado");
    else VarkoEffects->CreateTornadoFX(GemLevel());
}

void VarkoNew::StateTornado() {
    PlayerState = "Tornado";
    SetVelocity(Vector3::Zero);
    CurSpeed = 0;
    if (!GroundTornado) {
        Whirl();
        PlayAnimation("Air Tornado", "On Tornado");
    } else if (Since(TornadoTimer) >= TornadoWindUp) {
        Whirl();
        // The exchange spawns the effect once, on the first step after the wind-up. A tornado
        // begun in the air got its effect at the start.
        if (!std::exchange(SpawnedAirTornado, true)) VarkoEffects->CreateTornadoFX(GemLevel());
    }
    PoseMesh();
    TurnUpright();
    // The wind-up counts towards the length: a ground tornado whirls for about 3 - 0.3 = 2.7
    // seconds.
    if (Since(TornadoTimer) > (GroundTornado ? GroundTornadoLength : AirTornadoLength)) ReturnToGroundOrAir();
}

void VarkoNew::StateTornadoEnd() { UsingGreenGem = false; }

void VarkoNew::Whirl() {
    const Vector3 centre = Position() + Up() * c_tornado_collision.height;
    DeflectSphere(centre, TornadoRadius[TornadoLevel]);
    // Deflection runs on every step, but damage waits for the interval of the level.
    if (Now() <= NextTornadoHit) return;
    NextTornadoHit = Now() + TornadoHitFreq[TornadoLevel];
    AttackSphere_Dir(centre, TornadoRadius[TornadoLevel], TornadoForce[TornadoLevel], c_tornado_damage);
}

void VarkoNew::ReadWhiteGem(const GameInput& input) {
    if (ActiveGem == Gem::White && input.RightTrigger.Pressed && Gauge() > c_white && CanChargeHomingSmash()) {
        Enter(STATE(*this, StateHomingSmash));
    }
    if (PlayerState == "HomingSmash" && !input.RightTrigger.Holding) {
        // This comes before the flag is set because StateHomingSmashEnd clears UsingWhiteGem as
        // the state is left.
        OnJumpDash();
        UsingWhiteGem = true; // Only a release hands the charge on; any other end of it drops it.
        Audio->Stop();
        PlaySound(HomingSmashShoot);
    }
}

bool VarkoNew::CanChargeHomingSmash() const {
    if (PlayerState == "BoundAttack") return CanAttackFromBound();
    const bool isLaunched = PlayerState.IsAnyOf("Spring", "WideSpring", "Rope") && !LockControls;
    return JumpLimit == 0 && (isLaunched || PlayerState.IsAnyOf("Jump", "AfterHoming", "TrickJump"));
}

void VarkoNew::StateHomingSmashStart() {
    PlayerState = "HomingSmash";
    UsingWhiteGem = true;
    PlaySound(HomingSmashLoop);
}

void VarkoNew::StateHomingSmash() {
    PlayerState = "HomingSmash";
    PlayAnimation("Rolling", "On Roll");
    CurSpeed = HoverSpeed;
    SetVelocity(Forward() * HoverSpeed);
    PoseMesh();
    TurnUpright();
}

void VarkoNew::StateHomingSmashEnd() {
    UsingWhiteGem = false;
    HUD->DrainActionGauge(c_white);
}

} // namespace game
