/*
 * Checks how JSON becomes scenes, templates and documents: what instances take from a template,
 * where rows are placed, and how bad data is refused. Most data is written to ExtraData first and
 * then loaded by name. Faulty data must raise a DataError whose text says where the fault lies,
 * and a failed load must leave the running scene as it was.
 */
#include "tests/engine/scene/Probe.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using LoadingTest = WorldTest;

TEST_F(LoadingTest, InstancesOverrideFieldsAndKeepTheirOwnReferences) {
    ExtraData.Write("resources/Pair.json", R"({"name": "Pair",
        "components": [{"type": "Probe", "Number": 1, "Target": "Inner", "Others": ["Inner"]}],
        "children": [{"name": "Inner", "components": [{"type": "EarlyProbe", "Number": 2}]}]})");
    // An override's component is matched by type, base classes included: Inner's entry says Probe
    // but changes the template's EarlyProbe. Were it added instead, the three pairs below would
    // hold 7 probes and not 6.
    LoadObjects(R"([{"template": "Pair", "name": "First"},
        {"template": "Pair", "name": "Second", "components": [{"type": "Probe", "Number": 7}],
         "overrides": {"Inner": {"position": [0, 1, 0], "components": [{"type": "Probe", "Target": "First"}]}}}])");

    EXPECT_EQ(ProbeOn("First")->Number, 1);
    EXPECT_EQ(ProbeOn("Second")->Number, 7);
    EXPECT_EQ(ProbeOn("Second")->Target->Path(), "Second/Inner");
    EXPECT_THAT(ProbeOn("Second")->Target->Position(), IsNear(Vector3::Up));
    EXPECT_EQ(ProbeOn("Second")->Others[0]->Number, 2);
    EXPECT_EQ(ProbeOn("Second/Inner")->Target->Path(), "First");

    const auto clone = Instantiate(Load<Template>("Pair"), {1, 2, 3});
    // The template refers to Inner by name, yet an instance binds to its own child and not to the
    // first Inner in the world.
    EXPECT_EQ(clone->GetComponent<Probe>()->Target->Path(), "Pair(Clone)/Inner");
    EXPECT_EQ(FindComponents<Probe>().size(), 6u);
}

TEST_F(LoadingTest, RowsFollowTheirTrack) {
    ExtraData.Write("scenes/Row.json", R"({
        "define": {"road": {"rotation": [0, 90, 0], "pieces": [{"length": 50}]}, "mark": {"tag": "Mark"}},
        "objects": [{"template": "$mark", "on": {"track": "$road", "at": 10}, "position": [1, 2, 0],
                     "row": {"count": 3, "spacing": 5}}]})");
    Scenes().LoadNow("Row");
    const auto marks = FindAllWithTag("Mark");
    ASSERT_EQ(marks.size(), 3u);
    // The third mark lies 10 + 2 * 5 = 20 along the road, which its 90 degrees point along x. The
    // same turn brings the offset of 1 to the right onto -z.
    EXPECT_THAT(marks[2]->Position(), IsNear({20, 2, -1}, 0.001f));
}

TEST_F(LoadingTest, MalformedDataNamesFileAndPlaceAndLeavesTheSceneStanding) {
    ExtraData.Write("resources/Knot.json", R"({"children": [{"template": "Knot"}]})");
    ExtraData.Write("resources/Echo.json", R"({"template": "Echo"})");
    const auto bystander = CreateObject("Bystander");
    const Name before = Scenes().ActiveScene();
    // Each case holds an object and two texts that the error must contain. The number in a file
    // name is the case's index, so a case put in the middle shifts those after it.
    const std::array<const char*, 3> cases[] = {
        {"{\n\"name\" 1}", "Bad0.json", "line 2"},
        {R"({"nmae": "A"})", "Bad1.json: objects[0]", "nmae"},
        {R"({"layer": "Attic"})", "Bad2.json: objects[0].layer", "Attic"},
        {R"({"position": [1, 2]})", "Bad3.json", "objects[0].position"},
        {R"({"components": [{"type": "Gadget"}]})", "Bad4.json: objects[0].components[0]", "Gadget"},
        {R"({"components": [{"type": "Probe", "Nubmer": 1}]})", "Bad5.json: objects[0].components[0]", "Nubmer"},
        {R"({"components": [{"type": "Probe", "Number": 1e30}]})", "Bad6.json", "components[0].Number"},
        {R"({"components": [{"type": "Probe", "Target": "Nobody"}]})", "components[0].Target", "Nobody"},
        {R"({"template": "Missing"})", "Bad8.json: objects[0].template", "Missing"},
        {R"({"template": "Knot"})", "Knot.json", "itself"},
        {R"({"template": "Echo"})", "Echo.json", "itself"},
        {R"({"position": "$nowhere"})", "Bad11.json", "nowhere"},
        {R"({"components": [{"type": "RigidBody", "SolverIterations": 2e9}]})", ".SolverIterations", "between 0 and"},
        {R"({"components": [{"type": "Probe", "Refuses": true}]})", "Bad13.json: objects[0].components[0]", "refuses"},
    };
    int number = 0;
    for (const auto& [object, place, subject] : cases) {
        const std::string scene = Format("Bad{}", number++);
        ExtraData.Write(Format("scenes/{}.json", scene), Format(R"({{"objects": [{}]}})", object));
        EXPECT_THAT([&] { Scenes().LoadNow(scene); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(place), HasSubstr(subject))));
    }
    EXPECT_TRUE(bystander);
    EXPECT_EQ(Scenes().ActiveScene(), before);

    const std::string abyss(100000, '[');
    EXPECT_THROW(Document(abyss, "abyss.json"), DataError);
}

TEST_F(LoadingTest, AKeyWrittenTwiceIsFoundInARecordOfAnyLength) {
    for (const int keys : {2, 40, 300'000}) {
        std::string json = "{";
        for (int key = 0; key < keys; ++key) json += Format(R"("k{}": 0, )", key);
        // The text so far ends in a comma, so either ending completes it. Repeating k0, the very
        // first key, makes the check span the whole record; comparing all pairs at 300,000 keys
        // would take some 45 billion steps.
        EXPECT_NO_THROW(Document(json + R"("last": 0})", "Long.json")) << keys;
        EXPECT_THAT([&] { Document(json + R"("k0": 1})", "Long.json"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("\"k0\" is written twice")))
            << keys;
    }
}

TEST_F(LoadingTest, DefinitionsCannotNestOrMultiplyWithoutBound) {
    // Each definition refers to the one before it. With two references the size doubles at each
    // link: 10 links end in 2^9 = 512 values, 60 in 2^59. With one reference nothing multiplies,
    // and 300 links test the depth alone.
    const auto chain = [](int links, std::string_view link) {
        std::string json = R"({"define": {"d0": 0)";
        for (int index = 1; index < links; ++index) json += Format(R"(, "d{}": )", index) + Format(link, index - 1);
        return [json] { Document(json + "}}", "Chain.json"); };
    };
    EXPECT_NO_THROW(chain(10, R"(["$d{0}", "$d{0}"])")());
    EXPECT_THAT(chain(60, R"(["$d{0}", "$d{0}"])"), testing::ThrowsMessage<DataError>(testing::HasSubstr("too many")));
    EXPECT_THAT(chain(300, R"(["$d{0}"])"), testing::ThrowsMessage<DataError>(testing::HasSubstr("too deeply")));
}

TEST_F(LoadingTest, ResourcePathsCannotLeaveTheDataFolder) {
    ExtraData.Write("resources/Inside.txt", "in");
    // The extension is dropped because Load finds Inside.txt by the name Inside; with it left on,
    // the loads below could fail merely for a wrong name.
    const auto outside = UserFolder.Write("Outside.txt", "out").replace_extension();
    EXPECT_EQ(Load<TextAsset>("Inside")->Text, "in");
    EXPECT_FALSE(Load<TextAsset>(outside.string()));
    EXPECT_FALSE(Load<TextAsset>(std::filesystem::relative(outside, ExtraData.Path / "resources").string()));
}

} // namespace
} // namespace engine
