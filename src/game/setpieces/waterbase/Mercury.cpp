/*
 * Moves mercury blobs and the two things that make them, a launcher and a pond. Both makers create
 * a blob through Spawn, start it with OnLaunch or OnAppear, and count the living ones in Balls,
 * where a destroyed blob turns into an empty reference that Pruned removes. A blob is popping out,
 * in flight or at rest, told apart by Appear and Launch, and only a resting one bobs and bounces
 * by the code here. A launcher acting as receiver shoots nothing and swallows blobs in flight.
 */
#include "game/setpieces/waterbase/Mercury.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float AppearTime = 1.5f;   ///< seconds of the damped pop out of a pond
constexpr float BobbingBelow = 5;    ///< speed under which a resting blob bobs
// A launcher with Time 2 is ready to shoot every 10 seconds.
constexpr float ShotRhythm = 5;      ///< times the launcher's `Time` between shots
constexpr float GlowEase = 10;

// Returns the list itself, so that the caller can count it in the same expression. The flag is
// overwritten by each call, not added to.
List<Ref<Uxe_Mercury_Small>>& Pruned(List<Ref<Uxe_Mercury_Small>>& balls, bool& dropped) {
    dropped = std::erase_if(balls, [](const Ref<Uxe_Mercury_Small>& ball) { return !ball; }) > 0;
    return balls;
}

// Throws a DataError when the template has no blob component; otherwise the result is never empty.
Ref<Uxe_Mercury_Small> Spawn(const Asset<Template>& source, Vector3 at, Quaternion turn, int hp, float friction,
                             float airFriction) {
    const auto object = Instantiate(source, at, turn);
    const auto ball = object->GetComponent<Uxe_Mercury_Small>();
    if (!ball) throw DataError("the blob's template lacks its component");
    ball->HP = hp;
    ball->Friction = friction;
    ball->Air_Friction = airFriction;
    return ball;
}

} // namespace

ENGINE_REGISTER(Uxe_Mercury_Small);
ENGINE_REGISTER(Uxe_Launcher);
ENGINE_REGISTER(Uxe_Pond);

void Uxe_Mercury_Small::Register(ClassTable<Uxe_Mercury_Small>& table) {
    table.Base<ObjectBase>();
    table.Field("HP", &Uxe_Mercury_Small::HP);
    table.Field("Friction", &Uxe_Mercury_Small::Friction);
    table.Field("Air_Friction", &Uxe_Mercury_Small::Air_Friction);
    table.Field("Rigidbody", &Uxe_Mercury_Small::Rigidbody);
    table.Field("Animator", &Uxe_Mercury_Small::Animator);
    table.Field("HomingTarget", &Uxe_Mercury_Small::HomingTarget);
    table.Field("Audio", &Uxe_Mercury_Small::Audio);
    table.Field("ExplodeFX", &Uxe_Mercury_Small::ExplodeFX);
    table.ReadOnly("Launch", &Uxe_Mercury_Small::Launch);
    table.ReadOnly("Appear", &Uxe_Mercury_Small::Appear);
    table.Method("OnHit", &Uxe_Mercury_Small::OnHit);
}

// The resting values: Air_Friction brakes the movement, Friction the spin.
void Uxe_Mercury_Small::Settle() {
    Rigidbody->Drag = Air_Friction;
    Rigidbody->AngularDrag = Friction;
}

void Uxe_Mercury_Small::OnStarted() {
    // A blob already launched flies without drag, and settling it here would bring the drag back.
    if (!Launch) Settle();
    // Drawn for each blob, so that neighbours do not bob in step.
    HoverForce = Random().Range(6.0f, 12.0f);
    HoverSpeed = Random().Range(4.0f, 6.0f);
}

// Starts the upward pop; PhysicsTick damps it and ends it after AppearTime.
void Uxe_Mercury_Small::OnAppear(float speed) {
    Appear = true;
    StartTime = Now();
    if (Animator) Animator->SetTrigger("On Appear");
    Rigidbody->SetVelocity(Vector3::Up * speed);
}

void Uxe_Mercury_Small::OnLaunch(Vector3 velocity) {
    Launch = true;
    Rigidbody->Drag = Rigidbody->AngularDrag = 0;
    Rigidbody->SetVelocity(velocity);
    // The tag marks the blob as a target during its flight; OnHit takes it away again.
    if (HomingTarget) HomingTarget->SetTag("HomingTarget");
}

void Uxe_Mercury_Small::PhysicsTick() {
    if (Appear) {
        if (Since(StartTime) > AppearTime) {
            Rigidbody->SetVelocity(Vector3::Zero);
            Appear = false;
        } else {
            // Each step takes off a fraction equal to the step length, so after 1.5 seconds about
            // 22 percent of the speed is left, which the branch above then cuts to zero.
            Rigidbody->SetVelocity(Lerp(Rigidbody->Velocity(), Vector3::Zero, Clamp01(StepLength)));
        }
    } else if (!Launch && Length(Rigidbody->Velocity()) < BobbingBelow) {
        // The cosine turns the force up and down in alternation. A blob moving faster than
        // BobbingBelow is left to its drag until it has slowed.
        Rigidbody->AddForce(Vector3::Up * (HoverForce * Cos(Now() * HoverSpeed)));
    }
}

void Uxe_Mercury_Small::OnHit(const HitInfo& hit) {
    // With HP 2 the first hit leaves 1 and the second bursts the blob. One that starts at 0 or
    // less is never burst by hits.
    if (HP > 0 && --HP == 0) {
        if (ExplodeFX) Instantiate(ExplodeFX, Position());
        Destroy(Object());
    }
    Rigidbody->SetVelocity(hit.force);
    // A hit in flight knocks the blob off its course for good: it gets its drag back, is no longer
    // a homing target, and a receiver will not absorb it.
    if (Launch) {
        Settle();
        if (HomingTarget) HomingTarget->SetTag("Untagged");
        Launch = false;
    }
}

void Uxe_Mercury_Small::OnContactEnter(const Contact& contact) {
    // During the pop and the flight the blob's velocity is set elsewhere, and a bounce would spoil
    // it.
    if (Appear || Launch) return;
    if (Audio) {
        Audio->Pitch = Random().Range(1.25f, 2.0f);
        Audio->Play();
    }
    const bool byPlayer = static_cast<bool>(GetPlayer(contact.Other.Object()));
    // Mirrored as it came in: by now the contact has already stopped it against the surface.
    const Ref<RigidBody> other = contact.Other.AttachedBody();
    // Solves the relative velocity for the blob's own: against a still wall, a relative (0, 0, -3)
    // gives (0, 0, 3), and a normal of (0, 0, -1) mirrors that to (0, 0, -3).
    Vector3 velocity = (other ? other->Velocity() : Vector3::Zero) - contact.RelativeVelocity;
    for (const ContactPoint& point : contact.Points) {
        if (!byPlayer) velocity = Reflect(velocity, point.Normal);
        if (Animator) Animator->SetTrigger("On Bump");
    }
    // After touching a player the velocity is left as the physics made it, as it is without any
    // contact points.
    if (!byPlayer && !contact.Points.empty()) Rigidbody->SetVelocity(velocity);
}

// The launcher

void Uxe_Launcher::Register(ClassTable<Uxe_Launcher>& table) {
    table.Field("Num", &Uxe_Launcher::Num);
    table.Field("HP", &Uxe_Launcher::HP);
    table.Field("Friction", &Uxe_Launcher::Friction);
    table.Field("Air_Friction", &Uxe_Launcher::Air_Friction);
    table.Field("Speed", &Uxe_Launcher::Speed);
    table.Field("Time", &Uxe_Launcher::Time);
    table.Field("Target", &Uxe_Launcher::Target);
    table.Field("SpawnPoint", &Uxe_Launcher::SpawnPoint);
    table.Field("Animator", &Uxe_Launcher::Animator);
    table.Field("Renderer", &Uxe_Launcher::Renderer);
    table.Field("NormalColor", &Uxe_Launcher::NormalColor);
    table.Field("ChargeColor", &Uxe_Launcher::ChargeColor);
    table.Field("PointLight", &Uxe_Launcher::PointLight);
    table.Field("MercuryBall", &Uxe_Launcher::MercuryBall);
    table.Field("ShootFX", &Uxe_Launcher::ShootFX);
    table.Field("AbsorbFX", &Uxe_Launcher::AbsorbFX);
}

void Uxe_Launcher::OnStarted() {
    // A receiver acts only through OnContactEnter.
    if (IsReceiver()) return;
    StartTime = Now();
    for (const auto& ball : Balls) Destroy(ball->Object());
    Balls.clear();
}

void Uxe_Launcher::FrameTick() {
    if (IsReceiver()) return;
    // Taken before the shot resets StartTime, so the frame that fires still eases toward the
    // charge colour.
    const float elapsed = Since(StartTime);
    const float rhythm = ShotRhythm * Time;
    bool dropped = false;
    // Pruning first frees the places of destroyed blobs. While Num blobs are out the clock runs
    // on, so after a long wait the next shot follows as soon as a place is free.
    if (Pruned(Balls, dropped).Count() < Num && elapsed > rhythm && SpawnPoint) {
        const auto ball = Spawn(MercuryBall, SpawnPoint->Position(), Rotation(), HP, Friction, Air_Friction);
        // The blob starts at the launcher itself and would otherwise collide with it on the way
        // out.
        IgnoreCollisions(ball->Object(), Object());
        ball->Object().SetParent(Object());
        ball->OnLaunch(Normalized(Target - SpawnPoint->Position()) * Speed);
        StartTime = Now();
        if (Animator) Animator->SetTrigger("On Launch");
        if (ShootFX) Instantiate(ShootFX, SpawnPoint->Position(), SpawnPoint->Rotation());
        Balls.push_back(ball);
    }
    Pruned(Balls, dropped);

    // Charges up during the last second before a shot, and stays charged while a full count holds
    // the shot back.
    const Color goal = elapsed > rhythm - 1 ? ChargeColor : NormalColor;
    const float ease = GlowEase * DeltaTime();
    if (Renderer) {
        PropertyBlock& block = Renderer->Properties();
        block.SetColor("_Color", Lerp(block.GetColor("_Color"), goal, ease));
    }
    for (const auto& light : PointLight) light->Color = Lerp(light->Color, goal, ease);
}

void Uxe_Launcher::OnContactEnter(const Contact& contact) {
    if (!IsReceiver()) return;
    const auto ball = contact.Other.Object().GetComponentInParent<Uxe_Mercury_Small>();
    // Blobs at rest or knocked out of their flight are not absorbed.
    if (!ball || !ball->Launch) return;
    if (AbsorbFX) Instantiate(AbsorbFX, ball->Position(), ball->Rotation());
    Destroy(ball->Object());
}

// The pond

void Uxe_Pond::Register(ClassTable<Uxe_Pond>& table) {
    table.Field("Length", &Uxe_Pond::Length);
    table.Field("Width", &Uxe_Pond::Width);
    table.Field("Height", &Uxe_Pond::Height);
    table.Field("Num", &Uxe_Pond::Num);
    table.Field("HP", &Uxe_Pond::HP);
    table.Field("Friction", &Uxe_Pond::Friction);
    table.Field("Air_Friction", &Uxe_Pond::Air_Friction);
    table.Field("Vel", &Uxe_Pond::Vel);
    table.Field("Time", &Uxe_Pond::Time);
    table.Field("MercuryBall", &Uxe_Pond::MercuryBall);
}

// Spreads Num blobs evenly over Time: 10 seconds and 5 blobs give one every 2 seconds. The test
// also avoids a division by zero.
void Uxe_Pond::OnStarted() { SpawnTime = Num > 0 ? Time / static_cast<float>(Num) : 0; }

void Uxe_Pond::FrameTick() {
    if (Num <= 0) return; // an empty pond: there is no spawn interval
    // Two flags, since the second Pruned call would overwrite what the first one reported.
    bool dropped = false, droppedLate = false;
    if (Pruned(Balls, dropped).Count() < Num && Since(StartTime) > SpawnTime) {
        RandomGenerator& random = Random();
        const Vector3 jitter{random.Range(-Width, Width), random.Range(-Height, Height), random.Range(-Length, Length)};
        // Halving puts x within half of Width and z within half of Length on either side. For y,
        // Height 4 with a jitter from -4 to 4 gives 0 to 4, so a blob never starts below the
        // pond's position; the last term adds another half unit along its up axis.
        const Vector3 at = Position() + Vector3{jitter.x / 2, (Height + jitter.y) / 2, jitter.z / 2} + Up() * 0.5f;
        const auto ball = Spawn(MercuryBall, at, Rotation(), HP, Friction, Air_Friction);
        if (const Ref<SceneObject> parent = Object().Parent()) {
            ball->Object().SetParent(parent);
            parent->Send("AddObject");
        }
        ball->OnAppear(Vel);
        StartTime = Now();
        Balls.push_back(ball);
    }
    Pruned(Balls, droppedLate);
    if (dropped || droppedLate) StartTime = Now(); // a burst blob is replaced one interval later
}

} // namespace game
