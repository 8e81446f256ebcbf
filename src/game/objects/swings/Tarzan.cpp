/*
 * Swings a character on a vine along fixed curves and launches her when she presses near the top
 * of the forward swing. PhysicsTick() advances `CurveTime` and poses the vine, StateTarzan() hangs
 * the rider on it or flies her, and FrameTick() judges the press by `SwingAngle`. `IsSwinging`
 * joins them: StateTarzanStart() sets it and LetGo() clears it, after which `RotFactor` sinks to
 * zero. Until it gets there the vine takes no new rider.
 */
#include "game/objects/swings/Tarzan.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/audio/Sounds.h"
#include "game/objects/swings/TubeRenderer.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

// Per second.
constexpr float CurveRate = 0.75f;
constexpr float DieDownRate = 0.25f;
constexpr float GlowRate = 10;

constexpr float GuidedTime = 0.5f; ///< seconds after a launch without a target

constexpr float WindowGlow = 6;
constexpr float CordRadius = 0.0525f;
constexpr int CordSides = 12;
constexpr Vector3 HangingMeshPlace{0, 0.5f, -0.2f};
constexpr Vector3 CameraPlace{1, -1.25f, -4}, CameraAim{0, 1, 3}; ///< from the player

// The first and last keys of each list hold the same value, so the curve can repeat without a
// jump.
FloatCurve SmoothLoop(List<Keyframe> keys) {
    FloatCurve curve{std::move(keys), true};
    for (int index = 0; index < curve.Keys.Count(); ++index) curve.SmoothTangents(index);
    return curve;
}

} // namespace

ENGINE_REGISTER(Tarzan);

void Tarzan::Register(ClassTable<Tarzan>& table) {
    table.Base<Gimmick>();
    table.Priority(AfterPlayer);
    table.Field("Top", &Tarzan::Top);
    table.Field("Bottom", &Tarzan::Bottom);
    table.Field("JumpSpeed", &Tarzan::JumpSpeed);
    table.Field("HittutaSpeed", &Tarzan::HittutaSpeed);
    table.Field("HitAngle", &Tarzan::HitAngle);
    table.Field("JumpCheckAngle", &Tarzan::JumpCheckAngle);
    table.Field("TargetObj", &Tarzan::TargetObj);
    table.Field("YOffset", &Tarzan::YOffset);
    table.Field("FixedTarget", &Tarzan::FixedTarget);
    table.Field("JumpCheckSpeed", &Tarzan::JumpCheckSpeed);
    table.Field("Weight", &Tarzan::Weight);
    table.Field("CamZ", &Tarzan::CamZ);
    table.Field("CamY", &Tarzan::CamY);
    table.Field("FixDirection", &Tarzan::FixDirection);
    table.Field("IsVeska", &Tarzan::IsVeska);
    table.Field("TopPivot", &Tarzan::TopPivot);
    table.Field("PlayerPoint", &Tarzan::PlayerPoint);
    table.Field("BudSplineBalance", &Tarzan::BudSplineBalance);
    table.Field("BudPoint", &Tarzan::BudPoint);
    table.Field("BudObj", &Tarzan::BudObj);
    table.Field("Collider", &Tarzan::Collider);
    table.Field("BudRenderer", &Tarzan::BudRenderer);
    table.Field("BudLight", &Tarzan::BudLight);
    table.Field("PeakFX", &Tarzan::PeakFX);
    table.Field("TubeRenderer", &Tarzan::TubeRenderer);
    table.Field("Audio", &Tarzan::Audio);
    table.Field("SwingWindAudio", &Tarzan::SwingWindAudio);
    table.Field("Clips", &Tarzan::Clips);
    table.ReadOnly("RotFactor", &Tarzan::RotFactor);
    table.ReadOnly("IsSwinging", &Tarzan::IsSwinging);
    table.ReadOnly("CanJump", &Tarzan::CanJump);
    table.ReadOnly("ThisLength", &Tarzan::ThisLength);
    table.ReadOnly("CurveTime", &Tarzan::CurveTime);
    table.ReadOnly("GlowInt", &Tarzan::GlowInt);
    table.ReadOnly("TarzanAnim", &Tarzan::TarzanAnim);
    table.ReadOnly("StartTime", &Tarzan::StartTime);
    table.Method("StateTarzanStart", &Tarzan::StateTarzanStart);
}

// The vine

void Tarzan::OnStarted() {
    // Each place is relative to its parent. With a `Top` of 7 and a `Bottom` of 0.5, the player's
    // point is 6.5 below the pivot, at height 0.5, and the middle of the cord is 3.25 above that,
    // halfway to the pivot.
    BudObj->SetLocalPosition({0, -Bottom, 0});
    TopPivot->SetLocalPosition({0, Top, 0});
    PlayerPoint->SetLocalPosition({0, Bottom - Top, 0});
    BudSplineBalance->SetLocalPosition({0, (Top - Bottom) / 2, 0});
    Collider->SetLocalPosition({0, -Bottom, 0});
    CameraParams = MakeCameraRequest(CameraMode::PlayerRelative, CameraPlace, CameraAim);

    const float top = HitAngle;
    // One full swing takes 2 on the curves. At a rate of 0.75 and a `HittutaSpeed` of 1, that is
    // about 2.7 seconds.
    Movement = SmoothLoop({{0, 0}, {0.5f, top}, {1, 0}, {1.5f, -top}, {2, 0}});
    // The bud lags behind the vine: it is still fully back when the vine passes the bottom at 0,
    // and reaches its front only at 1, after the vine has peaked at 0.5.
    BudMovement = SmoothLoop({{0, -top}, {0.25f, -top}, {0.75f, 0}, {1, top}, {1.25f, top}, {1.75f, 0}, {2, -top}});
    // The wind is loudest at the bottom of the swing, where the vine is fastest, and silent at
    // both ends.
    Volume = SmoothLoop({{0, 0.75f}, {0.5f, 0}, {1, 0.75f}, {1.5f, 0}, {2, 0.75f}});

    // The spline and the length are read from world positions, so the parts must have been placed
    // and must still hang at rest.
    SetupSpline();
    ThisLength = Distance(TopPivot->Position(), BudSplineBalance->Position()) +
                 Distance(BudSplineBalance->Position(), BudObj->Position());
    UpdateMesh();
}

void Tarzan::SetupSpline() {
    const Vector3 top = TopPivot->Position(), bud = BudObj->Position();
    Spline.knots = {top, top, BudSplineBalance->Position(), bud, bud};
}

void Tarzan::UpdateMesh() {
    if (!TubeRenderer) return;
    TubeRenderer->SetCord(Spline, ThisLength, CordRadius, CordSides);
    TubeRenderer->vertices.front().color = Color::Black;
}

void Tarzan::PhysicsTick() {
    if (!IsSwinging && RotFactor == 0) return;
    // Without a rider the swing takes 4 seconds to die down from full strength.
    RotFactor = IsSwinging ? 1 : MoveTowards(RotFactor, 0, DieDownRate * StepLength);
    // Going back to zero makes the next ride start at the bottom, moving toward the launch side.
    // The tick that reaches zero still poses the vine, which leaves it at rest before the early
    // return takes over.
    CurveTime = RotFactor > 0 ? CurveTime + StepLength * CurveRate * HittutaSpeed : 0;
    Sway();
    SetupSpline();
    UpdateMesh();
}

void Tarzan::Sway() {
    SwingAngle = Movement.Evaluate(CurveTime) * RotFactor;
    TopPivot->SetLocalRotation(Euler(SwingAngle, 0, 0));
    SwingWindAudio->Volume = Volume.Evaluate(CurveTime) * RotFactor;
    BudPoint->SetLocalRotation(Euler(BudMovement.Evaluate(CurveTime) * RotFactor, 0, 0));
    // As a child of `BudPoint`, the bud turns by its parent's angle and again by its own, so it
    // curls further than the cord.
    BudObj->SetLocalRotation(BudPoint->LocalRotation());
}

void Tarzan::FrameTick() {
    // The window must be brought up to date before the press is judged below.
    UpdateWindow();
    // The vine becomes a homing target again only once it is still, since OnVolumeEnter() would
    // turn the player away before that.
    if (!IsSwinging && RotFactor == 0 && Collider->Tag() == "Untagged") Collider->SetTag("HomingTarget");
    if (IsSwinging && !IsRiding()) LetGo(); // a hit or a death has taken her off
    if (!IsSwinging || !RiderJumps()) return;
    // The rider must be off the vine and have her camera back before either kind of jump begins.
    LetGo();
    if (CanJump) Launch();
    else Rider().JumpOff();
}

void Tarzan::UpdateWindow() {
    // With the default angles the window is open between 20 and 45 degrees on the launch side,
    // both on the way out and on the way back. The far side gives negative angles, which don't
    // open it.
    const bool wasOpen = std::exchange(CanJump, IsInWindow(SwingAngle));
    if (CanJump && !wasOpen) PeakFX->Play();
    // Moves a part of the remaining way each frame, so the glow swells and fades instead of
    // switching.
    GlowInt = Lerp(GlowInt, IsSwinging && CanJump ? WindowGlow : 1, DeltaTime() * GlowRate);
    BudLight->Intensity = GlowInt;
    BudRenderer->Properties().SetFloat("_Intensity", GlowInt);
}

// The player

void Tarzan::OnVolumeEnter(engine::Collider& other) {
    const auto player = Arrival(other);
    if (!player || !player->Is(PlayerBase::Prefab::princess) || IsSwinging || RotFactor != 0) return;
    if (player->_Rigidbody->IsKinematic()) return; // she hangs on another
    TakeOver(*player, STATE(*this, StateTarzan));
}

void Tarzan::StateTarzanStart() {
    PlayerBase& player = Rider();
    Collider->SetTag("Untagged");
    IsSwinging = true;
    player.SetCameraParams(CameraParams);
    player.Camera->UncancelableEvent = true;
    player.SetState("Tarzan");
    player.Object().SetParent(PlayerPoint);
    TarzanAnim = 0;
    player.Animator->SetInteger("Tarzan Animation", TarzanAnim);
    player.PlayAnimation("Tarzan Back To Front", "On Tarzan");
}

void Tarzan::StateTarzan() {
    Rider().SetState("Tarzan");
    if (IsSwinging) Hang();
    else Fly();
}

void Tarzan::Hang() {
    PlayerBase& player = Rider();
    // Each animation waits for the window on its own side. With the defaults the first gives way
    // as the vine passes 20 degrees going out, and the second at 20 degrees on the far side, so
    // each changes once per full swing.
    if (IsInWindow(TarzanAnim == 0 ? SwingAngle : -SwingAngle)) {
        TarzanAnim = 1 - TarzanAnim;
        player.Animator->SetInteger("Tarzan Animation", TarzanAnim);
        player.PlayAnimation(TarzanAnim == 0 ? Name("Tarzan Back To Front") : "Tarzan Front To Back", "On Tarzan");
    }
    HangRider(*PlayerPoint);
    // The body stays upright, for the camera's sake. The model leans with the vine, or its hands would leave the cord.
    player.GeneralMeshRotation = LookRotation(-PlayerPoint->Forward(), PlayerPoint->Up());
    player.Mesh->SetPosition(player.Position() + player.GeneralMeshRotation * HangingMeshPlace);
}

void Tarzan::LetGo() {
    // Cleared before the test of `PM`, so the vine starts to die down even when the rider is
    // already gone.
    IsSwinging = false;
    if (!PM) return;
    PlayerBase& player = Rider();
    UnhangRider(PlayerPoint);
    player.Camera->UncancelableEvent = false;
    player.DestroyCameraParams(CameraParams);
}

// Unless `FixedTarget` is set, a target gives only the heading, and `YOffset` the climb. An
// upright vine without a target and with the default 0.6 gives about 0.51 up and 0.86 ahead, or
// 10.3 and 17.1 units per second at a `JumpSpeed` of 20.
Vector3 Tarzan::Direction() const {
    const Vector3 aim = HasTarget() ? Normalized(TargetObj - Rider().Position()) : -Forward();
    return Normalized(FixedTarget ? aim : aim.WithY(YOffset - Forward().y));
}

void Tarzan::Launch() {
    StartTime = Now();
    Arc.Start(Rider(), Direction() * JumpSpeed, Flight::LeaningPitch);
    PlayOn(*Audio, Clips.OrNone(0), 2);
    PlayOn(*Audio, Clips.OrNone(1));
}

void Tarzan::Fly() {
    PlayerBase& player = Rider();
    const float flown = Since(StartTime);
    const bool isRising = Arc.Climb() > Flight::SinkingSpeed;
    Arc.Animate(isRising);
    // A flight with a target stays locked until it touches something: in an arc, or in a straight
    // line without gravity for `FixedTarget`. Without a target, the first half second is straight
    // and then the player steers.
    if (HasTarget() || flown < GuidedTime) {
        Arc.FlyLocked(HasTarget() && !FixedTarget ? Flight::ArcGravity : 0);
        Arc.TurnMesh(isRising ? Arc.Aimed(Flight::HeadFirstPitch) : Arc.Level());
        player.GeneralMeshRotation = Arc.MeshLaunchRot;
    } else {
        player.PoseMesh();
        Arc.FlyFree();
    }
    // The shortest time keeps a contact at the moment of launch from ending the flight at once.
    if ((player.FrontalCollision || player.IsGrounded()) && flown > Flight::Shortest) TouchDown(player);
}

} // namespace game
