/*
 * Once a frame the watchdog times conditions that should pass, such as a pause, slowed time or a
 * dead player, and looks for broken numbers and for a player under the floor. `Check` runs the
 * flow checks first, then those on the player if a camera has one, then the scan of the bodies.
 * Each finding goes to `Fault`, where a later one replaces an earlier one and which nothing
 * clears, so after the first finding `Check` keeps returning one.
 */
#include "tests/play/Watchdog.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"
#include "tests/support/Hands.h"

namespace game {
namespace {

using Flow = GameManager::State;

// With a limit of 120 s suspicion starts after 4.8 s, with the dead player's 10 s after 0.4 s.
constexpr float SuspiciousShare = 0.04f; ///< of a spell's limit
constexpr float PlaceRadius = 1.5f;
constexpr float LongestMove = 5; ///< in one frame; more is a warp
constexpr std::size_t EventsKept = 12;

/// The engine refuses a position that is not finite, and logs that. A velocity can still come out of the simulation.
Ref<RigidBody> FindWildBody() {
    for (Component* component : ComponentsOfClass(ClassOf<RigidBody>())) {
        auto& body = static_cast<RigidBody&>(*component);
        // One test covers both vectors: a component that is infinite or no number in either leaves
        // the sum not finite.
        if (!IsFinite(body.Position() + body.Velocity())) return body;
    }
    return {};
}

} // namespace

std::optional<std::string> Watchdog::Check(float seconds) {
    IsSuspicious = false;
    WatchFlow(seconds);
    const auto camera = FindComponent<PlayerCamera>();
    // A pause adds no time to the player's spells, but they keep the length they had. `WatchFlow`
    // gets the real seconds, or a pause could never run into its own limit.
    if (camera && camera->PlayerBase) WatchPlayer(*camera->PlayerBase, GameManager::IsPaused() ? 0 : seconds);
    if (const auto body = FindWildBody()) Fault = Format("'{}' moves by no number", body->Object().Path());
    return Fault;
}

void Watchdog::Follow(Spell& spell, bool goesOn, float seconds) {
    spell.Length = goesOn ? spell.Length + seconds : 0;
    if (spell.Length > spell.Limit * SuspiciousShare) IsSuspicious = true;
    if (spell.Length > spell.Limit) Fault = spell.Complaint;
}

void Watchdog::WatchFlow(float seconds) {
    // `std::exchange` stores the new scene and hands back the old one, so `Scene` is already up to
    // date for the note.
    const bool isNewScene = std::exchange(Scene, Scenes().ActiveScene()) != Scenes().ActiveScene();
    if (isNewScene) Note(Format("in {}", Scene.Text()));

    const Flow flow = GameManager::Instance()->GameState;
    // The menu and the game itself may last for ever. Any other flow, outside the menu, has to
    // lead to a new scene within the limit.
    const bool mayStay = Scene == "MainMenu" || flow == Flow::Playing || flow == Flow::Paused;
    Follow(InOneScene, !isNewScene && !mayStay, seconds);
    Follow(Paused, flow == Flow::Paused, seconds);
    Follow(Slowed, TimeScale() != 1, seconds);
}

void Watchdog::WatchPlayer(PlayerBase& player, float seconds) {
    if (Watched.Get() != &player) Meet(player);

    const bool isNewState = std::exchange(State, player.GetState()) != player.GetState();
    if (isNewState) Note(Format("{} at {}", State.Text(), Describe(player.Position())));
    // `Place` moves only once the player is more than 1.5 away from it, so running to and fro
    // inside that circle still counts as staying.
    const bool isNewPlace = Distance(player.Position(), Place) > PlaceRadius;
    if (isNewPlace) Place = player.Position();

    // Measured in game time: at half speed, one second adds half a second.
    Follow(Dead, player.IsDead, seconds * TimeScale());
    Follow(InOneState, !isNewState, seconds);
    Follow(InOnePlace, !isNewPlace, seconds);

    if (!IsFinite({player.CurSpeed, player.GrindSpeed, player.PathSpeed})) Fault = "the player's speed is no number";
    if (!player.IsDead) WatchFloors(player);
    // Comes after `WatchFloors`, which needs the centre of the frame before.
    LastCentre = player.BodyCentre();
}

void Watchdog::WatchFloors(const PlayerBase& player) {
    const Vector3 centre = player.BodyCentre();
    if (centre.y < Bottom) Fault = Format("the player lives on under the world, at {}", Describe(centre));

    // A fast runner cuts corners and clings round ledges. To be through a floor he must hang in the air beneath it.
    if (player.RaycastHit) return;
    const LayerMask floors = PlayerBase::Collision_Mask();
    RaycastHit crossed, overhead;
    // Through means that this frame's path entered a surface from its upper side, tilted less than
    // 60 degrees, and that the same collider now lies overhead, less than 1 above the crossing.
    // From y = 0.3 to -0.4 through a floor at 0, both casts hit at 0.
    const bool isThrough =
        Distance(LastCentre, centre) < LongestMove &&
        Linecast(LastCentre, centre, crossed, floors, TriggerQuery::Ignore) && crossed.Normal.y > 0.5f &&
        Linecast(centre + Vector3::Up * LongestMove, centre, overhead, floors, TriggerQuery::Ignore) &&
        overhead.Collider == crossed.Collider && overhead.Point.y < crossed.Point.y + 1;
    if (isThrough) Fault = Format("the player went through '{}' at {}", crossed.Object()->Path(), Describe(centre));
}

void Watchdog::Meet(PlayerBase& player) {
    Watched = player;
    Note(Format("as {}", EnumName(player.PlayerPrefab)));
    // With no state remembered, the one he is in counts as new, which notes it and restarts
    // `InOneState`.
    State = {};
    Place = LastCentre = player.BodyCentre();
    Dead.Length = InOnePlace.Length = 0;

    // Ends up 5 below the lowest collider: if that reaches down to -1, the player is under the
    // world below -6.
    Bottom = Infinity;
    for (const auto collider : FindComponents<Collider>()) Bottom = Min(Bottom, collider->WorldBounds().Low.y);
    Bottom -= LongestMove;
}

void Watchdog::Note(const std::string& event) {
    Events.push_back(Format("frame {}: {}\n", World::Current().Time.Frame(), event));
    if (Events.size() > EventsKept) Events.pop_front();
}

std::string Watchdog::History() const {
    std::string lines;
    for (const std::string& event : Events) lines += event;
    return Watched ? lines + "now at " + Describe(Watched->Position()) : lines;
}

} // namespace game
