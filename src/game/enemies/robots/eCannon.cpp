/*
 * Drives a walking cannon that picks its weapon by distance and can be stunned in two stages.
 * ToAttackState turns the mode and the range into an attack state; that state works against
 * StateEnd and returns through StandBy. The laser beams are made once in OnStarted and then
 * switched on and off, while SteerBeams redraws them during the laser attack. Stuns, knock-backs
 * and death switch them off or remove them, since they can cut an attack short. StunEnemy records
 * the last two sources of a stun, which choose the animations.
 */
#include "game/enemies/robots/eCannon.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "game/enemies/shots/LaserBeam.h"

namespace game {
namespace {

// FollowDistance has the same value as WalkRange, the distance from which ToAttackState sends a
// `Normal` cannon to follow instead of attacking.
const EnemyTraits Walker{.Animations = {.Rest = 1, .Search = 10, .SearchTurn = 2, .SearchOn = 10, .Seek = 2, .Walk = 2, .KnockBack = 5},
                         .GaugeOffset = 4.25f,
                         .TeleportOffset = {0, 2.25f, 0},
                         .WatchesAtRest = false,
                         .SearchPause = 2.65f,
                         .WalkSpeed = 3,
                         .RoamTime = 2,
                         .FollowTime = 2,
                         .FollowDistance = 18.9f,
                         .FollowTurnSpeed = 3,
                         .KnockBackTime = 0.8f,
                         .FreezesInStun = false,
                         .DiesByBlast = false};

constexpr float FallHeight = 10.5f;
constexpr float BarrageRange = 6.3f;
constexpr float VulcanRange = 12.6f;
constexpr float WalkRange = 18.9f; ///< in `Normal`, farther than this it walks up first

constexpr float VulcanWindUp = 0.55f;    ///< seconds
constexpr float VulcanInterval = 0.125f; ///< seconds
constexpr float VulcanSpread = 0.025f;
constexpr int VulcanShots = 8;
constexpr float VulcanPause = 1;

constexpr float BeamsOn = 0.55f; ///< seconds into the laser attack
// Leaves 0.9665 s of the attack, up to LaserTime, with the beams off.
constexpr float BeamsOff = 3;
constexpr float LaserTime = 3.9665f;
constexpr float BeamReach = 65;
constexpr float BeamBack = 0.8f; ///< the beam starts this far behind the emitter
constexpr float BeamPush = 25;

constexpr float BarrageWindUp = 1;
constexpr float BarrageTime = 3;

constexpr float StunInterval = 0.15f; ///< seconds between two blows that count
constexpr float LongStun = 10;        ///< seconds, for the modes that walk

} // namespace

ENGINE_REGISTER(eCannon);

void eCannon::Register(ClassTable<eCannon>& table) {
    table.Base<Enemy>();
    table.Field("RobotMode", &eCannon::RobotMode);
    table.Field("EnemyType", &eCannon::EnemyType);
    table.Field("Muzzle", &eCannon::Muzzle);
    table.Field("MissileComports", &eCannon::MissileComports);
    table.Field("Oscillators", &eCannon::Oscillators);
    table.Field("VulcanBulletPrefab", &eCannon::VulcanBulletPrefab);
    table.Field("MissilePrefab", &eCannon::MissilePrefab);
    table.Field("OscillatorBeamPrefab", &eCannon::OscillatorBeamPrefab);
    table.Field("eSeries", &eCannon::eSeries);
    table.Field("VulcanChargeSound", &eCannon::VulcanChargeSound);
    table.ReadOnly("Aim", &eCannon::Aim);
    table.ReadOnly("IsOscillatorActive", &eCannon::IsOscillatorActive);
    table.ReadOnly("LaunchedMissile", &eCannon::LaunchedMissile);
    table.ReadOnly("FootBrokenWait", &eCannon::FootBrokenWait);
    table.ReadOnly("LastAnimation", &eCannon::LastAnimation);
    table.ReadOnly("StunSource", &eCannon::StunSource);
    table.ReadOnly("LastStunSource", &eCannon::LastStunSource);
    table.ReadOnly("AttackCount", [](const eCannon& cannon) { return cannon.Shots.Fired; });
    table.Method("StunEnemy", &eCannon::StunEnemy);
    table.Method("StateTransferFallEnd", &eCannon::StateTransferFallEnd);
    table.Method("StateShootVulcanStart", &eCannon::StateShootVulcanStart);
    table.Method("StateFireOscillatorsStart", &eCannon::StateFireOscillatorsStart);
    table.Method("StateFireOscillatorsEnd", &eCannon::StateFireOscillatorsEnd);
    table.Method("StateLaunchBarrageStart", &eCannon::StateLaunchBarrageStart);
    table.Method("StateLaunchBarrageEnd", &eCannon::StateLaunchBarrageEnd);
    table.Method("StateStunedBackStart", &eCannon::StateStunedBackStart);
    table.Method("StateStunedBackEnd", &eCannon::StateStunedBackEnd);
}

eCannon::eCannon() : Enemy(Walker) {}

float eCannon::DescentOffset() const { return FallHeight; }

// Beam n belongs to oscillator n, and SteerBeams pairs them by that index, so both lists must keep
// their order.
void eCannon::OnStarted() {
    Enemy::OnStarted();
    for (const Ref<SceneObject>& oscillator : Oscillators) {
        const auto beam = Instantiate(OscillatorBeamPrefab, oscillator->Position(), oscillator->Rotation());
        OscillatorBeam.push_back(beam->GetComponent<LaserBeam>());
    }
    // Replaces the field's initial value; it is the length of both stun states.
    FootBrokenWait = RobotMode == Mode::Normal || RobotMode == Mode::Trans ? LongStun : Traits.StunTime;
}

void eCannon::PhysicsTick() {
    // Read before the base tick. While the animator's number differs from Animation, it is the one
    // being left: with 11 shown and 12 wanted, LastAnimation becomes 11.
    const int shown = Animator->GetInteger("Animation");
    if (shown != Animation) LastAnimation = shown;
    Enemy::PhysicsTick();
    Animator->SetInteger("Last Animation", LastAnimation);
    if (EnemyState == "FireOscillators") SteerBeams();
}

void eCannon::SteerBeams() const {
    // Bounded by both lists, so an oscillator without a beam entry is passed over.
    for (std::size_t index = 0; index < Oscillators.size() && index < OscillatorBeam.size(); ++index) {
        const SceneObject& emitter = *Oscillators[index];
        RaycastHit hit;
        Vector3 end = emitter.Position() + emitter.Forward() * BeamReach;
        if (Raycast(emitter.Position(), emitter.Forward(), hit, BeamReach)) {
            end = hit.Point;
            if (hit.Object()->GetLayer() == Layer("BreakableObj")) {
                // Carries a push of 25 along the beam and a last value of 0. Other layers stop the
                // beam but get no hit from here.
                hit.Object()->Send("OnHit", HitInfo{Target, emitter.Forward() * BeamPush, 0});
            }
        }
        // Tested only now, so the ray still strikes breakable things when the beam object is gone.
        if (!OscillatorBeam[index]) continue;
        // Only the drawn beam starts behind the emitter; the ray above starts at the emitter
        // itself.
        OscillatorBeam[index]->SetPosition(emitter.Position() - emitter.Forward() * BeamBack);
        OscillatorBeam[index]->UpdateBeam(end);
    }
}

void eCannon::ActivateOscillators() {
    for (const Ref<LaserBeam>& beam : OscillatorBeam) {
        if (beam) beam->State = LaserBeam::Phase::Growing;
    }
    IsOscillatorActive = true;
}

void eCannon::DeactivateOscillators() {
    for (const Ref<LaserBeam>& beam : OscillatorBeam) {
        if (beam) beam->State = LaserBeam::Phase::Off;
    }
    IsOscillatorActive = false;
}

void eCannon::DropBelongings() { DeactivateOscillators(); }

void eCannon::AfterDeath(const HitInfo&) {
    // The beams are separate objects made in OnStarted, so they are removed along with their
    // owner.
    for (const Ref<LaserBeam>& beam : OscillatorBeam) {
        if (beam) Destroy(beam->Object());
    }
}

void eCannon::StateTransferFallEnd() {
    if (!eSeries.empty()) PlaySound(eSeries[0]);
}

void eCannon::ToAttackState() {
    switch (RobotMode) {
    case Mode::Fix: return AttackByRange();
    case Mode::Fix_Laser: return Enter(STATE(*this, StateFireOscillators));
    case Mode::Fix_Launcher: return Enter(STATE(*this, StateLaunchBarrage));
    // At 15 a `Normal` cannon attacks, and by range that means the lasers; at 18.9 or more it
    // walks up first.
    case Mode::Normal: return GetDistance() < WalkRange ? AttackByRange() : Enter(STATE(*this, StateFollowPlayer));
    // `Trans` and `Wall_Fix` end here without an attack.
    default: return;
    }
}

void eCannon::ToCloseAttack() { AttackByRange(); }

void eCannon::AttackByRange() {
    const float distance = GetDistance();
    // Below 6.3 missiles, from 6.3 up to 12.6 the vulcan, from 12.6 on the lasers. The vulcan is
    // what remains after both tests, so their order does not matter.
    if (distance < BarrageRange) return Enter(STATE(*this, StateLaunchBarrage));
    if (distance >= VulcanRange) return Enter(STATE(*this, StateFireOscillators));
    PlaySound(VulcanChargeSound);
    Enter(STATE(*this, StateShootVulcan));
}

// Fires an animator trigger only; the robot's own state changes through Enter.
void eCannon::ChangeState() const { Animator->SetTrigger("Change State"); }

void eCannon::StateShootVulcanStart() {
    Animate(11);
    ChangeState();
    Shots.Begin(VulcanShots, VulcanWindUp, VulcanInterval);
    // No end is known until the last shot is out. StateShootVulcan then sets a real time, one
    // second ahead.
    StateEnd = Infinity;
    Aim = true;
}

void eCannon::StateShootVulcan() {
    EnemyState = "ShootVulcan";
    if (LostTarget()) return;
    if (Shots.Next()) {
        Shoot(VulcanBulletPrefab, *Muzzle, TargetPosition, VulcanSpread);
        if (Shots.IsDone()) {
            StateEnd = Now() + VulcanPause;
            // Stops LateFrameTick from turning the gun during the pause after the burst.
            Aim = false;
            Animate(12);
        }
    }
    if (Now() > StateEnd) StandBy();
}

void eCannon::StateFireOscillatorsStart() {
    Animate(3);
    StateEnd = Now() + LaserTime;
}

void eCannon::StateFireOscillators() {
    EnemyState = "FireOscillators";
    if (LostTarget()) return;
    // Time since the start, worked back from StateEnd: with 2.9665 s left, elapsed is 1, inside
    // the window from 0.55 to 3. The flag keeps each switch from being repeated every tick.
    const float elapsed = LaserTime - (StateEnd - Now());
    if (elapsed > BeamsOn && elapsed <= BeamsOff && !IsOscillatorActive) ActivateOscillators();
    if (elapsed > BeamsOff && IsOscillatorActive) DeactivateOscillators();
    if (Now() > StateEnd) StandBy();
}

void eCannon::StateFireOscillatorsEnd() {
    // Needed when the attack is broken off before 3 s, with the beams still on.
    if (IsOscillatorActive) DeactivateOscillators();
}

void eCannon::StateLaunchBarrageStart() {
    Animate(4);
    StateEnd = Now() + BarrageTime;
    LaunchedMissile = false;
    if (eSeries.size() > 1) PlaySound(eSeries[1]);
}

void eCannon::StateLaunchBarrage() {
    EnemyState = "LaunchBarrage";
    if (LostTarget()) return;
    // StateEnd - 3 + 1 is one second after the start. LaunchedMissile then holds it to one volley,
    // one missile from each comport.
    if (!LaunchedMissile && Now() > StateEnd - BarrageTime + BarrageWindUp) {
        for (const Ref<SceneObject>& comport : MissileComports) {
            LaunchMissile(MissilePrefab, *comport, comport->Rotation(), true);
        }
        LaunchedMissile = true;
    }
    if (Now() > StateEnd) StandBy();
}

void eCannon::StateLaunchBarrageEnd() { DeactivateOscillators(); }

void eCannon::StunEnemy(Name source) {
    // Blows closer together than 0.15 s count as one, so a single strike cannot run through both
    // stages of the stun.
    if (HitTimer < StunInterval || Destroyed) return;
    // Shifts the record by one: after "L_Calf" and then another source, LastStunSource is
    // "L_Calf", which StateStunedBackStart reads.
    LastStunSource = std::exchange(StunSource, source);
    // A blow while it is already on its back changes no state, so StateEnd is not extended, but
    // the sources and the timer are still updated.
    if (EnemyState != "StunedBack") {
        if (EnemyState == "Stuned") Enter(STATE(*this, StateStunedBack));
        else Enter(STATE(*this, StateStuned));
    }
    HitTimer = 0;
    Stuned = true;
}

void eCannon::OnFlash() {
    if (Destroyed || IsPsychokinesis) return;
    // Counts as a blow, so a flash during the first stun throws the cannon onto its back. The
    // effect is requested even if the blow came too soon to count.
    StunEnemy("");
    ShowParalysis();
}

void eCannon::Flinch() {
    // A laser attack or a stun is not cut short by a knock-back.
    if (!EnemyState.IsAnyOf("FireOscillators", "Stuned", "StunedBack") && !IsPsychokinesis) {
        Enter(STATE(*this, StateDamageKnockBack));
    }
}

void eCannon::StateStunedStart() {
    // Reads the newest source, already stored by StunEnemy before it entered this state.
    Animate(StunSource == "L_Calf" ? 6 : 7);
    ChangeState();
    StateEnd = Now() + FootBrokenWait;
    DeactivateOscillators();
    if (eSeries.size() > 2) PlaySound(eSeries[2]);
}

void eCannon::StateStuned() {
    EnemyState = "Stuned";
    if (Now() <= StateEnd) return;
    ChangeState();
    // Played only when the stun runs out, so a second blow that leads to StateStunedBack brings no
    // recovery sound here.
    if (eSeries.size() > 3) PlaySound(eSeries[3]);
    StandBy();
}

void eCannon::StateStunedBackStart() {
    // The earlier source decides here, since the latest blow has already moved into StunSource.
    Animate(LastStunSource == "L_Calf" ? 8 : 9);
    ChangeState();
    StateEnd = Now() + FootBrokenWait;
    DeactivateOscillators();
    if (eSeries.size() > 2) PlaySound(eSeries[2]);
    ShowParalysis();
}

void eCannon::StateStunedBack() {
    EnemyState = "StunedBack";
    if (Now() <= StateEnd) return;
    ChangeState();
    StandBy();
}

void eCannon::StateStunedBackEnd() {
    // In the end method, unlike the first stun, so it sounds however this state is left.
    if (eSeries.size() > 3) PlaySound(eSeries[3]);
    StateStunedEnd();
}

void eCannon::StateDamageKnockBackStart() {
    Enemy::StateDamageKnockBackStart();
    DeactivateOscillators();
}

void eCannon::LateFrameTick() {
    if (!Target || !Aim || EnemyState != "ShootVulcan") return;
    // The muzzle hangs two levels below the gun, so both parents must exist. Turning the gun
    // carries the muzzle with it, and the gun's own up keeps its roll.
    SceneObject& gun = *Muzzle->Parent()->Parent();
    gun.SetRotation(LookRotation(Normalized(TargetPosition - gun.Position()), gun.Up()));
}

} // namespace game
