#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/Engine.h"

namespace game {

/// A platform that slides back and forth like a drawer, and rests at each end.
class MovingFloor : public Component {
public:
    // Seconds.
    float On_Time = 0;        ///< at rest, opened
    float Off_Time = 0;       ///< at rest, closed
    float Appear_Time = 0;    ///< sliding to the closed position
    float Disappear_Time = 0; ///< sliding to the opened position

    Ref<RigidBody> Platform; ///< kinematic; it is placed opened
    Ref<AudioSource> Audio;
    bool Closed = false; ///< where the present slide ends

    void OnStarted() override {
        OpenedPosition = Platform->Position();
        ClosedPosition = OpenedPosition - Forward() * Travel;
        Platform->SetPosition(EndPosition(Closed));
    }

    void PhysicsTick() override {
        if (!std::exchange(InProcess, true)) {
            Audio->Play();
            StartTime = Now();
        }
        const float elapsed = Since(StartTime);
        const float slideTime = Closed ? Appear_Time : Disappear_Time;
        if (elapsed < slideTime) {
            Platform->MovePosition(Lerp(EndPosition(!Closed), EndPosition(Closed), elapsed / slideTime));
            return;
        }
        Platform->SetPosition(EndPosition(Closed));
        if (elapsed - slideTime > (Closed ? Off_Time : On_Time)) {
            InProcess = false;
            Closed = !Closed;
        }
    }

    static void Register(ClassTable<MovingFloor>& table) {
        table.Field("On_Time", &MovingFloor::On_Time);
        table.Field("Off_Time", &MovingFloor::Off_Time);
        table.Field("Appear_Time", &MovingFloor::Appear_Time);
        table.Field("Disappear_Time", &MovingFloor::Disappear_Time);
        table.Field("Platform", &MovingFloor::Platform);
        table.Field("Audio", &MovingFloor::Audio);
        table.Field("Closed", &MovingFloor::Closed);
    }

private:
    static constexpr float Travel = 6.3f;

    Vector3 EndPosition(bool closed) const { return closed ? ClosedPosition : OpenedPosition; }

    Vector3 OpenedPosition, ClosedPosition;
    bool InProcess = false; ///< a slide, or the rest after it, is under way
    float StartTime = 0;
};

ENGINE_REGISTER(MovingFloor);

} // namespace game
