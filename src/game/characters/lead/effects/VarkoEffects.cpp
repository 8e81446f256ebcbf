/*
 * Registers the lead character's effects, runs their frame update and spawns the one-off effects.
 * The frame update lets the base class go first, then matches particles, glows, shoes and aura to
 * the character's present state. One-off effects work the other way round: a caller asks for one
 * at the moment of an event, and it is placed from the character's position at that instant. Those
 * that differ between the forms are taken from `CurrentForm`, so the form at the time of the call
 * decides which is spawned.
 */
#include "game/characters/lead/effects/VarkoEffects.h"

#include "engine/render/Renderer.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr Vector3 KickGlowOffset{-0.075f, 0, 0};
constexpr float ShrinkPuffDepth = 0.2f; ///< below the origin

} // namespace

ENGINE_REGISTER(VarkoEffects);

void VarkoEffects::RegisterMoves(ClassTable<VarkoEffects>& table) {
    // An ordinary field takes a pointer to a direct member, but these effects sit one level down,
    // inside `Normal` or `Super`. Each property therefore holds two member pointers, one to the
    // form and one to the effect, and applies them in turn.
    const auto field = [&]<class T>(Name name, MoveEffects VarkoEffects::*form, T MoveEffects::*effect) {
        table.Property(
            name, [=](const VarkoEffects& self) { return self.*form.*effect; },
            [=](VarkoEffects& self, const T& value) { self.*form.*effect = value; });
    };
    // Registers one effect under two names, once for each form. A new member of `MoveEffects`
    // needs a line below, or neither form's value can be reached through the table.
    const auto inBothForms = [&](auto effect, Name normalName, Name superName) {
        field(normalName, &VarkoEffects::Normal, effect);
        field(superName, &VarkoEffects::Super, effect);
    };
    inBothForms(&MoveEffects::JumpDash, "jumpDashParticles", "SuperJumpDashFX");
    inBothForms(&MoveEffects::Kick, "kickAttackParticles", "SuperKickAttackFX");
    inBothForms(&MoveEffects::Slide, "SlideParticles", "SuperSlideFX");
    inBothForms(&MoveEffects::SpinDashCharge, "spinDashParticles", "SuperSpinDashFX");
    inBothForms(&MoveEffects::SpinDashRoll, "spindashShootParticles", "SuperSpinDashShootFX");
    inBothForms(&MoveEffects::BoundAttack, "boundAttackParticles", "SuperBoundAttackFX");
    inBothForms(&MoveEffects::JumpDashStart, "jumpDashStartPrefab", "SuperJumpDashStartPrefab");
    inBothForms(&MoveEffects::KickGlow, "kickAttackGlowPrefab", "SuperKickAttackGlowPrefab");
    inBothForms(&MoveEffects::BoundImpact, "boundAttackPrefab", "SuperBoundAttackPrefab");
    inBothForms(&MoveEffects::SpinDashBallRenderer, "SpinDashBallRenderer", "SuperSpinDashBallRenderer");
    inBothForms(&MoveEffects::SpinDashBallFX, "SpinDashBallFX", "SuperSpinDashBallFX");
    inBothForms(&MoveEffects::TrailColor, "TrailColor", "SuperTrailColor");
}

void VarkoEffects::Register(ClassTable<VarkoEffects>& table) {
    table.Base<SuperFormEffects>();
    table.Field("TornadoFX", &VarkoEffects::TornadoFX);
    table.Field("SlowdownFX", &VarkoEffects::SlowdownFX);
    table.Field("MachSpeedFX", &VarkoEffects::MachSpeedFX);
    table.Field("SkyGemFX", &VarkoEffects::SkyGemFX);
    table.Field("GunDriveMoveFX", &VarkoEffects::GunDriveMoveFX);
    table.Field("ScaleFX", &VarkoEffects::ScaleFX);
    table.Field("HomingSmashFX", &VarkoEffects::HomingSmashFX);
    table.Field("TransformFX", &VarkoEffects::TransformFX);
    table.Field("LightAttackFX", &VarkoEffects::LightAttackFX);
    table.Field("rightFoot", &VarkoEffects::rightFoot);
    table.ReadOnly("Startparticles", &VarkoEffects::Startparticles);
    table.ReadOnly("MachSpeedGlow", &VarkoEffects::MachSpeedGlow);
    table.ReadOnly("SlowdownGlow", &VarkoEffects::SlowdownGlow);
    table.ReadOnly("TornadoGlow", &VarkoEffects::TornadoGlow);
    table.ReadOnly("PurpleGlow", &VarkoEffects::PurpleGlow);
    table.ReadOnly("SuperGlow", &VarkoEffects::SuperGlow);
    table.ReadOnly("PlayShoeSwitchFX", &VarkoEffects::PlayShoeSwitchFX);
    RegisterMoves(table);
    RegisterParticles(table);
    RegisterGlow(table);
}

void VarkoEffects::FrameTick() {
    // The base class's own frame work has to be called explicitly, since this override replaces
    // it.
    EffectsBase::FrameTick();
    UpdateParticles();
    UpdateGlow();
    UpdateShoes();
    UpdateAura();
}

// Dereferences without a test, so `PM->varko` must be set before the first frame update or one-off
// effect.
VarkoNew& VarkoEffects::Varko() const { return *PM->varko; }

// Returns a reference into this object and chooses anew on each call, so a change of form takes
// effect at the next use.
const VarkoEffects::MoveEffects& VarkoEffects::CurrentForm() const { return Varko().IsSuper ? Super : Normal; }

void VarkoEffects::CreateTornadoFX(int gemLevel) const {
    // The level is used as an index unchecked. Levels run from 0 to `TopGemLevel`, which is 2, so
    // this list and the two below need three entries each. The tornado is placed a standing height
    // below the origin, at the feet, and gets no parent, so it stays where it was made.
    Instantiate(TornadoFX[gemLevel], Position() - Up() * PlayerBase::StandingHeight);
}

void VarkoEffects::CreateSlowdownFX(int gemLevel) const {
    // Passing the character's own object as the parent makes the effect travel with him. The
    // identity rotation keeps it from starting out turned the way he faces.
    Instantiate(SlowdownFX[gemLevel], Varko().BodyCentre(), Quaternion::Identity, Object());
}

void VarkoEffects::CreateMachSpeedFX(int gemLevel) const {
    Instantiate(MachSpeedFX[gemLevel], Varko().BodyCentre(), Rotation(), Object());
}

// No parent is given, so the burst stays behind at the place where the move began.
void VarkoEffects::CreateSkyGemFX() const { Instantiate(SkyGemFX, Varko().BodyCentre(), Rotation()); }

void VarkoEffects::CreateGunDriveMoveFX() const { Instantiate(GunDriveMoveFX, Varko().BodyCentre(), Rotation()); }

void VarkoEffects::CreateScaleFX() const {
    Instantiate(ScaleFX, Position() - Up() * ShrinkPuffDepth, Rotation(), Object());
}

void VarkoEffects::CreateHomingSmashFX() const { Instantiate(HomingSmashFX, Varko().BodyCentre(), Rotation()); }

void VarkoEffects::CreateTransformFX(bool super) const {
    // Only the change into the super form has an effect of its own here. The change back uses the
    // one that the base class holds for every character form built on it.
    if (super) Instantiate(TransformFX, Varko().BodyCentre());
    else CreateDetransformFX();
}

void VarkoEffects::CreateLightAttackFX() const {
    Instantiate(LightAttackFX, Varko().BodyCentre(), Rotation(), Object());
}

void VarkoEffects::CreateKickAttacFX() const {
    // The foot is the parent, so the glow follows the kick through its swing and not just the
    // body.
    Instantiate(CurrentForm().KickGlow, rightFoot->Position() + KickGlowOffset, Rotation(), rightFoot);
}

void VarkoEffects::CreateJumpDashFX() const {
    Instantiate(CurrentForm().JumpDashStart, Varko().BodyCentre(), Rotation());
}

void VarkoEffects::CreateBoundAttackFX() const {
    // Uses the point stored by the character's latest ray, not the body centre, so that the impact
    // lies on the surface. The call must come while that hit still belongs to this bounce.
    Instantiate(CurrentForm().BoundImpact, Varko().RaycastHit.Point, Rotation());
}

} // namespace game
