/*
 * Drives the camera through scripted shots and hands it back to the normal follow state. A request
 * enters through SetParams, which stores it in `parameters` and picks a state; the event steps
 * read their points from there, and DestroyParams withdraws it. The fades share EventFadeTime,
 * stamped by their start methods, and lead to Event on the way in or to Normal on the way out.
 * Cinematics and object events run on timers of their own and leave by a fade-out or a cut.
 */
#include "game/player/camera/PlayerCamera.h"

#include "engine/animation/Animator.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float FadeRate = 1.5f; ///< fades per second

/// Where the rig stands during a cinematic.
constexpr float CinematicHeight = 0.85f;
constexpr float CinematicDistance = 6.5f;

constexpr float FastTrailFactor = 4; ///< times the follow distance, behind the high-speed character

} // namespace

void PlayerCamera::SetParams(const CameraRequest& request) {
    // Nothing is stored when a request is turned away, so the one in force keeps its points.
    if (!request || CameraState == State::Death || UncancelableEvent) return;
    parameters = request;
    switch (request->Mode) {
    case CameraMode::TrailFadeIn: return ChangeState(State::EventFadeIn);
    case CameraMode::FixedFadeIn: return ChangeState(State::EventBFadeIn);
    case CameraMode::TrailFreeFadeIn: return ChangeState(State::EventCFadeIn);
    case CameraMode::Fixed:
    case CameraMode::Watch:
    case CameraMode::Trail:
    case CameraMode::WatchThenFollow:
    case CameraMode::WatchThenCut:
    case CameraMode::WatchThenFreeFade:
    case CameraMode::PlayerRelative: return ChangeState(State::Event);
    case CameraMode::DoubleDistance:
        MultDistance = true;
        // An event under way has just lost its request to this one, so it fades out; in Normal the
        // flag alone is enough, as CameraNormalUpdate reads it.
        if (CameraState != State::Normal) ChangeState(State::EventFadeOut);
        return;
    }
}

void PlayerCamera::DestroyParams(const CameraRequest& request) {
    if (!request) return;
    // This range test rests on the declared order of the State enumerators; moving one changes
    // which states count as in force.
    const bool isInForce = CameraState >= State::EventFadeIn && CameraState <= State::Event;
    if (request == parameters && isInForce && !UncancelableEvent) Withdraw(request->Mode);
    // Cleared even when another request has since replaced this one, or the climb in
    // CameraNormalUpdate would go on.
    if (request->Mode == CameraMode::DoubleDistance) MultDistance = false;
}

void PlayerCamera::Withdraw(int mode) {
    switch (mode) {
    case CameraMode::WatchThenFollow: return ChangeState(State::EventCFadeOut);
    case CameraMode::WatchThenCut: return CutToFollow();
    case CameraMode::WatchThenFreeFade: return ChangeState(State::EventDFadeOut);
    case CameraMode::TrailFadeIn:
    case CameraMode::Fixed:
    case CameraMode::Watch:
    case CameraMode::Trail:
    case CameraMode::FixedFadeIn:
    case CameraMode::TrailFreeFadeIn:
    case CameraMode::PlayerRelative: return ChangeState(State::EventFadeOut);
    }
}

// The event itself

void PlayerCamera::StateEventStart() { CameraState = State::Event; }

// Places the camera for the modes handled here. Trailing is split: behind the fast character it
// happens here, behind others in UpdateEventLook, which also does the turning for watching modes
// and all of PlayerRelative.
void PlayerCamera::StateEvent() {
    CameraState = State::Event;
    const int mode = EventMode();
    if (mode == CameraMode::TrailFadeIn) {
        MeasureDistance();
        Trail(Distance);
    } else if (mode == CameraMode::Fixed || mode == CameraMode::FixedFadeIn) {
        StandAtRequest();
    } else if (CameraMode::Watches(mode)) {
        SetPosition(parameters->Position);
    } else if (CameraMode::Trails(mode) && FollowsFastCharacter()) {
        MeasureDistance();
        Trail(TrailDistance());
    }
}

/// The part of an event that keeps up with the player in every frame.
void PlayerCamera::UpdateEventLook() {
    const int mode = EventMode();
    if (CameraMode::Watches(mode)) {
        Face(Target->Position());
    } else if (CameraMode::Trails(mode) && !FollowsFastCharacter()) {
        Trail(Distance);
    } else if (mode == CameraMode::PlayerRelative) {
        // Both points of the request are local to the player's pose here, so the shot moves and
        // turns with him.
        const Pose player{PlayerBase->Position(), PlayerBase->Rotation()};
        SetPosition(player * parameters->Position);
        Face(player * parameters->Target);
    }
}

// In trailing modes the request's Position is the point looked at, not where the camera stands.
// The place comes from the forward before the turn: with the target at (0, 0, 10), forward (0, 0,
// 1) and distance 5, the camera goes to (0, 0, 5).
void PlayerCamera::Trail(float distance) {
    SetPosition(Target->Position() - Forward() * distance);
    Face(parameters->Position);
}

float PlayerCamera::TrailDistance() const { return FollowsFastCharacter() ? FastTrailFactor * Distance : Distance; }

void PlayerCamera::StandAtRequest() {
    SetPosition(parameters->Position);
    Face(parameters->Target);
}

// Fades

void PlayerCamera::StartFade(State fade) {
    CameraState = fade;
    EventFadeTime = Now();
}

// Reaches 1 after 1 / 1.5 = 0.67 seconds.
float PlayerCamera::FadeProgress() const { return Since(EventFadeTime) * FadeRate; }

/// Turns the share `t` of the way toward facing `point`, and gives the new forward.
Vector3 PlayerCamera::BlendForward(Vector3 point, float t) {
    const Vector3 goal = Normalized(point - Position());
    // The height of the view is blended linearly apart from the turn: from y 0 toward -0.5 with t
    // 0.25 it becomes -0.125.
    Object().SetForward(Slerp(Forward(), goal, t).WithY(Lerp(Forward().y, goal.y, t)));
    return Forward();
}

// Each call starts from the camera's present place, so shares compound: 0.09 and then 0.36 leave
// 0.91 * 0.64 = 0.58 of the way to a goal that stands still.
void PlayerCamera::FadeBehindTarget(Vector3 facedPoint, float distance, float t) {
    const Vector3 goal = Target->Position() - BlendForward(facedPoint, t) * distance;
    SetPosition(Lerp(Position(), goal, t));
}

// Ends the fade by its share, not by arrival, so the camera may still be short of the goal when
// the next state takes over.
void PlayerCamera::FinishFade(float t, State next) {
    if (t > DefaultSpringK) ChangeState(next);
}

void PlayerCamera::StateEventFadeInStart() { StartFade(State::EventFadeIn); }

void PlayerCamera::StateEventFadeIn() { FadeIntoTrail(State::EventFadeIn, Distance); }

void PlayerCamera::StateEventCFadeInStart() { StartFade(State::EventCFadeIn); }

// Unlike EventFadeIn, this state is not pushed out of walls by KeepOutOfWalls, and it keeps the
// longer distance behind the fast character.
void PlayerCamera::StateEventCFadeIn() { FadeIntoTrail(State::EventCFadeIn, TrailDistance()); }

void PlayerCamera::FadeIntoTrail(State fade, float distance) {
    CameraState = fade;
    // Squaring makes the start gentle: 0.2 seconds in, progress is 0.3 and the share only 0.09.
    const float t = Square(FadeProgress());
    FadeBehindTarget(parameters->Position, distance, t);
    FinishFade(t, State::Event);
}

void PlayerCamera::StateEventBFadeInStart() { StartFade(State::EventBFadeIn); }

void PlayerCamera::StateEventBFadeIn() {
    CameraState = State::EventBFadeIn;
    const float t = Square(FadeProgress());
    BlendForward(parameters->Target, t);
    SetPosition(Lerp(Position(), parameters->Position, t));
    FinishFade(t, State::Event);
}

void PlayerCamera::StateEventFadeOutStart() { StartFade(State::EventFadeOut); }

void PlayerCamera::StateEventFadeOut() { FadeOut(State::EventFadeOut); }

void PlayerCamera::StateEventDFadeOutStart() { StartFade(State::EventDFadeOut); }

// Moves as EventFadeOut does, but KeepOutOfWalls leaves this state alone, so walls neither slide
// nor push the camera.
void PlayerCamera::StateEventDFadeOut() { FadeOut(State::EventDFadeOut); }

void PlayerCamera::FadeOut(State fade) {
    CameraState = fade;
    const float t = Square(FadeProgress());
    FadeBehindTarget(Target->Position(), Distance, t);
    FinishFade(t, State::Normal);
}

void PlayerCamera::StateEventCFadeOutStart() { StartFade(State::EventCFadeOut); }

void PlayerCamera::StateEventCFadeOut() {
    CameraState = State::EventCFadeOut;
    // Not squared, so this fade takes hold sooner: a share of 0.25 comes after 0.17 seconds
    // instead of 0.33.
    const float t = FadeProgress();
    FadeBehindTarget(Target->Position(), Distance, t);
    // Keeps the sticks working during the fade. SettleTilt stays out of it, because CameraState is
    // not Normal.
    CameraNormalUpdate();
    FinishFade(t, State::Normal);
}

// Timed events

void PlayerCamera::PlayCinematic(float timer, Name animation) {
    CinematicTime = timer;
    Animator->SetTrigger(animation);
    ChangeState(State::Cinematic);
}

void PlayerCamera::StateCinematicStart() {
    CameraState = State::Cinematic;
    CineTime = Now();
}

void PlayerCamera::StateCinematic() {
    CameraState = State::Cinematic;
    const Vector3 heading = PlayerBase->Forward();
    Object().SetForward(heading);
    // With the player at the origin, up along y and facing z, the camera stands at (0, 0.85, -6.5)
    // and looks along z.
    SetPosition(PlayerBase->Position() + PlayerBase->Up() * CinematicHeight - heading * CinematicDistance);
    if (Since(CineTime) > CinematicTime) ChangeState(State::EventFadeOut);
}

void PlayerCamera::StateCinematicEnd() { Animator->SetTrigger("State Ended"); }

void PlayerCamera::PlayObjectEvent(float timer, Name animation, const CameraRequest& request) {
    // Checked before anything is set, because StandAtRequest reads the request's points without a
    // check.
    if (!request) return;
    ObjectEventTime = timer;
    Animator->SetTrigger(animation);
    parameters = request;
    ChangeState(State::ObjectEvent);
}

void PlayerCamera::StateObjectEventStart() {
    CameraState = State::ObjectEvent;
    ObjEvtTime = Now();
}

void PlayerCamera::StateObjectEvent() {
    CameraState = State::ObjectEvent;
    StandAtRequest();
    if (Since(ObjEvtTime) > ObjectEventTime) CutToFollow();
}

void PlayerCamera::StateObjectEventEnd() { Animator->SetTrigger("State Ended"); }

} // namespace game
