/*
 * Moves a ship along a curve, at a pace set by its distance to one player. A start call binds the
 * player and raises `Move`; until then, or if no curve was found at the start, the tick does
 * nothing. At the end of the curve the progress stays at 1.
 */
#include "game/setpieces/ocean/BattleShip.h"

#include "game/core/curves/BezierCurve.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float FarPace = 3;      ///< the ship covers its `Distance` in so many seconds while the player lags
constexpr float NearPace = 2.75f; ///< and at least that fast while the player keeps up

} // namespace

ENGINE_REGISTER(BattleShip);

void BattleShip::Register(ClassTable<BattleShip>& table) {
    table.Field("Path", &BattleShip::Path);
    table.Field("Distance", &BattleShip::Distance);
    table.Field("StartInProgress", &BattleShip::StartInProgress);
    table.Field("CustomProgress", &BattleShip::CustomProgress);
    table.ReadOnly("Move", &BattleShip::Move);
    table.ReadOnly("Progress", &BattleShip::Progress);
    table.Method("Shoot", &BattleShip::Shoot);
}

void BattleShip::OnStarted() {
    const auto holder = FindObject(Path);
    if (holder) Curve = holder->GetComponent<BezierCurve>();
    if (StartInProgress) Progress = CustomProgress;
}

void BattleShip::Shoot(Ref<SceneObject> target) {
    // The first player accepted stays bound: later calls end here.
    if (Move || !target) return;
    const auto player = target->GetComponent<PlayerBase>();
    if (!player) return;
    Player = player;
    Move = true;
}

float BattleShip::PaceFor(float distance) const {
    // With Distance 66, a player more than 66 away gives 66 / 3 = 22 units per second; a nearer
    // one gives 66 / 2.75 = 24, or the player's own speed if that is higher.
    if (distance > Distance) return Distance / FarPace;
    return Max(Distance / NearPace, Player ? Player->CurSpeed : 0.0f);
}

void BattleShip::FrameTick() {
    if (!Move || !Player || !Curve || Curve->Length() <= 0) return;
    const float speed = PaceFor(Length(Position() - Player->Position()));
    Progress = Min(1.0f, Progress + speed / Curve->Length() * DeltaTime());
    SetPosition(Curve->GetPosition(Progress, true));
    SetRotation(LookRotation(Curve->GetTangent(Progress, true)));
}

} // namespace game
