/*
 * Lets a player mount a ball, steer it and lose it to hazards. Entering the volume hands the
 * player over to StateBalancer, which keeps them on the seat, while PhysicsTick turns the stick
 * into a rotation and a Speed and sets the body's velocity from those two. Contacts therefore
 * change the course by turning the ball, not by pushing it. A ride ends through a jump, a burst or
 * the loss of the rider, and a burst ball stays out of play until FrameTick brings it back.
 */
#include "game/setpieces/waterbase/Balancer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/enemies/shots/Bullet.h"
#include "game/enemies/shots/LaserBeam.h"
#include "game/enemies/shots/Missile.h"
#include "game/enemies/shots/TimedBomb.h"
#include "game/objects/hazards/HurtPlayer.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

using Helper::MakePlanar;

constexpr float SeatHeight = 0.25f;
// Compared with the dot product of two unit vectors: -0.75 is an angle of about 139 degrees
// between stick and motion, and the -0.15 below about 99.
constexpr float ReversingDot = -0.75f; ///< stick against the motion: no turning, and double brakes
constexpr float AgainstDot = -0.15f;   ///< stick against the motion: a second brake
constexpr float IdleBrake = 2;         ///< units per second per second, without a rider
// Seconds from a burst until the ball is back, and seconds after a damaging hit in which further
// hazard contacts are ignored.
constexpr float ReappearTime = 1, HitCooldown = 0.5f;
/// Seconds after a jump off in which the ball takes nobody: it rolls on under the jumper, who would else land on it
/// again and could never get off while it moves.
constexpr float RemountDelay = 1.2f;
constexpr int FullHealth = 2;

} // namespace

ENGINE_REGISTER(Uxe_Balancer);

void Uxe_Balancer::Register(ClassTable<Uxe_Balancer>& table) {
    table.Base<Gimmick>();
    table.Priority(AfterPlayer);
    table.Field("Power", &Uxe_Balancer::Power);
    table.Field("Deceleration", &Uxe_Balancer::Deceleration);
    table.Field("Audio", &Uxe_Balancer::Audio);
    table.Field("Clips", &Uxe_Balancer::Clips);
    table.Field("PlayerPoint", &Uxe_Balancer::PlayerPoint);
    table.Field("Animator", &Uxe_Balancer::Animator);
    table.Field("Rigidbody", &Uxe_Balancer::Rigidbody);
    table.Field("DamageFX", &Uxe_Balancer::DamageFX);
    table.Field("ExplodeFX", &Uxe_Balancer::ExplodeFX);
    table.ReadOnly("Exploded", &Uxe_Balancer::Exploded);
    table.ReadOnly("Speed", &Uxe_Balancer::Speed);
    table.ReadOnly("MaxSpeed", &Uxe_Balancer::MaxSpeed);
    table.ReadOnly("HP", &Uxe_Balancer::HP);
    table.Method("StateBalancerStart", &Uxe_Balancer::StateBalancerStart);
}

void Uxe_Balancer::OnStarted() {
    StartPos = Position();
    HP = FullHealth;
    CanGetDamaged = true;
}

void Uxe_Balancer::PlayClip(int index) {
    if (Audio && Clips.HasIndex(index)) Audio->PlayOneShot(Clips[index]);
}

void Uxe_Balancer::OnVolumeEnter(Collider& other) {
    const Ref<PlayerBase> player = GetLivingPlayer(other);
    if (!player || player->GetState() == "Balancer" || player->Is(PlayerBase::Prefab::snow_board) || Exploded) return;
    // One rider at a time; the delay also covers the jumper, who is still inside or just above the
    // volume.
    if (IsRiding() || Since(JumpedOffTime) < RemountDelay) return;
    PlayClip(0);
    TakeOver(*player, STATE(*this, StateBalancer));
}

// Puts the rider on the seat with the ball's rotation and no velocity of their own, since the ball
// does the moving.
void Uxe_Balancer::PlaceRider(PlayerBase& rider) const {
    rider.Object().SetPose(PlayerPoint->Position() + PlayerPoint->Up() * SeatHeight, Rotation());
    rider.SetVelocity(Vector3::Zero);
}

void Uxe_Balancer::StateBalancerStart() {
    PlayerBase& rider = Rider();
    rider.SetState("Balancer");
    const Vector3 heading = MakePlanar(rider.Forward());
    // The ball takes over the rider's heading. This has to come before PlaceRider, which copies
    // the ball's rotation back to the rider. Without a horizontal heading the ball keeps its own.
    if (heading != Vector3::Zero) SetRotation(LookRotation(heading));
    Seat(PlayerPoint, {.KeepWorldPose = true, .Hold = Seating::Body::Dynamic});
    PlaceRider(rider);
    // PhysicsTick clamps Speed to this, so until somebody has mounted, the limit is 0 and the ball
    // stands still.
    MaxSpeed = rider.TopSpeed;
}

void Uxe_Balancer::StateBalancer() {
    PlayerBase& rider = Rider();
    HoldRider("Balancer");
    rider.PlayAnimation("Movement (Blend Tree)", "On Ground");
    // The rider's speed is the ball's, and Steer looks up the turning rate by it.
    rider.CurSpeed = Length(Rigidbody->Velocity());
    PlaceRider(rider);
    rider.PoseMesh();
}

void Uxe_Balancer::Steer(PlayerBase& rider) {
    const Vector3 moving = Normalized(Rigidbody->Velocity());
    // Uses the stick direction of the preceding step, as TargetDirection is renewed only further
    // down.
    const bool reversing = Dot(rider.TargetDirection, moving) < ReversingDot;
    if (rider.GetState() == "Balancer" && !GameManager::IsPaused()) {
        const float yaw = rider.Camera ? EulerAngles(rider.Camera->Object().LocalRotation()).y : 1;
        // Only the camera's yaw counts, so its tilt has no effect on where the stick points.
        const Quaternion view = Euler(0, yaw, 0);
        const Vector3 forward = MakePlanar(view * Vector3::Forward), right = MakePlanar(view * Vector3::Right);
        const GameInput& input = Controls();
        rider.TargetDirection = Normalized(right * input.LeftStick.X + forward * input.LeftStick.Y);
        if (!reversing && rider.TargetDirection != Vector3::Zero) {
            // The curve gives a turning rate for the present speed; times the step it is the
            // fraction of the remaining turn made now.
            const float rate = rider.RotOverSpdCurve.Evaluate(rider.CurSpeed) * StepLength;
            SetRotation(Slerp(Rotation(), LookRotation(rider.TargetDirection, Vector3::Up), rate));
        }
    }
    if (reversing || rider.TargetDirection == Vector3::Zero) {
        Speed -= Deceleration * StepLength * (reversing ? 2 : 1);
    } else {
        Speed += Power * StepLength;
    }
    // Adds to the change above. With Power and Deceleration at 10, a stick at 120 degrees to the
    // motion gives 10 - 20, a net loss of 10 per second; one held straight back gives -20 - 20, a
    // loss of 40; a centred stick has a dot of 0 and loses just 10.
    if (Dot(rider.TargetDirection, moving) < AgainstDot && Speed > 0) Speed -= 2 * Deceleration * StepLength;
}

void Uxe_Balancer::PhysicsTick() {
    if (Exploded) return;
    if (IsRiding()) Steer(Rider());
    else Speed -= IdleBrake * StepLength;
    // Braking ends at a standstill: the ball never rolls backward, it has to be turned first.
    Speed = Clamp(Speed, 0.0f, MaxSpeed);
    Rigidbody->SetVelocity(Forward() * Speed);
}

void Uxe_Balancer::FrameTick() {
    LetGoOfLostRider("Balancer"); // hurt, killed or taken by something else
    if (Animator) Animator->SetInteger("Health", HP);
    if (IsRiding() && Rider().GetState() == "Balancer" && !GameManager::IsPaused() && Controls().AButton.Pressed) {
        // The jump comes before the release, and its time is noted so that OnVolumeEnter does not
        // seat the jumper again at once.
        PlayerBase& rider = Rider();
        rider.JumpOff();
        JumpedOffTime = Now();
        OnBalancerExit(rider);
    }
    if (Exploded && Since(StartTime) > ReappearTime) {
        Reappear();
        Exploded = false;
    }
    if (!CanGetDamaged && Since(HitCooldownTime) > HitCooldown) CanGetDamaged = true;
}

void Uxe_Balancer::OnContactEnter(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    if (PM && &other == &PM->Base->Object()) return;
    // Riders and other players touching the ball are no bump.
    if (GetPlayer(Ref<SceneObject>(other))) return;
    if (other.GetComponentInParent<HurtPlayer>()) {
        if (!CanGetDamaged) return;
        // Compares the health from before the hit: at 2 the ball drops to 1 and bounces, at 1 it
        // drops to 0 and bursts.
        if (HP-- == 1) {
            Explode();
        } else {
            CanGetDamaged = false;
            HitCooldownTime = Now();
            Bounce(contact.Points, true);
            if (Animator) Animator->SetTrigger("On Damage");
        }
        PlayClip(2);
        return;
    }
    // Shots neither bounce the ball nor sound a bump. The hazard test comes first, so a shot that
    // has a HurtPlayer does its damage all the same.
    if (other.GetComponent<Bullet>() || other.GetComponent<Missile>() || other.GetComponent<TimedBomb>() ||
        other.GetComponent<LaserBeam>()) {
        return;
    }
    Bounce(contact.Points, false);
    if (Animator) Animator->SetTrigger("On Bump");
    PlayClip(1);
}

void Uxe_Balancer::Bounce(std::span<const ContactPoint> points, bool damage) {
    for (const ContactPoint& point : points) {
        // A half turn about the normal, negated, is a mirror reflection: forward (0, 0, 1) against
        // a wall with normal (0, 0, -1) is left as it is by the turn and becomes (0, 0, -1),
        // straight back. Speed is untouched.
        const Vector3 mirrored = -(AngleAxis(180, point.Normal) * Forward());
        if (const Vector3 heading = MakePlanar(mirrored); heading != Vector3::Zero) SetRotation(LookRotation(heading));
        if (damage && DamageFX) {
            // The effect faces outward, from the centre of mass through the point of contact.
            Instantiate(DamageFX, point.Point, LookRotation(point.Point - Rigidbody->WorldCenterOfMass()));
        }
    }
}

void Uxe_Balancer::Explode() {
    if (ExplodeFX) Instantiate(ExplodeFX, Position());
    Speed = 0;
    // Has to be done here, as PhysicsTick stops writing the velocity once Exploded is set.
    Rigidbody->SetVelocity(Vector3::Zero);
    if (IsRiding() && Rider().GetState() == "Balancer") {
        PlayerBase& rider = Rider();
        rider.SetMachineState("StateAir");
        // A rider still in the riding state is first sent into the air; one already in another
        // state keeps it and is merely released.
        OnBalancerExit(rider);
    } else if (IsRiding()) {
        ReleaseRider();
    }
    if (Animator) Animator->SetTrigger("On Explode");
    Exploded = true;
    StartTime = Now();
}

void Uxe_Balancer::Reappear() {
    HP = FullHealth;
    SetPosition(StartPos);
    if (Animator) Animator->SetTrigger("On Reappear");
}

void Uxe_Balancer::OnBalancerExit(PlayerBase& player) {
    // Releases only for the player that PM holds as its current one.
    if (!PM || PM->Base != player) return;
    ReleaseRider();
}

} // namespace game
