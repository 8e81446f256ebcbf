/*
 * Gives each test a world on the installed data, with an extra folder laid over it and a user
 * folder of its own. Tests add scenes or objects as JSON text, advance the world frame by frame
 * and wait for conditions.
 */
#include "tests/support/WorldTest.h"

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

std::filesystem::path MakeUniqueFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "varko-XXXXXX";
    // mkdtemp replaces the six X in place, so the pattern then holds the name of the folder it
    // made.
    if (!mkdtemp(pattern.data())) throw Error("cannot make a temporary folder");
    return pattern;
}

MATCHER_P2(LiesWithin, tolerance, expected, "") { return Distance(arg, expected) <= tolerance; }

} // namespace

void PrintTo(const Vector3& v, std::ostream* out) { *out << Format("({}, {}, {})", v.x, v.y, v.z); }
void PrintTo(const Quaternion& q, std::ostream* out) { PrintTo(EulerAngles(q), out); }
void PrintTo(const Name& name, std::ostream* out) { *out << '"' << name.Text() << '"'; }

testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance) { return LiesWithin(tolerance, expected); }

TemporaryFolder::TemporaryFolder() : Path(MakeUniqueFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal is not thrown; an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& relativePath,
                                             std::string_view content) const {
    const auto file = Path / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

WorldTest::WorldTest() { Relaunch(); }

WorldTest::~WorldTest() {
    // The world ends first, so that errors logged during its shutdown are still counted.
    TheWorld.reset();
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
}

void WorldTest::Relaunch() {
    // Assigning the new world alone would build it while the old one still exists, and both use
    // the same user folder.
    TheWorld.reset();
    WorldOptions options{.DataFolders = InstalledDataFolders(), .UserFolder = UserFolder.Path};
    options.DataFolders.insert(options.DataFolders.begin(), ExtraData.Path);
    TheWorld = std::make_unique<World>(std::move(options));
}

void WorldTest::LoadObjects(std::string_view objects) {
    const Document& scene = TheWorld->Assets.AddDocument(Format(R"({{"objects": {}}})", objects), "test scene");
    Scenes().LoadNow(scene.Root(), "test scene");
}

Ref<SceneObject> WorldTest::Spawn(std::string_view object) {
    const Data& description = TheWorld->Assets.AddDocument(object, "test object").Root();
    const auto spawned = Instantiate(Template::FromData(description));
    if (const Data* name = description.Find("name"); name && spawned) spawned->SetName(name->AsName());
    return spawned;
}

void WorldTest::RunFrames(int count) {
    // At 30 frames per second a frame covers two step lengths, at 60 one and at 120 half of one.
    for (int frame = 0; frame < count; ++frame) TheWorld->RunFrame(double{StepLength} * 60 / FramesPerSecond);
}

void WorldTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * FramesPerSecond)); }

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after each one. At 60 frames per second,
    // 10 seconds allow 600 frames.
    for (int framesLeft = RoundToInt(seconds * FramesPerSecond); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

std::vector<std::string> WorldTest::TakeErrors() { return std::exchange(Logged.Errors, {}); }

} // namespace engine
