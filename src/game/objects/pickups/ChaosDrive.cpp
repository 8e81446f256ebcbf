#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"

namespace game {

/// A capsule of energy that chases the player ever faster, and feeds the action gauge when it arrives.
class ChaosDrive : public ObjectBase {
public:
    Ref<RigidBody> _Rigidbody; ///< kinematic
    Ref<SceneObject> Mesh;
    Asset<Template> driveGetPrefab;

    void OnStarted() override { StartTime = Now(); }

    void PhysicsTick() override {
        // Whoever the camera follows is the character in control, also after a switch.
        const auto camera = FindComponent<PlayerCamera>();
        if (!Grabbed && camera && camera->PlayerBase) FlyToward(camera->PlayerBase->BodyCentre());
        if (GameManager::Instance()->GameState == GameManager::State::Result) Destroy(Object());
    }

    void OnVolumeEnter(Collider& other) override {
        const auto player = GetPlayer(other);
        if (!player || std::exchange(Grabbed, true)) return;
        player->HUD->AddChaosDriveEnergy(false);
        Instantiate(driveGetPrefab, player->BodyCentre(), Rotation(), player->Object());
        Destroy(Object());
    }

    static void Register(ClassTable<ChaosDrive>& table) {
        table.Base<ObjectBase>();
        table.Field("_Rigidbody", &ChaosDrive::_Rigidbody);
        table.Field("Mesh", &ChaosDrive::Mesh);
        table.Field("driveGetPrefab", &ChaosDrive::driveGetPrefab);
    }

private:
    static constexpr float SpinPerUnit = 30; ///< degrees

    /// A quick start to 25 units per second, then a slow climb to 50.
    static float SpeedAt(float age) { return Min(20 * age, 20.0f) + Min(5 * age, 30.0f); }
    static float TurnRateAt(float age) { return Min(7.5f * age, 40.0f); }

    void FlyToward(Vector3 goal) {
        const float age = Since(StartTime);
        Object().SetForward(Lerp(Forward(), Normalized(goal - Position()), TurnRateAt(age) * StepLength));
        const float stride = SpeedAt(age) * StepLength;
        _Rigidbody->MovePosition(Position() + Forward() * stride);
        Mesh->Rotate(Vector3::Right * (SpinPerUnit * stride));
    }

    bool Grabbed = false;
    float StartTime = 0;
};

ENGINE_REGISTER(ChaosDrive);

} // namespace game
