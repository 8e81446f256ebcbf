/*
 * Turns a stage signal into one outward push, centred on this object, for the bodies whose
 * colliders overlap the sphere at that moment.
 */
#include "engine/Physics.h"
#include "game/Engine.h"

namespace game {

/// Blows the loose bodies around it away, on a stage signal.
class ImpulseSphere : public Component {
public:
    float Radius = 0;
    float Impulse = 0;

    void OnEventSignal() {
        if (Radius <= 0) return;
        for (const Ref<Collider>& collider : OverlapSphere(Position(), Radius, LayerMask::All())) {
            // Colliders without a body, such as fixed scenery, have nothing to push.
            const auto body = collider->AttachedBody();
            if (body) body->AddExplosionForce(Impulse / Damping, Position(), Radius, 0, ForceMode::Impulse);
        }
    }

    static void Register(ClassTable<ImpulseSphere>& table) {
        table.Field("Radius", &ImpulseSphere::Radius);
        table.Field("Impulse", &ImpulseSphere::Impulse);
        table.Method("OnEventSignal", &ImpulseSphere::OnEventSignal);
    }

private:
    // Divides the stage's figure: an Impulse of 50 pushes with 20.
    static constexpr float Damping = 2.5f;
};

ENGINE_REGISTER(ImpulseSphere);

} // namespace game
