/*
 * Shows a reticle on the player's homing target while the character's state allows an attack.
 * CanLock checks the state against a table of rules, and FrameTick compares the target with the
 * one of the frame before to either begin a lock or tighten it. Follow then places the reticle,
 * with an arrow in place of the circle near the edge of the screen.
 */
#include "game/ui/hud/HomingReticle.h"

#include "engine/canvas/Area.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"
#include "game/ui/hud/ScreenMarker.h"

namespace game {
namespace {

using Prefab = PlayerBase::Prefab;
using StateNames = std::array<std::string_view, 5>;

// Targets in the outer 5 percent already get the arrow. On a screen 1920 pixels wide, one at x =
// 0.03 lies at pixel 57.6, beyond the 20 pixel margin, so the arrow stands right at the target.
constexpr Area InnerScreen{{0.05f, 0.05f}, {0.95f, 0.95f}};
constexpr float EdgeMargin = 20; ///< pixels
constexpr float SpinSpeed = 360; ///< degrees per second

/// The states in which a character can attack its target.
struct LockRule {
    Prefab Character;
    StateNames Always = {};
    StateNames WhenUnlocked = {}; ///< only once the controls are free again
};

// A character without an entry never locks. An entry without states still counts: it makes Serves
// true and lets CanLock get as far as AimsWhatItHolds.
constexpr LockRule LockRules[] = {
    {Prefab::varko_new,
     {"Jump", "AfterHoming", "TrickJump", "BoundAttack", "HomingSmash"},
     {"GunDriveMove", "WideSpring", "Rope"}},
    {Prefab::metal_varko, {"Jump", "AfterHoming"}, {"GunDriveMove", "WideSpring", "Rope"}},
    {Prefab::princess, {"Jump", "AfterHoming"}, {"WideSpring", "Tarzan"}},
    {Prefab::umbrek, {"Jump", "AfterHoming"}, {"WideSpring"}},
    {Prefab::pemmo, {"Fly"}},
    {Prefab::torva, {"Ground", "Jump", "AccelJump", "AfterHoming"}},
    {Prefab::veska, {"Jump", "Glide"}},
    // These two lock by conditions of their own, not by state alone: while holding objects (`AimsWhatItHolds`), and
    // while winding up.
    {Prefab::quellis},
    {Prefab::brakkus},
};

const LockRule* RuleFor(const PlayerBase& player) {
    const auto* rule = std::ranges::find(LockRules, player.PlayerPrefab, &LockRule::Character);
    return rule == std::end(LockRules) ? nullptr : rule;
}

bool IsAmong(Name state, const StateNames& names) { return std::ranges::count(names, state.Text()) > 0; }

} // namespace

ENGINE_REGISTER(HomingReticle);

void HomingReticle::Register(ClassTable<HomingReticle>& table) {
    table.Field("LockOnObject", &HomingReticle::LockOnObject);
    table.Field("LockOnAnimator", &HomingReticle::LockOnAnimator);
    table.Field("Circle", &HomingReticle::Circle);
    table.Field("Cross", &HomingReticle::Cross);
    table.Field("Indicator", &HomingReticle::Indicator);
    table.Field("LockVelocity", &HomingReticle::LockVelocity);
    table.Field("StartLockOnOffset", &HomingReticle::StartLockOnOffset);
    table.Field("LockedOffset", &HomingReticle::LockedOffset);
    table.Field("OutOfScreen", &HomingReticle::OutOfScreen);
    table.ReadOnly("LockOnZRot", &HomingReticle::LockOnZRot);
}

bool HomingReticle::Serves(const PlayerBase& player) { return RuleFor(player) != nullptr; }

bool HomingReticle::CanLock() const {
    if (!HUD->PM) return false;
    const PlayerBase& player = *HUD->PM->Base;
    const LockRule* rule = RuleFor(player);
    if (!rule || !player.HomingTarget) return false;
    const Name state = player.GetState();
    // For varko_new, "Jump" is enough by itself, while "Rope" also needs LockControls to be off.
    // AimsWhatItHolds allows the lock in any state.
    return IsAmong(state, rule->Always) || (!player.LockControls && IsAmong(state, rule->WhenUnlocked)) ||
           player.AimsWhatItHolds();
}

void HomingReticle::FrameTick() {
    // CanLock has already checked PM and the target, so the chain can be followed here.
    const Ref<SceneObject> target = CanLock() ? HUD->PM->Base->HomingTarget : nullptr;
    LockOnObject->SetActive(static_cast<bool>(target));
    if (target) {
        if (target == LastTarget) TightenLock();
        else BeginLock();
        Follow(target->Position());
    }
    // A frame without a lock stores none, so the same target starts a new lock when it comes back.
    LastTarget = target;
}

void HomingReticle::BeginLock() {
    Circle->SetLocalScale(StartLockOnOffset);
    LockOnAnimator->SetTrigger("Start");
    LockOnZRot = 0;
}

void HomingReticle::TightenLock() {
    // One turn per second. The angle keeps growing during a lock and goes back to 0 in BeginLock.
    LockOnZRot += SpinSpeed * DeltaTime();
    Cross->SetLocalRotation(Euler({0, 0, LockOnZRot}));
    Circle->SetLocalScale(MoveTowards(Circle->LocalScale(), LockedOffset, LockVelocity * DeltaTime()));
}

void HomingReticle::Follow(Vector3 target) {
    const auto marker = ScreenMarker::For(*HUD->PM->Base->Camera->Camera, target, InnerScreen, EdgeMargin);
    OutOfScreen = marker.IsOutOfScreen;
    LockOnObject->SetPosition(marker.Place);
    // Turns just the arrow and not the whole reticle, so the circle and cross keep their own
    // rotation.
    Indicator->SetRotation(marker.Pointing);
    Circle->SetActive(!OutOfScreen);
    Indicator->SetActive(OutOfScreen);
}

} // namespace game
