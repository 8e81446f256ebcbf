#include "engine/scene/World.h"
#include "tests/support/Program.h"

#include <fstream>
#include <regex>

// What the README tells a new user to type has to work as it stands.

namespace engine {
namespace {

/// The options of each `./run ...` that the README gives, such as "--scene test_um", in the order given.
List<std::string> RunCommandsOfTheReadme() {
    std::ifstream file(std::filesystem::canonical(InstalledDataFolders().front()).parent_path() / "README.md");
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const std::regex command(R"(\./run((?: --?[A-Za-z0-9_-]+(?: [a-z][A-Za-z0-9_]*)?)*))");
    List<std::string> commands;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), command); match != std::sregex_iterator(); ++match) {
        if (std::ranges::find(commands, (*match)[1].str()) == commands.end()) commands.push_back((*match)[1].str());
    }
    return commands;
}

TEST(ReadmeTest, EveryWayToRunTheGameThatItGivesPlaysWithoutAnError) {
    const List<std::string> commands = RunCommandsOfTheReadme();
    ASSERT_NE(std::ranges::find(commands, " --scene test_a_vk"), commands.end());
    for (const std::string& options : commands) {
        // Five seconds of play at the start, which is as far as a scene that fails to open or to start gets.
        const ProgramResult run = RunProgram(options + " --headless --frames 300");
        EXPECT_EQ(run.Status, 0) << "./run" << options << '\n' << run.Log;
        EXPECT_THAT(run.Log, testing::Not(testing::HasSubstr("rror"))) << "./run" << options;
    }
}

} // namespace
} // namespace engine
