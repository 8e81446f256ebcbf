#pragma once

#include "game/enemies/robots/SquadRobot.h"

namespace game {

/// A shielded squad robot. An `eCommander` calls orders, guards behind its shield and charges; its `Slave` robots
/// strafe around the player and charge when ordered; a `Normal` one walks up and pounds the ground.
class eRounder : public SquadRobot {
public:
    ENGINE_NESTED_ENUM(Type, eRounder, eCommander)
    ENGINE_NESTED_ENUM(Mode, Alarm, Fix, Master, Normal, Slave, Twn_Chase, Twn_Escape)

    Mode RobotMode = Mode::Slave;
    Type EnemyType = Type::eRounder;
    Asset<Template> PoundFX, ShieldEffectPrefab;
    bool Blocking = false; ///< the shield is up

    eRounder();

    int EnemyMaxHealth() const override { return EnemyType == Type::eCommander ? 1 : 0; }

    void StateFoundStart() override;
    void StateFound() override;
    void StateSeekStart() override;
    void StateSeek() override;
    void StateFollowPlayerStart() override;
    void StateFollowPlayer() override;
    void StateCommandStart();
    void StateCommand();
    void StateGuardStart();
    void StateGuard();
    void StateGuardEnd();
    void StateMoveStart();
    void StateMove();
    void StateMoveEnd();
    void StateGroundPoundStart();
    void StateGroundPound();
    void StateChargeAttackStart();
    void StateChargeAttack();
    void StateChargeAttackEnd();

    static void Register(ClassTable<eRounder>& table);

private:
    bool IsCommander() const override { return EnemyType == Type::eCommander; }
    List<Ref<SquadRobot>> Squad() const override;
    bool TakesOrders(const SquadRobot& member) const override;
    void AcknowledgeOrder() override { Cry(6); }
    int CrashAnimation() const override { return 3; }
    bool Roams() const override { return RobotMode == Mode::Normal && EnemyType == Type::eRounder; }
    bool TurnsByQuarters() const override { return RobotMode == Mode::Normal; } ///< a commander too
    void ToAttackState() override {}
    bool BlocksHit(const HitInfo& hit) override;
    void Halt() const;

    bool PlayedSounds = false;
    bool SpawnedPound = false;
    int CommanderAction = 0; ///< 0 an order, 1 a guard, 2 a charge
    int RounderAction = 0;   ///< 0 a walk up to the player, else a charge
    float StateSound = 0;
    float Timer = 0; ///< seconds waited in `Seek`
};

} // namespace game
