/*
 * Finds a ring's place on its line, flies it to a magnet on request, and pays out when a player
 * touches it. The flight only moves the ring; the payout still comes through the volume hook.
 * Attraction and pickup both drop the tag, so that the ring no longer counts as part of a
 * light-dash line.
 */
#include "game/objects/rings/Ring.h"

#include "game/core/curves/BezierCurve.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr int RingScore = 10;
constexpr float PullRate = 80;     ///< per second, reached one second into the flight
constexpr float PlacesPerUnit = 8; ///< tried along a line, to find the ring's own

struct RingPitch {
    bool PitchLow = false;
};

} // namespace

ENGINE_REGISTER(Ring);

void Ring::Register(ClassTable<Ring>& table) {
    table.Base<RingPickup>();
    table.Field("GroundLightDash", &Ring::GroundLightDash);
    table.Field("SplineTime", &Ring::SplineTime);
    table.Field("SplineName", &Ring::SplineName);
    table.Field("AppearFX", &Ring::AppearFX);
    table.ReadOnly("AttractToPlayer", &Ring::AttractToPlayer);
    table.Method("OnAttract", &Ring::OnAttract);
    table.Method("SpawnFX", &Ring::SpawnFX);
}

void Ring::SetParameters(bool groundLightDash, float splineTime, std::string splineName) {
    GroundLightDash = groundLightDash;
    SplineTime = splineTime;
    SplineName = std::move(splineName);
}

void Ring::SpawnFX() { Instantiate(AppearFX, Object()); }

void Ring::OnStarted() {
    // A negative value means "left out"; a place that was set by hand is kept.
    if (SplineTime >= 0) return;
    const auto line = PlayerBase::GetSpline(SplineName);
    SplineTime = line ? line->FindNearestPointToProgress(Position(), line->Length() * PlacesPerUnit) : 0;
}

void Ring::OnVolumeEnter(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player || Collected) return;
    Object().SetTag("Untagged");
    player->AddRing(1);
    player->AddScore(RingScore);
    ShowPickup(Service<RingPitch>().PitchLow);
}

void Ring::OnAttract(Ref<SceneObject> magnet) {
    // A second call must not start a second routine, as two would pull the ring in the same frame.
    if (AttractToPlayer || Collected) return;
    AttractToPlayer = true;
    Object().SetTag("Untagged");
    StartRoutine(FlyTo(magnet));
}

// A routine rather than a tick, so that the rings that wait cost nothing.
Routine Ring::FlyTo(Ref<SceneObject> magnet) {
    const float startTime = Now();
    while (magnet) {
        const Vector3 goal = magnet->Position() + magnet->Up() * PlayerBase::StandingHeight;
        // The share of the remaining way grows with the flight's age: at 60 frames per second it
        // is about 0.67 after half a second. Since the goal is read anew, a moving magnet is
        // followed.
        SetPosition(Lerp(Position(), goal, Clamp01(Since(startTime)) * DeltaTime() * PullRate));
        co_await NextFrame();
    }
}

} // namespace game
