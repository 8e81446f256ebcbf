/*
 * Compares the mean time of an engine frame with that of a bare Bullet step, and separately times
 * frames over crates that have had time to settle. TimeEngine and TimeBareBullet each build a
 * fresh world, run StepCount steps and return microseconds per step. Both take their places,
 * counts and the runner's velocity from the constants and functions at the top, but shapes and
 * body settings are written out on each side, so a change to one must be matched on the other for
 * the ratio to keep its meaning.
 */
#include "engine/Physics.h"
#include "engine/Scene.h"

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <deque>

// A floor, a field of spinning triggers, some crates and a driven body: a whole engine frame against a step of the
// same bodies on Bullet alone.

namespace engine {
namespace {

constexpr int TriggerCount = 1000, CrateCount = 50, StepCount = 1200;
// The floor is 1 thick and centred at y -0.5, so its top lies at y 0. The runner, a capsule of
// height 1 centred at 0.5, starts just touching it.
constexpr Vector3 FloorSize{100, 1, 1000}, FloorPlace{0, -0.5f, 400}, RunnerPlace{0, 0.5f, 0}, RunnerVelocity{0, 0, 17};

// Five columns with x from -4 to 4, and rows 2 apart in z: index 7 gives x 0 and z 2. The middle
// column has x 0, so the runner passes through it. The integer division must come before the
// multiplication by a float.
Vector3 TriggerPlace(int index) { return {index % 5 * 2.0f - 4, 0.6f, index / 5 * 2.0f}; }
// Beside the triggers, at x 10 to 18, and above the floor, so that the crates fall at first. Index
// 1999 gives z 798, still over the floor, which ends at z 900.
Vector3 CratePlace(int index) { return {10 + index % 5 * 2.0f, 2, index / 5 * 2.0f}; }

class BenchSpinner : public Component {
public:
    // Turns the trigger by 180 degrees a second, so that engine frames include moving triggers.
    // The Bullet side leaves its triggers still.
    void FrameTick() override { Object().Rotate({0, 180 * DeltaTime(), 0}); }
    static void Register(ClassTable<BenchSpinner>&) {}
};
ENGINE_REGISTER(BenchSpinner);

// Building the bodies stays outside the measured time, but the first steps, in which crates still
// fall, are inside it.
template <class Step> double MicrosecondsPerStep(Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (int index = 0; index < StepCount; ++index) step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / StepCount;
}

template <class Kind> Ref<Kind> Place(Vector3 position) {
    const auto object = CreateObject("Thing");
    object->SetPosition(position);
    return object->AddComponent<Kind>();
}

double TimeEngine() {
    World world({.DataFolders = InstalledDataFolders()});
    Place<BoxCollider>(FloorPlace)->SetSize(FloorSize);
    for (int index = 0; index < TriggerCount; ++index) {
        const auto trigger = Place<SphereCollider>(TriggerPlace(index));
        trigger->SetTrigger(true);
        trigger->Object().AddComponent<BenchSpinner>();
    }
    for (int index = 0; index < CrateCount; ++index)
        Place<BoxCollider>(CratePlace(index))->Object().AddComponent<RigidBody>();

    const auto capsule = Place<CapsuleCollider>(RunnerPlace);
    capsule->SetRadius(0.25f);
    capsule->SetHeight(1);
    capsule->Friction = 0;
    const auto runner = capsule->Object().AddComponent<RigidBody>();
    runner->FreezeRotation(Axes::All);
    runner->Continuous = true;
    return MicrosecondsPerStep([&] {
        // Set again before each frame, so that friction, contacts and gravity cannot build up a
        // change in the runner's speed.
        runner->SetVelocity(RunnerVelocity);
        world.RunFrame();
    });
}

btVector3 Bare(Vector3 v) { return {v.x, v.y, v.z}; }

double TimeBareBullet() {
    // Bullet's boxes take half their size.
    btBoxShape floor(Bare(FloorSize / 2)), crate(Bare(Vector3::One / 2));
    btSphereShape sphere(0.5f);
    // Bullet's capsule height leaves out the round ends: 0.5 plus twice the radius of 0.25 gives
    // the height of 1 set in TimeEngine.
    btCapsuleShape capsule(0.25f, 0.5f);
    // Bullet keeps pointers to the bodies, and a deque does not move its elements as it grows.
    // Shapes and bodies are declared before the world because its destructor still visits them.
    std::deque<btRigidBody> bodies;
    std::deque<btGhostObject> triggers(TriggerCount);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity({0, -Gravity, 0});
    // By default Bullet refits the bounds of all objects at each step; this limits it to active
    // ones.
    world.setForceUpdateAllAabbs(false);

    // A mass of 0 makes a body static, as the floor is. There is no motion state, so the place
    // goes straight into the transform, before addRigidBody computes the bounds from it.
    const auto addBody = [&](btCollisionShape& shape, float mass, Vector3 position) -> btRigidBody& {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.getWorldTransform().setOrigin(Bare(position));
        world.addRigidBody(&body);
        return body;
    };
    addBody(floor, 0, FloorPlace);
    for (int index = 0; btGhostObject & trigger : triggers) {
        trigger.setCollisionShape(&sphere);
        trigger.getWorldTransform().setOrigin(Bare(TriggerPlace(index++)));
        trigger.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Even static objects begin as active, so without this the bounds of each trigger would be
        // refitted at each step.
        trigger.forceActivationState(ISLAND_SLEEPING);
        // The mask lets triggers pair with the crates and the runner, which Bullet puts in the
        // default group, but not with the static floor or one another.
        world.addCollisionObject(&trigger, btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::DefaultFilter);
    }
    for (int index = 0; index < CrateCount; ++index) addBody(crate, 1, CratePlace(index));

    btRigidBody& runner = addBody(capsule, 1, RunnerPlace);
    runner.setAngularFactor(0);
    runner.setFriction(0);
    return MicrosecondsPerStep([&] {
        runner.setLinearVelocity(Bare(RunnerVelocity));
        // With 0 substeps Bullet takes the given time as one step, so that each call does exactly
        // one.
        world.stepSimulation(StepLength, 0);
    });
}

void FrameAgainstBareBullet(benchmark::State& state) {
    double engine = Infinity, bare = Infinity;
    for ([[maybe_unused]] auto iteration : state) {
        // Other work on the machine can only add time, so the least of the runs is the closest to
        // the true cost.
        engine = std::min(engine, TimeEngine());
        bare = std::min(bare, TimeBareBullet());
    }
    state.counters["engine_us"] = engine;
    state.counters["bullet_us"] = bare;
    state.counters["ratio"] = engine / bare;
}
BENCHMARK(FrameAgainstBareBullet)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Should not grow with the number of crates.
void FrameOfSleepingCrates(benchmark::State& state) {
    World world({.DataFolders = InstalledDataFolders()});
    Place<BoxCollider>(FloorPlace)->SetSize(FloorSize);
    for (int index = 0; index < state.range(0); ++index) {
        Place<BoxCollider>(CratePlace(index))->Object().AddComponent<RigidBody>();
        // A crate of size 1 comes to rest centred at y 0.5 with its top at 1, the height of this
        // trigger's centre, so the two still overlap once it sleeps.
        Place<SphereCollider>(CratePlace(index).WithY(1))->SetTrigger(true);
    }
    // Untimed frames in which the crates fall and settle.
    for (int step = 0; step < StepCount; ++step) world.RunFrame();
    for ([[maybe_unused]] auto iteration : state) world.RunFrame();
}
BENCHMARK(FrameOfSleepingCrates)->Arg(10)->Arg(2000);

} // namespace
} // namespace engine
