#include "engine/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/objects/Gimmick.h"
#include "game/objects/launchers/Flight.h"
#include "game/player/PlayerBase.h"

namespace game {

/// An updraft. Whoever enters bobs upward until they are high enough, land, or jump out.
class WindCollisionBox : public Gimmick {
public:
    ENGINE_NESTED_ENUM(Type, Wind, Leaves, Underflow)

    float Power = 0;       ///< the lift is this times the step's length, so it lies in the hundreds
    float FloatHeight = 0; ///< above the place of entry, where the updraft lets go
    Type Particle = Type::Wind;
    Ref<BoxCollider> Collider;
    List<Ref<ParticleSystem>> Particles; ///< by type; the wind always shows

    void OnStarted() override {
        for (int index = 0; index < Particles.Count(); ++index) {
            const auto system = Particles[index];
            if (!system) continue;
            if (index > 0 && index != static_cast<int>(Particle)) system->Object().SetActive(false);
            system->ShapeCenter = Vector3::Up * (Collider->Size().y / 2);
            system->ShapeSize = Collider->Size();
        }
    }

    void OnVolumeEnter(engine::Collider& other) override {
        const auto player = GetLivingPlayer(other);
        if (!player || player->GetState() == "Float" || IsRiding()) return;
        StartingYPos = player->Position().y;
        TakeOver(*player, STATE(*this, StateFloat));
    }

    void StateFloatStart() {
        RigidBody& body = *Rider()._Rigidbody;
        Rider().SetState("Float");
        AirMotionVelocity = body.Velocity().WithY(0);
        body.SetVelocity(AirMotionVelocity);
    }

    void StateFloat() {
        PlayerBase& player = Rider();
        player.SetState("Float");
        player.PlayAnimation("Float", "On Float");
        if (player.CanSteerInAir()) AirMotionVelocity = player.Forward() * player.CurSpeed / 2;
        AirMotionVelocity.y = Lerp(MostSink, MostLift, Abs(Cos(BobRate * Now()))) * Power * StepLength;
        player.PoseMesh();
        player.TurnUpright();
        player.SetVelocity(AirMotionVelocity);
        player.DoWallNormal();

        if (player.Position().y > StartingYPos + FloatHeight) player.SetMachineState("StateAir");
        if (player.IsOnWalkableGround()) TouchDown(player);
    }

    void FrameTick() override {
        if (RiderJumps()) Rider().JumpOff();
    }

    static void Register(ClassTable<WindCollisionBox>& table) {
        table.Base<Gimmick>();
        table.Priority(AfterPlayer);
        table.Field("Power", &WindCollisionBox::Power);
        table.Field("FloatHeight", &WindCollisionBox::FloatHeight);
        table.Field("Particle", &WindCollisionBox::Particle);
        table.Field("Collider", &WindCollisionBox::Collider);
        table.Field("Particles", &WindCollisionBox::Particles);
        table.Method("StateFloatStart", &WindCollisionBox::StateFloatStart);
    }

private:
    // The bobbing swings between these shares of the power.
    static constexpr float MostSink = -0.25f;
    static constexpr float MostLift = 1.5f;
    static constexpr float BobRate = 5.5f; ///< radians per second

    Vector3 AirMotionVelocity;
    float StartingYPos = 0;
};

ENGINE_REGISTER(WindCollisionBox);

} // namespace game
