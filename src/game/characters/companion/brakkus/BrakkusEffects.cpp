/*
 * Spawns bursts when a move asks for them, and once a frame sets the lasting effects from the
 * character's state. FrameTick combines the state's name with QuakeState and ScrewState, so the
 * trail and the particles follow a move's phases without being told. The spawning methods reach
 * the player through PM->Base and FrameTick through PM->brakkus, so both must be set before these
 * run.
 */
#include "game/characters/companion/brakkus/BrakkusEffects.h"

#include "engine/animation/Animator.h"
#include "game/characters/companion/brakkus/Brakkus.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr int AuraLevels = 2;        ///< blows with an aura about the body
constexpr float PoundReach = 0.15f; ///< of the pound's effect, ahead of the feet

} // namespace

ENGINE_REGISTER(BrakkusEffects);

void BrakkusEffects::Register(ClassTable<BrakkusEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("HandBones", &BrakkusEffects::HandBones);
    table.Field("BrakkusBones", &BrakkusEffects::BrakkusBones);
    table.Field("ScrewdriverTransform", &BrakkusEffects::ScrewdriverTransform);
    table.Field("TrailColor", &BrakkusEffects::TrailColor);
    table.Field("Trail", &BrakkusEffects::Trail);
    table.Field("ChargeFX", &BrakkusEffects::ChargeFX);
    table.Field("ScrewdriverFX", &BrakkusEffects::ScrewdriverFX);
    table.Field("GlideFX", &BrakkusEffects::GlideFX);
    table.Field("PunchFX", &BrakkusEffects::PunchFX);
    table.Field("PunchAuraFX", &BrakkusEffects::PunchAuraFX);
    table.Field("GroundPoundFX", &BrakkusEffects::GroundPoundFX);
    table.Field("LungeChargeFX", &BrakkusEffects::LungeChargeFX);
    table.Field("UppercutFX", &BrakkusEffects::UppercutFX);
    table.Field("QuakeFX", &BrakkusEffects::QuakeFX);
    table.Field("BrakkusTrailFX", &BrakkusEffects::BrakkusTrailFX);
    table.ReadOnly("ChargeStartFX", &BrakkusEffects::ChargeStartFX);
    table.ReadOnly("TrailAlpha", [](const BrakkusEffects& self) { return self.Trail.TrailAlpha; });
}

void BrakkusEffects::AtBody(const Asset<Template>& effect) const {
    const PlayerBase& player = *PM->Base;
    if (effect) Instantiate(effect, player.BodyCentre(), player.Rotation(), player.Object());
}

// Prefers the point that the ground ray hit; without a hit it goes one standing height down the
// body's own up axis, so it follows a tilted body.
Vector3 BrakkusEffects::GroundPoint() const {
    const PlayerBase& player = *PM->Base;
    return player.RaycastHit ? player.RaycastHit.Point : player.Position() - player.Up() * PlayerBase::StandingHeight;
}

void BrakkusEffects::CreateGlideFX() const { AtBody(GlideFX); }

void BrakkusEffects::CreatePunchFX(int handIndex, int punchLevel) const {
    // The blow's number indexes the lists directly, so blow 1 uses entry 1. Blow 3 fails the first
    // test and gets no aura, though it can still have PunchFX[3] at the hand.
    if (punchLevel <= AuraLevels && PunchAuraFX.HasIndex(punchLevel)) AtBody(PunchAuraFX[punchLevel]);
    const Ref<SceneObject> hand = HandBones.OrNone(handIndex);
    if (hand && PunchFX.HasIndex(punchLevel) && PunchFX[punchLevel]) {
        Instantiate(PunchFX[punchLevel], hand->Position(), Quaternion{}, hand);
    }
    const Ref<SceneObject> arm = BrakkusBones.OrNone(handIndex);
    if (arm && BrakkusTrailFX) Instantiate(BrakkusTrailFX, arm->Position(), arm->Rotation(), arm);
}

void BrakkusEffects::CreateFinisherFX(int type) const {
    const PlayerBase& player = *PM->Base;
    switch (type) {
    case 0:
        // Has no parent, unlike the effects from AtBody, so it stays where the blow landed while
        // he moves on.
        if (GroundPoundFX) Instantiate(GroundPoundFX, GroundPoint() + player.Forward() * PoundReach, player.Rotation());
        break;
    case 1: AtBody(LungeChargeFX); break;
    case 2: AtBody(UppercutFX); break;
    default: break;
    }
}

void BrakkusEffects::CreateQuakeFX() const {
    if (QuakeFX) Instantiate(QuakeFX, GroundPoint(), PM->Base->Rotation());
}

void BrakkusEffects::FrameTick() {
    EffectsBase::FrameTick();
    const Brakkus& brakkus = *PM->brakkus;
    const Name state = brakkus.GetState();

    // These states can show either a roll or another pose, so the animator's clip decides.
    const bool isRolled = state.IsAnyOf("ClimbUp", "Spring", "WideSpring", "JumpPanel", "DashRing") &&
                          brakkus.Animator->CurrentState().IsAnyOf("Roll And Fall", "Rolling");
    UpdateJumpBallFX((state == "Jump" && brakkus.JumpAnimation == PlayerBase::Spinning) || state == "BallFall" ||
                     isRolled);

    // The quake counts only while diving and the screwdriver only after its launch; homing counts
    // throughout. The trail and the drill's particles share this answer.
    const bool isBoring = (state == "Quake" && brakkus.QuakeState == 0) ||
                          (state == "Screwdriver" && brakkus.ScrewState == 1) || state == "Homing";
    if (Trail.Ribbon) Trail.Update(isBoring, TrailColor);

    if (ScrewdriverTransform) {
        // A zero velocity gives no direction, so the transform then keeps its last rotation.
        if (state == "Screwdriver" && brakkus.Velocity() != Vector3::Zero) {
            ScrewdriverTransform->SetRotation(LookRotation(Normalized(brakkus.Velocity())));
        } else if (state == "Quake") {
            ScrewdriverTransform->SetLocalRotation(Euler(90, 0, 0));
        } else if (state == "Homing" && brakkus.HomingDirection != Vector3::Zero) {
            ScrewdriverTransform->SetRotation(LookRotation(brakkus.HomingDirection));
        }
    }

    const bool isCharging = state == "Screwdriver" && brakkus.ScrewState == 0;
    ChargeFX.Emit(isCharging);
    // The exchange restarts the particles on the first frame of the state only. The flag stays set
    // through the launch and is cleared on leaving, ready for the next charge.
    if (state != "Screwdriver") ChargeStartFX = false;
    else if (!std::exchange(ChargeStartFX, true)) ChargeFX.Restart();
    ScrewdriverFX.Emit(isBoring);
}

} // namespace game
