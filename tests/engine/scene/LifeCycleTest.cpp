/*
 * Checks when the hooks of components run, by comparing what probes wrote in the world's journal
 * with an expected list. A test builds objects from JSON, lets frames or seconds pass, then takes
 * the journal, which empties it, so that a comparison covers just what came since the last take.
 * Reactions set on the journal run inside a hook and let a test misbehave there. Errors raised in
 * play are gathered apart and read with TakeErrors.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/System.h"
#include "tests/support/Allocations.h"
#include <stdexcept>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LifeCycleTest : public WorldTest {
public:
    static std::vector<std::string> Events() { return Service<Journal>().Take(); }

    // The first frame is run and its entries dropped here, so that Created, Enabled and Started
    // stay out of the lists that callers expect.
    Ref<Probe> SpawnProbe() {
        const auto probe = Spawn(R"({"name": "A", "components": [{"type": "Probe"}]})")->GetComponent<Probe>();
        RunFrames(1);
        Events();
        return probe;
    }
};

TEST_F(LifeCycleTest, AFrameRunsInOrderOfPhaseThenPriority) {
    LoadObjects(R"([{"name": "A", "components": [{"type": "Probe"}]},
                    {"name": "B", "components": [{"type": "EarlyProbe"}]}])");
    // B is written second, yet its priority of -1 puts it first throughout. Created and Enabled
    // come in pairs, one object after the other, while Started waits until both are enabled.
    EXPECT_THAT(Events(), ElementsAre("B.Created", "B.Enabled", "A.Created", "A.Enabled", "B.Started", "A.Started"));
    RunFrames(1);
    EXPECT_THAT(Events(), ElementsAre("B.Step", "A.Step", "B.Frame", "A.Frame", "B.Late", "A.Late"));
}

TEST_F(LifeCycleTest, StepsFollowScaledTimeAtEveryFrameRate) {
    SpawnProbe();
    for (const int rate : {30, 60, 120}) {
        FramesPerSecond = rate;
        // Sixty steps make a second of game time: 2 seconds give 120, which is two steps a frame
        // at 30 frames a second and one every other frame at 120.
        RunSeconds(2);
        EXPECT_EQ(std::ranges::count(Events(), "A.Step"), 120) << rate;
    }
    SetTimeScale(0);
    RunFrames(1);
    EXPECT_THAT(Events(), ElementsAre("A.Frame", "A.Late"));

    SetTimeScale(1);
    TheWorld->RunFrame(60);
    EXPECT_LT(std::ranges::count(Events(), "A.Step"), 30);
}

TEST_F(LifeCycleTest, DisabledComponentsAreCreatedAndInactiveObjectsWait) {
    LoadObjects(R"([{"name": "A", "components": [{"type": "Probe", "Enabled": false, "Target": "B"}]},
                    {"name": "B", "active": false, "components": [{"type": "Probe"}]}])");
    RunFrames(1);
    EXPECT_THAT(Events(), ElementsAre("A.Created"));
    EXPECT_FALSE(FindObject("B"));

    // A's reference was resolved on loading although B slept. Waking creates and enables B within
    // the call itself, but Started waits for the next frame; A, being disabled, stays silent.
    ProbeOn("A")->Target->SetActive(true);
    EXPECT_THAT(Events(), ElementsAre("B.Created", "B.Enabled"));
    RunFrames(1);
    EXPECT_THAT(Events(), ElementsAre("B.Started", "B.Step", "B.Frame", "B.Late"));
}

TEST_F(LifeCycleTest, DestructionWaitsTakesChildrenAndTheEarliestWins) {
    LoadObjects(R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe"}]}]}])");
    const auto child = ProbeOn("A/B");
    // The requests overlap, and neither the earlier one for 5 seconds nor the later one for 3 may
    // put off the one for 1: B is alive at 0.9 seconds and gone by 1.1.
    for (const float delay : {5.0f, 1.0f, 3.0f}) Destroy(FindObject("A"), delay);
    RunSeconds(0.9f);
    EXPECT_TRUE(child);
    RunSeconds(0.2f);
    EXPECT_FALSE(child);
    EXPECT_THAT(Events(), Contains("B.Destroyed").Times(1));
}

TEST_F(LifeCycleTest, AnObjectThatWakesAndIsDestroyedInPlayAllocatesNothing) {
    // Large animated objects that sleep until play comes near, and whose pieces are then highlighted. The first two
    // warm what a stage has warmed by the time that it plays: its lists of active objects, and of their ticks.
    const std::array<Name, 6> highlight{"_Rim", "_RimPower", "_RimColor", "_Outline", "_OutlineColor", "_Glow"};
    std::array<Ref<SceneObject>, 3> sleepers;
    std::array<List<Ref<MeshRenderer>>, 3> pieces;
    for (int index = 0; index < 3; ++index) {
        sleepers[index] = Spawn(R"({"active": false,
            "components": [{"type": "Animator", "Graph": {"states": {"Sway": {"pose": {"Hinge": 30}}}}}],
            "children": [{"name": "Hinge", "children": [{"components": [{"type": "MeshRenderer"}], "row": {"count": 40}}]}]})");
        pieces[index] = sleepers[index]->GetComponentsInChildren<MeshRenderer>(Search::All);
    }
    RunFrames(1);

    for (int index = 0; index < 3; ++index) {
        const auto wake = [&] {
            sleepers[index]->SetActive(true);
            for (const auto piece : pieces[index]) {
                for (const Name key : highlight) piece->Properties().SetFloat(key, 1);
            }
            RunFrames(1);
        };
        const auto destroy = [&] {
            Destroy(sleepers[index]);
            RunFrames(1);
        };
        const long long woken = CountAllocations(wake);
        // Proves that the animator posed the hinge within the counted frame, so a count of zero
        // can't come from an object that did nothing.
        EXPECT_THAT(sleepers[index]->FindChild("Hinge")->Up(), IsNear(Euler(30, 0, 0) * Vector3::Up, 0.01f));
        const long long destroyed = CountAllocations(destroy);
        if (index < 2) continue;
        EXPECT_EQ(woken, 0);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_FALSE(sleepers[2]);
}

TEST_F(LifeCycleTest, AStaleReferenceIsALoggedErrorAndPlayGoesOn) {
    const auto probe = SpawnProbe();
    probe->Target = CreateObject("Gone");
    DestroyImmediately(probe->Target);
    // A new object may now take up the room that Gone left; the old reference must still count as
    // stale and not move Heir.
    CreateObject("Heir");
    Service<Journal>().Reaction = [](Probe& self, std::string_view event) {
        if (event == "Frame") self.Target->Translate(Vector3::Up);
    };
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("A"), HasSubstr("Probe"))));
    EXPECT_THAT(Events(), Contains("A.Late"));
}

/// Fails at each step, as a system might on a fault of its own.
struct FailingSystem : System {
    int Steps = 0;
    void Simulate() override {
        ++Steps;
        throw std::out_of_range("no such entry");
    }
};

TEST_F(LifeCycleTest, AFailingSystemIsALoggedErrorAndPlayGoesOn) {
    SpawnProbe();
    Service<FailingSystem>();
    RunFrames(3);
    EXPECT_EQ(Service<FailingSystem>().Steps, 3);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("no such entry"), HasSubstr("no such entry"), HasSubstr("no such entry")));
    EXPECT_EQ(std::ranges::count(Events(), "A.Late"), 3);
}

TEST_F(LifeCycleTest, FindingSeesActiveObjectsByPathTagAndType) {
    LoadObjects(R"([{"name": "R", "children": [{"name": "B", "tag": "Mark", "components": [{"type": "Probe"}],
                       "children": [{"name": "C", "components": [{"type": "EarlyProbe"}]}]}]},
                    {"name": "B", "tag": "Mark", "active": false, "children": [{"name": "C"}]}])");
    // The path may begin below a root: it matches R/B/C. The second root's B/C fits it to the
    // letter but sleeps, so it is passed over.
    const auto found = FindObject("B/C");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Path(), "R/B/C");
    EXPECT_EQ(FindAllWithTag("Mark").size(), 1u);
    EXPECT_EQ(FindComponents<Probe>().size(), 2u) << "a type matches its subclasses";

    found->SetTag("Mark");
    FindObject("R/B")->SetTag("Untagged");
    EXPECT_EQ(FindWithTag("Mark"), found);
    found->Parent()->SetActive(false);
    EXPECT_FALSE(FindObject("B/C"));
    EXPECT_FALSE(FindWithTag("Mark"));
    EXPECT_THAT(FindComponents<Probe>(), IsEmpty());
}

TEST_F(LifeCycleTest, MessagesReachOverridesAndDisabledComponents) {
    const auto object =
        Spawn(R"({"name": "A", "components": [{"type": "Probe", "Enabled": false}, {"type": "EarlyProbe"}]})");
    Events();
    // Ping is registered once, on Probe, yet EarlyProbe's override answers because the method is
    // virtual. The probes answer in the order of their components, whatever their priority.
    EXPECT_TRUE(object->Send("Ping", 12));
    EXPECT_THAT(Events(), ElementsAre("A.Ping", "A.EarlyPing"));
    object->Send("Add", 3);
    EXPECT_EQ(object->GetComponent<EarlyProbe>()->Number, 3);

    object->Send("Unheard");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    object->Send("Unheard", {}, Receiver::Required);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unheard")));
    object->Send("Add", "three");
    EXPECT_EQ(TakeErrors().size(), 2u);

    object->SetActive(false);
    EXPECT_FALSE(object->Send("Ping"));
}

TEST_F(LifeCycleTest, RoutinesResumeAtTheirMomentAndDieWithDeactivation) {
    const auto probe = SpawnProbe();
    // Each wait pins where Resumed falls in a single frame. The 0.01 seconds are shorter than that
    // frame, so the wait runs out within it, after the frame ticks and before the late ones.
    const std::pair<Wait, std::vector<std::string>> cases[] = {
        {NextStep(), {"A.Waiting", "A.Step", "A.Resumed", "A.Frame", "A.Late"}},
        {EndOfFrame(), {"A.Waiting", "A.Step", "A.Frame", "A.Late", "A.Resumed"}},
        {Seconds(0.01f), {"A.Waiting", "A.Step", "A.Frame", "A.Resumed", "A.Late"}},
    };
    for (const auto& [wait, expected] : cases) {
        probe->StartRoutine(probe->NoteAfter(wait));
        RunFrames(1);
        EXPECT_EQ(Events(), expected);
    }

    probe->StartRoutine(probe->NoteAfter(Seconds(0.5f)));
    // No frame passes between these two calls, so it is the deactivation itself that ends the
    // routine, and waking the object doesn't bring it back.
    probe->Object().SetActive(false);
    probe->Object().SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(Events(), Not(Contains("A.Resumed")));
}

TEST_F(LifeCycleTest, DelayedCallsStackAndUseScaledTime) {
    const auto probe = SpawnProbe();
    probe->Invoke("Count", 0.4f);
    probe->InvokeRepeating("Count", 0.4f, 1);
    SetTimeScale(0.5f);
    // At half speed 0.7 seconds are 0.35 of game time, short of 0.4. After 3 seconds in all, 1.5
    // of game time, the single call has come at 0.4 and the repeating one at 0.4 and 1.4, which
    // makes 3.
    RunSeconds(0.7f);
    EXPECT_EQ(probe->Number, 0);
    RunSeconds(2.3f);
    EXPECT_EQ(probe->Number, 3);
    probe->CancelInvoke();
    RunSeconds(3);
    EXPECT_EQ(probe->Number, 3);
}

TEST_F(LifeCycleTest, ReparentingKeepsThePoseThatIsAskedFor) {
    const auto parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const auto child = Spawn(R"({"position": [0, 0, 1]})");
    child->SetParent(parent, Keep::LocalPose);
    // The local (0, 0, 1) is doubled by the parent's scale and turned from z to x by its 90
    // degrees, giving 2 beyond the parent's 10. The later calls name no pose to keep, and the
    // world pose stays.
    EXPECT_THAT(child->Position(), IsNear({12, 0, 0}));
    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsNear({12, 0, 0}));
    EXPECT_THAT(child->Forward(), IsNear(Vector3::Right));
    child->SetParent(parent);
    EXPECT_THROW(parent->SetParent(child), Error);
}

// A written rotation is normalised only once it strays: the small errors of many turns must not add up.
TEST_F(LifeCycleTest, ATurnWrittenEveryFrameStaysAUnitRotation) {
    // The tilt gives the check of Up its meaning: 100,000 turns of 0.7 degrees end 160 degrees
    // past a whole turn, so turning about the world's up would have left this object's up pointing
    // elsewhere.
    const auto spinner = Spawn(R"({"rotation": [10, 0, 0]})");
    constexpr int Turns = 100'000;
    constexpr float Degrees = 0.7f;
    for (int turn = 0; turn < Turns; ++turn) spinner->Rotate({0, Degrees, 0});
    const Quaternion rotation = spinner->LocalRotation();
    EXPECT_NEAR(Dot(rotation, rotation), 1, 1e-5f);
    EXPECT_THAT(spinner->Up(), IsNear(Euler(10, 0, 0) * Vector3::Up, 1e-3f)) << "a turn about its own up";

    spinner->SetLocalRotation({0, 0, 0, 3});
    EXPECT_EQ(spinner->LocalRotation().w, 1) << "a rotation written long is made a unit one";
}

TEST_F(LifeCycleTest, LoadsAreDeferredAndSurvivorsStay) {
    ExtraData.Write("scenes/One.json", R"({"objects": []})");
    ExtraData.Write("scenes/Two.json", R"({"objects": []})");
    const auto survivor = CreateObject("Survivor"), mortal = CreateObject("Mortal");
    survivor->SurviveSceneLoads();

    const auto held = Scenes().LoadInBackground("One");
    held->AllowActivation = false;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(held->Progress, 0.9f);

    // Load only makes a request, which is why Mortal still stands below. One is released after Two
    // was asked for, yet Two must be the scene that remains.
    Scenes().Load("Two");
    held->AllowActivation = true;
    EXPECT_TRUE(mortal);
    RunFrames(5);
    EXPECT_EQ(Scenes().ActiveScene(), Name("Two"));
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(mortal);
}

TEST_F(LifeCycleTest, AnyHookMayChangeAnything) {
    const std::string family =
        R"({"name": "A", "tag": "Probe", "components": [{"type": "Probe"}, {"type": "EarlyProbe"}],
        "children": [{"name": "B", "tag": "Probe", "components": [{"type": "Probe"}], "row": {"count": 2}}]})";
    ExtraData.Write("resources/Family.json", family);
    ExtraData.Write("scenes/Crowd.json", R"({"objects": [{"template": "Family", "row": {"count": 4}}]})");
    Scenes().LoadNow("Crowd");

    int mischiefLeft = 0;
    Service<Journal>().Reaction = [&](Probe& self, std::string_view) {
        const auto crowd = FindComponents<Probe>();
        // The budget also stops runaway recursion: a Ping sent here is noted by its probe, which
        // runs this reaction again. The test for an empty crowd must come first, as the lines
        // below index into it.
        if (crowd.empty() || Random().Value() > 0.3f || mischiefLeft-- <= 0) return;
        const Ref<Probe> victim = Random().Value() < 0.5f ? self : crowd[Random().Range(0, int(crowd.size()))];
        if (!victim) return;
        SceneObject& object = victim->Object();
        switch (Random().Range(0, 13)) {
        case 0: return Destroy(object);
        case 1: return DestroyImmediately(object);
        case 2: return DestroyImmediately(victim);
        case 3: return object.SetActive(false);
        case 4: return object.Root().SetActive(true);
        case 5: return victim->SetEnabled(!victim->IsEnabled());
        case 6: return object.SetParent(crowd[0]->Object().IsUnder(object) ? nullptr : &crowd[0]->Object());
        case 7: Instantiate(Load<Template>("Family"), object); return;
        case 8: object.AddComponent<Probe>(); return;
        case 9: object.Send("Ping"); return;
        case 10: victim->StartRoutine(victim->NoteAfter(NextStep())); return;
        case 11: return victim->Invoke("Ping", 0);
        default: return Scenes().Load("Crowd");
        }
    };
    for (int frame = 0; frame < 3000; ++frame) {
        mischiefLeft = 6;
        if (!FindComponent<Probe>()) Scenes().Load("Crowd");
        RunFrames(1);
        for (const SceneObject* object : ObjectsWithTag("Probe"))
            ASSERT_TRUE(object->IsActive() && !object->IsDestroyed());
    }
    // The reaction holds a reference to the local mischiefLeft and would otherwise outlive it; it
    // must also be quiet for the count below.
    Service<Journal>().Reaction = nullptr;
    TakeErrors(); // Some of this is refused, such as a routine on an inactive object.

    Scenes().LoadNow("Crowd");
    Events();
    RunFrames(1);
    // Four families of four probes, two on A and one on each B of the row of two, with Step, Frame
    // and Late: 48 entries.
    EXPECT_EQ(Events().size(), 4u * 4 * 3) << "only the new scene's probes tick, each once in each phase";
}

} // namespace
} // namespace engine
