#pragma once

#include "game/core/StateMachine.h"
#include "game/player/camera/CameraParameters.h"

namespace engine {
class Animator;
class Camera;
struct RaycastHit;
} // namespace engine

namespace game {

class CameraEffects;
class PlayerBase;
class StageManager;

/// The stage's camera. It trails the player's camera target on a spring, orbits with the right stick, keeps out of
/// walls, and lends itself to events.
class PlayerCamera : public Component {
public:
    ENGINE_NESTED_ENUM(State, Normal, Talk, FirstPerson, Cinematic, ObjectEvent, EventFadeIn, EventBFadeIn,
                       EventCFadeIn, Event, EventFadeOut, EventCFadeOut, EventDFadeOut, Death)

    // Set by the template.
    Ref<game::StateMachine> StateMachine;
    Ref<engine::Camera> Camera;
    Ref<engine::Camera> SkyboxCamera;  ///< optional; copies the field of view
    Ref<engine::Camera> OutlineCamera; ///< optional; copies the field of view
    Ref<game::CameraEffects> CameraEffects;
    Ref<engine::Animator> Animator; ///< moves the rendering camera within the rig during cinematics
    LayerMask layerMask;            ///< what the camera keeps out of

    // Set when the stage starts.
    Ref<game::StageManager> StageManager;
    Ref<game::PlayerBase> PlayerBase;
    Ref<SceneObject> Target;

    State CameraState = State::Normal;
    CameraRequest parameters;       ///< the last event request; null before the first
    bool IsOnEvent = false;         ///< in `Talk`, `FirstPerson` or `Cinematic`
    bool UncancelableEvent = false; ///< while set, requests are neither accepted nor withdrawn
    bool IsMachSpeed = false;       ///< this is one of the fast sections
    bool MultDistance = false;      ///< follows from twice as far
    float Distance = 0;             ///< the follow distance, easing toward its goal
    float DistanceToTarget = 0;     ///< as last measured

    // Set-up and drivers: PlayerCamera.cpp

    /// Enters a state, or restarts it, with its "End" and "Start" messages.
    void ChangeState(State next);
    void OnPlayerDeath();
    void OnPlayerTalkEnd();
    void ResetCameraTouch();
    float CamDistance() const;

    /// The mode of the last event request; 0 before the first.
    int EventMode() const { return parameters ? parameters->Mode : 0; }

    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<PlayerCamera>& table);

    // Following the player: PlayerCameraFollow.cpp

    /// `point`, moved by `lean` to the camera's right but never into a wall, where the camera would follow it.
    Vector3 LeanedFrom(Vector3 point, float lean) const;

    void StateNormalStart();
    void StateNormal();
    void StateTalkStart();
    void StateTalk();
    void StateFirstPersonStart();
    void StateFirstPerson();
    void StateDeathStart();
    void StateDeath();

    // Events: PlayerCameraEvents.cpp

    void SetParams(const CameraRequest& request);
    void DestroyParams(const CameraRequest& request);

    /// Holds the rig behind the player for `timer` seconds, while its animator plays the trigger `animation`.
    void PlayCinematic(float timer, Name animation);

    /// The same, with the rig at the request's `Position` and facing its `Target`.
    void PlayObjectEvent(float timer, Name animation, const CameraRequest& request);

    void StateCinematicStart();
    void StateCinematic();
    void StateCinematicEnd();
    void StateObjectEventStart();
    void StateObjectEvent();
    void StateObjectEventEnd();
    void StateEventFadeInStart();
    void StateEventFadeIn();
    void StateEventBFadeInStart();
    void StateEventBFadeIn();
    void StateEventCFadeInStart();
    void StateEventCFadeIn();
    void StateEventStart();
    void StateEvent();
    void StateEventFadeOutStart();
    void StateEventFadeOut();
    void StateEventCFadeOutStart();
    void StateEventCFadeOut();
    void StateEventDFadeOutStart();
    void StateEventDFadeOut();

private:
    /// Where every fade ends, and the spring of the first-person view.
    static constexpr float DefaultSpringK = 0.98f;

    // Set-up and drivers
    game::StateMachine::PlayerState StepOf(State state);
    void KeepWithinReach();
    void UpdateCameraForward();
    void UpdateDistance();
    void UpdateAltitude();
    void UpdateFieldOfView();
    void SetFieldOfView(float degrees);
    void CutToFollow();
    void MoveBehindPlayer();
    void Face(Vector3 point);
    bool FollowsFastCharacter() const;

    // Following the player
    void ReadSticks();
    void ReadBumpers();
    void CameraNormalUpdate();
    void SettleTilt();
    void FollowTravel();
    void Orbit(Vector3 axis, float degreesPerSecond);
    void MeasureDistance();
    Vector3 HeightCorrection();
    void KeepOutOfWalls();
    void KeepAboveFloor();
    bool Probe(float length, RaycastHit& hit) const;
    void CameraCollision(float length);
    void CameraPush(float length);

    // Events
    void UpdateEventLook();
    void Withdraw(int mode);
    void StartFade(State fade);
    float FadeProgress() const;
    Vector3 BlendForward(Vector3 point, float t);
    void FadeBehindTarget(Vector3 facedPoint, float distance, float t);
    void FadeIntoTrail(State fade, float distance);
    void FadeOut(State fade);
    void FinishFade(float t, State next);
    void Trail(float distance);
    float TrailDistance() const;
    void StandAtRequest();

    float SetDistance = 0; ///< the follow distance chosen for the section
    Vector3 LastTargetPosition; ///< at the last step, to tell which way a vehicle goes

    // How far the camera may sit below (up) and above (down) its target: `Altitude` times a multiplier.
    float Altitude = 0;
    float AltitudeMultpUp = 0;
    float AltitudeMultpDown = 0;
    float UpAltitude = 1; ///< the multipliers' goals
    float DownAltitude = 1;

    // The sticks, smoothed.
    float LeftStickX = 0;
    float LeftStickY = 0;
    float RightStickX = 0;
    float RightStickY = 0;

    float TalkCamHeight = 0;
    float TalkCamDist = 0;
    float CinematicTime = 0; ///< lengths, in seconds
    float ObjectEventTime = 0;
    float CineTime = 0; ///< start times
    float ObjEvtTime = 0;
    float EventFadeTime = 0;
};

} // namespace game
