#pragma once

#include "game/enemies/Enemy.h"

namespace game {

/// What the two squad classes share: a commander of the second kind orders the active robots of its class and group,
/// and takes them all down when it dies; the members drive or strafe around the player and charge, and a charge that
/// runs into a wall stuns its runner.
class SquadRobot : public Enemy {
public:
    Name GroupID;              ///< the squad's name
    LayerMask FrontalColLayer; ///< what a charge can run into
    List<Asset<AudioClip>> eSeries;
    bool TriggerStateSwitch = false; ///< it has had an order
    bool GroupDestroy = false;       ///< this commander has doomed its squad

    /// Placement: the squad's name.
    void SetParameters(Name groupId) { GroupID = groupId; }

    /// A commander's order. A member that is busy or has no target lets it pass.
    void OnOrderIssue();

    /// "Command" sends the order to the group; "Destroy" dooms the whole class. Only a commander does either.
    void ManageSlaves(Name method, const HitInfo& hit);

    /// It stands where it is placed: the squads do not drop in.
    void OnStarted() override {
        IsFixed = true;
        Enemy::OnStarted();
    }

    void StateCrashStunedStart();
    void StateCrashStuned();
    void StateCrashStunedEnd();

    static void Register(ClassTable<SquadRobot>& table);

protected:
    using Enemy::Enemy;

    virtual bool IsCommander() const = 0;

    /// The active robots of its class.
    virtual List<Ref<SquadRobot>> Squad() const = 0;

    /// Whether a member of the group is one that takes orders.
    virtual bool TakesOrders(const SquadRobot&) const { return true; }
    virtual void AcknowledgeOrder() {}
    virtual int CrashAnimation() const = 0;

    void AfterDeath(const HitInfo& hit) override { ManageSlaves("Destroy", hit); }

    /// Turns toward the target, if there is one, by `degrees`.
    void Aim(float degrees);

    /// One step of the charge's run along the ground. True when it has run into something.
    bool Run(float speed);

    /// A sound of its series, when it has one at that place.
    void Cry(int index, float volumeScale = 1) const;

    Vector3 DistFromPlayer; ///< the push away from a player who is too close
    int SlaveAction = 0; ///< 0 a drive, else a charge
    bool MoveSwitch = false;
    float TimeBeforeCharge = 0;
    float TimeAfterCharge = 0;

private:
    bool IsBusy() const { return EnemyState.IsAnyOf("Move", "ChargeAttack", "Stuned", "CrashStuned"); }
};

} // namespace game
