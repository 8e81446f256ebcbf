#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/objects/ObjectBase.h"
#include "game/objects/ObjectList.h"

namespace game {

/// A ball on a post. Each touch or hit turns the next of its wind roads on, and the others off.
class WindSwitch : public ObjectBase {
public:
    Ref<engine::Animator> Animator;
    Asset<Template> WindSwitchFX;
    Ref<SceneObject> BallTransform; ///< a homing target, except while the switch rests
    ObjectList Windroad;

    void OnActivate() {
        Animator->SetTrigger("On Trigger");
        BallTransform->SetTag("Untagged");
        Instantiate(WindSwitchFX, BallTransform->Position(), BallTransform->Rotation(), BallTransform);
        Timer = Now();
        if (++Active >= Windroad.Count()) Active = 0;
        for (int index = 0; index < Windroad.Count(); ++index) {
            const Name order = index == Active ? "OnPathEnable" : "OnPathDisable";
            if (Windroad[index]) Windroad[index]->Send(order, {}, Receiver::Required);
        }
    }

    void OnHit() {
        if (IsReady()) OnActivate();
    }

    void OnVolumeEnter(Collider& other) override {
        if (GetPlayer(other)) OnHit();
    }

    void FrameTick() override {
        if (BallTransform->Tag() == "Untagged" && IsReady()) BallTransform->SetTag("HomingTarget");
    }

    static void Register(ClassTable<WindSwitch>& table) {
        table.Base<ObjectBase>();
        table.Field("Animator", &WindSwitch::Animator);
        table.Field("WindSwitchFX", &WindSwitch::WindSwitchFX);
        table.Field("BallTransform", &WindSwitch::BallTransform);
        table.Field("Windroad", &WindSwitch::Windroad);
        table.ReadOnly("Active", &WindSwitch::Active);
        table.Method("OnHit", &WindSwitch::OnHit);
    }

private:
    static constexpr float RestTime = 1; ///< seconds

    bool IsReady() const { return Since(Timer) > RestTime; }

    float Timer = -Infinity; ///< when it was last activated
    int Active = -1;         ///< the road turned on last
};

ENGINE_REGISTER(WindSwitch);

} // namespace game
