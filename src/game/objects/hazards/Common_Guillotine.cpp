#include "engine/audio/AudioSource.h"
#include "game/objects/ObjectList.h"
#include "game/objects/hazards/Sweep.h"

namespace game {

/// Spinning blades on a carrier that stands still, goes up and down, or follows the height of a player who is near.
class Common_Guillotine : public Component {
public:
    ENGINE_NESTED_ENUM(Type, Static, Normal, Distance)

    int Length = 1; ///< which set of blades shows, from 1
    Type Mode = Type::Static;
    float UpWidth = 0;   ///< the reach upward; in `Normal` mode downward too
    float DownWidth = 0; ///< the reach downward in `Distance` mode
    float Time = 0;      ///< seconds of rest at each end
    float Speed = 0;     ///< units per second
    float Distance = 0;  ///< twice the range within which a player is followed
    Ref<AudioSource> Audio;
    ObjectList Guillotines; ///< the first child of each spins
    Ref<SceneObject> Point; ///< the carrier

    void OnStarted() override {
        if (const auto blades = Guillotines.OrNone(Length - 1)) blades->SetActive(true);
        Swing = {.IsMoving = false, .WaitTime = Now()};
        Audio->Mute = true;
    }

    void FrameTick() override {
        if (Mode == Type::Static) return;
        const float travel = Mode == Type::Normal ? GoToAndFro() : FollowPlayer();
        Audio->Mute = travel == 0;
        if (travel == 0) return;
        for (const Ref<SceneObject>& blades : Guillotines) {
            if (blades) blades->Child(0).Rotate(Vector3::Right * (-Sign(travel) * SpinSpeed * DeltaTime()));
        }
    }

    static void Register(ClassTable<Common_Guillotine>& table) {
        table.Field("Length", &Common_Guillotine::Length);
        table.Field("Mode", &Common_Guillotine::Mode);
        table.Field("UpWidth", &Common_Guillotine::UpWidth);
        table.Field("DownWidth", &Common_Guillotine::DownWidth);
        table.Field("Time", &Common_Guillotine::Time);
        table.Field("Speed", &Common_Guillotine::Speed);
        table.Field("Distance", &Common_Guillotine::Distance);
        table.Field("Audio", &Common_Guillotine::Audio);
        table.Field("Guillotines", &Common_Guillotine::Guillotines);
        table.Field("Point", &Common_Guillotine::Point);
    }

private:
    static constexpr float SpinSpeed = 720; ///< degrees per second

    // These move the carrier for a frame. The result is positive on the way up, negative on the way down, else 0.

    float GoToAndFro() {
        Swing.Advance(UpWidth, Speed, Time);
        PlaceCarrier();
        if (!Swing.IsMoving) return 0;
        return Swing.Reverse ? -1 : 1;
    }

    float FollowPlayer() {
        if (!Target) Target = FindWithTag("Player");
        const bool inRange = Target && engine::Distance(Position() - Up() * UpWidth, Target->Position()) < Distance / 2;
        if (inRange && (Swing.Value <= -DownWidth || Swing.Value >= UpWidth)) return 0;
        const float goal = inRange ? Target->Position().y - Position().y : 0;
        const float travel = goal - Swing.Value;
        Swing.Value = MoveTowards(Swing.Value, goal, Speed * DeltaTime());
        PlaceCarrier();
        return travel;
    }

    void PlaceCarrier() { Point->SetPosition(Position() + Vector3::Up * Swing.Value); }

    Sweep Swing; ///< the carrier's height above this object
    Ref<SceneObject> Target;
};

ENGINE_REGISTER(Common_Guillotine);

} // namespace game
