#pragma once

#include "engine/Scene.h"

#include <gmock/gmock.h>

namespace engine {

void PrintTo(const Vector3& v, std::ostream* out);
void PrintTo(const Quaternion& q, std::ostream* out);
void PrintTo(const Name& name, std::ostream* out);

/// `EXPECT_THAT(body->Position(), IsNear({0, 1, 0}, 0.01f))`
testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 1e-4f);

/// A folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Writes a file below the folder, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& relativePath, std::string_view content) const;

    const std::filesystem::path Path;
};

/// A fresh world on the game's real data. A logged error that the test does not take fails it.
class WorldTest : public testing::Test {
public:
    WorldTest();
    ~WorldTest() override;

    /// Ends the world and starts another with the same user folder, like a new launch.
    void Relaunch();

    /// Loads a scene whose "objects" are this JSON list.
    void LoadObjects(std::string_view objects);

    /// Adds the object that this JSON record describes, under its own name.
    Ref<SceneObject> Spawn(std::string_view object);

    /// The only component of that class, or the one on the active object of that name or path.
    template <class T> static Ref<T> The() { return FindComponent<T>(); }
    template <class T> static Ref<T> The(std::string_view name) { return FindObject(name)->GetComponent<T>(); }

    void RunFrames(int count);
    void RunSeconds(float seconds);

    /// Runs frames until the condition holds; false when `seconds` of real time pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors();

    int FramesPerSecond = 60; ///< 30, 60 or 120
    LogCapture Logged;
    TemporaryFolder UserFolder;
    TemporaryFolder ExtraData; ///< files here hide those of the data folder
    std::unique_ptr<World> TheWorld;
};

} // namespace engine
