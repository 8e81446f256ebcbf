/*
 * Flies a thrown gem and, when it hits something, pulls its thrower to that spot. `SetGem`
 * launches it, `PhysicsTick` ends a flight that has run out, and `OnContactEnter` ends one that
 * has struck. Both endings pass through `DestroyItem`, which releases the thrower and differs only
 * in whether the pull starts.
 */
#include "game/characters/lead/gems/SkyGem.h"

#include "engine/Physics.h"
#include "game/characters/lead/VarkoNew.h"

namespace game {
namespace {

constexpr float Lifetime = 5; ///< seconds
constexpr float SlowestPull = 25;
constexpr float FastestPull = 80;
constexpr float FastestPullDistance = 80;
constexpr float LongestPull = 80; ///< seconds

} // namespace

ENGINE_REGISTER(SkyGem);

void SkyGem::Register(ClassTable<SkyGem>& table) {
    table.Field("Rigidbody", &SkyGem::Rigidbody);
    table.Field("Collider", &SkyGem::Collider);
    table.Field("Mesh", &SkyGem::Mesh);
    table.ReadOnly("StartTime", &SkyGem::StartTime);
}

void SkyGem::SetGem(VarkoNew& thrower, Vector3 impulse) {
    Player = thrower;
    Collider->SetEnabled(true); // at once, or the first step of the flight would pass through a near wall
    // Must come before the impulse, since a kinematic body does not respond to forces.
    Rigidbody->SetKinematic(false);
    Rigidbody->Continuous = true;
    Rigidbody->AddForce(impulse, ForceMode::Impulse);
}

void SkyGem::OnStarted() {
    // Leaves its parent, so the thrower's later movement does not carry the gem along.
    Object().SetParent(nullptr);
    if (Player) Object().SetUp(Player->Forward());
    StartTime = Now();
}

void SkyGem::PhysicsTick() {
    // Running out of time, losing the thrower or a change of gem ends the flight without a pull.
    if (!Player || Since(StartTime) > Lifetime || Player->ActiveGem != VarkoNew::Gem::Sky) DestroyItem(false);
    Mesh->SetForward(Rigidbody->Velocity());
}

void SkyGem::OnContactEnter(const Contact& contact) {
    const SceneObject& other = contact.OtherObject();
    // Contact with the player is ignored, or the gem could end its flight on the thrower as it
    // leaves his hand.
    if (other.Tag() != "Player" && other.GetLayer() != Layer("PlayerPushColl")) DestroyItem(true);
}

void SkyGem::DestroyItem(bool pullPlayer) {
    Destroy(Object());
    // Emptying `Player` first makes a second call return below, so two contacts in one step cannot
    // pull twice.
    const Ref<VarkoNew> thrower = std::exchange(Player, nullptr);
    if (!thrower) return;
    if (pullPlayer) {
        const float distance = Distance(thrower->Position(), Position());
        // Farther targets pull faster: at 40 units the speed is 52.5 and the pull lasts about 0.76
        // seconds, and at 80 units it is 80 for 1 second.
        const float speed = Lerp(SlowestPull, FastestPull, distance / FastestPullDistance);
        thrower->OnGunDriveMove(Position(), Min(distance / speed, LongestPull), speed);
    }
    thrower->SkyGemObject = nullptr;
}

} // namespace game
