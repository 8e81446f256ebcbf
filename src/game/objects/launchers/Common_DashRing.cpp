/*
 * Flies the player straight for `Timer` seconds and then under gravity until there is ground
 * underfoot. Entering the volume passes the player to the state through Launch; the start method
 * places them and sets up `Arc`, and the step method then moves them through it. `Arc` carries the
 * velocity and the model's rotation from step to step, so it has to be started first.
 */
#include "engine/math/Gradient.h"
#include "engine/render/Material.h"
#include "game/objects/launchers/Launcher.h"
#include "game/player/PlayerBase.h"

namespace game {

/// A hoop that fires the player from its first child along its axis, and then lets them fall on a fixed arc.
class Common_DashRing : public Launcher {
public:
    Asset<Template> DashRingFX;
    Asset<Material> GlowMaterial; ///< shared by all hoops, which therefore pulse together
    Gradient GlowGradient;        ///< run through once a second

    void FrameTick() override {
        // Repeat wraps the clock into one second: at 12.3 s the gradient is read at 0.3.
        if (GlowMaterial) GlowMaterial->SetColor("_Color", GlowGradient.Evaluate(Repeat(Now(), 1)));
    }

    void OnVolumeEnter(Collider& other) override {
        const auto player = Arrival(other);
        if (!player) return;
        Instantiate(DashRingFX, Position(), Rotation());
        Launch(*player, STATE(*this, StateDashRing));
    }

    void StateDashRingStart() {
        PlayerBase& player = Rider();
        const SceneObject& point = Object().Child(0);
        player.SetState("DashRing");
        // The offset runs along the child's own up, so it also fits a tilted hoop.
        player.SetPosition(point.Position() - point.Up() * PlayerBase::StandingHeight);
        Arc.Start(player, Forward() * Speed, Flight::HeadFirstPitch);
        Arc.Animate(true);
    }

    void StateDashRing() {
        Rider().SetState("DashRing");
        // Read once, so that motion and landing agree within a step. Ground is not tested during
        // the straight part, and a hoop close to the floor can't end its flight at once.
        const bool isStraight = RideTime() < Timer;
        if (isStraight) Arc.FlyLocked(0);
        else Fall();
        Rider().GeneralMeshRotation = Arc.MeshLaunchRot;
        if (!isStraight) Arc.LandIfGrounded();
    }

    static void Register(ClassTable<Common_DashRing>& table) {
        table.Base<Launcher>();
        table.Field("DashRingFX", &Common_DashRing::DashRingFX);
        table.Field("GlowMaterial", &Common_DashRing::GlowMaterial);
        table.Field("GlowGradient", &Common_DashRing::GlowGradient);
        table.Method("StateDashRingStart", &Common_DashRing::StateDashRingStart);
    }

private:
    void Fall() {
        // Gravity goes in before the climb is read, so the pose follows this step's motion.
        Arc.Coast(Flight::ArcGravity);
        if (Arc.Climb() < 0) Arc.Animate(false);
        if (Arc.Climb() <= 0) Arc.TurnMesh(Arc.Level());
    }
};

ENGINE_REGISTER(Common_DashRing);

} // namespace game
