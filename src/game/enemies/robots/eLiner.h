#pragma once

#include "game/enemies/robots/SquadRobot.h"

namespace game {

/// A wheeled squad robot. It drives around the player, throws bomb volleys and charges; an `eChaser` in `Master`
/// commands its group.
class eLiner : public SquadRobot {
public:
    ENGINE_NESTED_ENUM(Type, eLiner, eChaser)

    /// Only `Normal` attacks on its own, and only a `Master` `eChaser` commands.
    ENGINE_NESTED_ENUM(Mode, Alarm, Chase, Normal, Master, Slave)

    Mode RobotMode = Mode::Normal;
    Type EnemyType = Type::eLiner;
    List<Ref<SceneObject>> BombCannons;
    Asset<Template> BombPrefab;
    List<Ref<AudioSource>> MoveSources, RushSources; ///< a start and a loop each

    eLiner();

    int EnemyMaxHealth() const override { return EnemyType == Type::eChaser ? 1 : 0; }
    void DeployBombs(const SceneObject& launcher);

    void StateFoundStart() override;
    void StateFound() override;
    void StateSeekStart() override;
    void StateSeek() override;
    void StateRoamStart() override;
    void StateRoam() override;
    void StateRoamEnd();
    void StateCommandStart();
    void StateCommand();
    void StateShootBombsStart();
    void StateShootBombs();
    void StateMoveStart();
    void StateMove();
    void StateMoveEnd();
    void StateChargeAttackStart();
    void StateChargeAttack();
    void StateChargeAttackEnd();

    static void Register(ClassTable<eLiner>& table);

private:
    bool IsCommander() const override { return EnemyType == Type::eChaser; }
    List<Ref<SquadRobot>> Squad() const override;
    int CrashAnimation() const override { return 7; }
    bool Roams() const override { return RobotMode == Mode::Normal; }
    void ToAttackState() override {}
    void DropBelongings() override;
    void TakeAction(int action);

    int ChaserAction = 0; ///< 0 a drive (for a commander, an order), 1 a volley, 2 a charge
    float StateSound = 0;
    float BombTime = 0;
    bool LaunchedBombs = false;
    bool PlayedCry = false;
    bool PlayRushSound = false;
};

} // namespace game
