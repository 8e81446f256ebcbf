#pragma once

#include "game/player/attacks/HitInfo.h"

namespace game {

/// The base of projectiles and blasts. Each sphere is centred on this object, and says whether it found any collider.
class AttackBase : public Component {
public:
    LayerMask AttackMask;
    Ref<SceneObject> Player; ///< the owner named in every hit; set by whoever fires

    /// Sends `message` with a push along this object's forward.
    bool AttackSphere(float speed, int damage, Name message, float radius);

    /// Stuns enemies that are not stunned yet, and hits everything else.
    bool PsychicAttackSphere(float speed, float radius);

    /// Hits everything, on all layers, away from this object and a little upward.
    bool AttackSphere_Dir(float radius, float spreadMultp);

    /// The nearest homing target that is close by and in plain sight.
    Ref<SceneObject> FindTarget() const;

    static LayerMask HomingBlock_Mask();

    static void Register(ClassTable<AttackBase>& table);
};

} // namespace game
