/*
 * Runs the whole program as a child process with various command lines, and judges it by its exit
 * status, its log, its trace output and the pictures it writes. File and SceneWith put the input
 * into a temporary folder and return pieces of the command line, which RunProgram takes with an
 * optional launcher in front to set up the environment. Status 2 stands for arguments or data that
 * are wrong, and status 1 for a run that failed for another reason. The last test leaves the
 * program out and calls CheckData directly on a folder of broken files.
 */
#include "engine/platform/DataCheck.h"
#include "tests/support/DrawTest.h"
#include "tests/support/Program.h"

namespace engine {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

class ApplicationTest : public testing::Test {
public:
    /// Writes a file, and gives its path for a command line.
    std::string File(std::string_view name, std::string_view content) { return Folder.Write(name, content); }
    // Wraps the objects in a scene file and returns the option that loads it. The file is
    // scene.json each time, so a second call within a test replaces the scene that an earlier
    // result points to.
    std::string SceneWith(std::string_view objects) {
        // Doubled braces come out of Format as single ones, and the inner pair takes the objects.
        return "--scene " + File("scene.json", Format(R"({{"objects": [{}]}})", objects));
    }

    /// The left half of the screen is red.
    std::string HalfRedScene() {
        return SceneWith(R"({"components": [{"type": "Canvas"}], "children": [{"components": [
            {"type": "CanvasImage", "AnchorMin": [0, 0], "AnchorMax": [0.5, 1], "Tint": "#FF0000"}]}]})");
    }

    // Plays five frames and checks the saved picture. The mode is an option of the program, while
    // the launcher goes in front of it and sets the environment.
    void ExpectHalfRedPicture(std::string_view mode, std::string_view launcher) {
        const auto file = Folder.Path / "picture.png";
        const auto run = RunProgram(
            Format("{} {} --frames 5 --size 320x200 --screenshot {}", HalfRedScene(), mode, file.string()), launcher);
        // Stops here after a failed run, as there may be no picture to load.
        ASSERT_EQ(run.Status, 0) << run.Log;
        const Image picture = Image::Load(file);
        EXPECT_EQ(picture.Size, (PixelSize{320, 200}));
        // The colours meet at x = 160 in a picture 320 wide, so both samples lie 10 pixels clear
        // of the edge.
        EXPECT_EQ(picture.At(150, 100), Color(1, 0, 0));
        EXPECT_EQ(picture.At(170, 100), Color::Black);
    }

    TemporaryFolder Folder;
};

TEST_F(ApplicationTest, BadArgumentsAndDataAreNamedAndEndWithStatusTwo) {
    // Each pair holds arguments and the text that the log must contain. The single quotes are for
    // the shell, and let an argument begin with a space. Lines of an input file are counted from
    // 1, so the unknown name in the second line of moves.txt is reported as :2. /dev/zero never
    // ends and has no line breaks, so reading must give up at the length limit, and blank.txt is
    // exactly one line over its own limit. The name that is given twice differs by a leading
    // space, which must not hide the repetition.
    const std::pair<std::string, std::string> cases[]{
        {"--fast", "--fast"},
        {"--fps 45", "--fps 45"},
        {"--seed -3", "--seed -3"},
        {"--size 1280", "--size 1280"},
        {"--size 0x720", "--size 0x720"},
        {"--pref Res", "--pref Res"},
        {"--pref Foo=1", "--pref Foo=1: there is no preference \"Foo\""},
        {"--pref ' Res=1'", "there is no preference \" Res\""},
        {"--pref Ref=1000", "--pref Ref=1000: Ref takes a whole number from 0 to 3"},
        {"--pref Ref=60", "Ref takes a whole number from 0 to 3"},
        {"--pref Res=1.5", "Res takes a whole number from 0 to 4"},
        {"--pref Music=2", "Music takes a number from 0 to 1"},
        {"--trace RigidBody", "--trace RigidBody"},
        {"--trace Nobody.position", "--trace Nobody.position"},
        {"--trace RigidBody.Colour", "--trace RigidBody.Colour"},
        {"--trace :RigidBody.Mass", "--trace :RigidBody.Mass"},
        {"--trace Ball:Nobody.position", "--trace Ball:Nobody.position"},
        {"--trace RigidBody.Mass,Collider.position,' RigidBody.Mass'", "--trace RigidBody.Mass: is named twice"},
        {"--scene Nowhere", "Nowhere"},
        {"--input missing.txt", "missing.txt"},
        {"--input " + File("moves.txt", "0 Start=1\n5 Jump=1"), "moves.txt:2"},
        {"--input /dev/zero", "/dev/zero:1: the line is longer than 1000 bytes"},
        {"--input " + File("blank.txt", std::string(1'000'001, '\n')), "blank.txt: has more than 1000000 lines"},
        {SceneWith(R"({"components": [{"type": "RigidBody", "Mass": "heavy"}]})"), "objects[0].components[0].Mass"}};
    for (const auto& [arguments, named] : cases) {
        // If bad arguments were accepted by mistake, the limit of one frame would still end the
        // run.
        const auto run = RunProgram("--headless --frames 1 " + arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_THAT(run.Log, HasSubstr(named));
    }
}

TEST_F(ApplicationTest, AnErrorInPlayEndsALimitedRunWithStatusOne) {
    const std::string scene =
        SceneWith(R"({"components": [{"type": "Canvas"}, {"type": "PointerArea", "Down": "X"}]})");
    // An input line holds a frame, a control and its value: the finger goes down in the middle of
    // the screen in frame 3.
    const std::string touch = " --input " + File("touch.txt", "3 Touch 0=0.5,0.5");
    // Frames count from 0, so three frames are 0, 1 and 2 and the touch never comes. The fourth
    // frame plays it, and the handler "X" fails.
    EXPECT_EQ(RunProgram(scene + touch + " --headless --frames 3").Status, 0);
    EXPECT_EQ(RunProgram(scene + touch + " --headless --frames 4").Status, 1);
}

TEST_F(ApplicationTest, MalformedDataThatIsFirstReadInPlayEndsWithStatusTwo) {
    // The misspelt key sits inside the component's own data, which is read only once the game
    // runs. It must still count as bad data, with status 2, and not as an error in play.
    const auto run =
        RunProgram("--headless --frames 3 " + SceneWith(R"({"template": "DefaultPrefabs/Objects/Common/Common_Laser",
        "components": [{"type": "Common_Laser", "Num": 1, "LaserOutput": {"nmae": "Emitter"}}]})"));
    EXPECT_EQ(run.Status, 2);
    EXPECT_THAT(run.Log, HasSubstr("scene.json: objects[0].components[0]"));
}

TEST_F(ApplicationTest, TheTraceHasALineForEachFrameAndTheRateSetsTheSteps) {
    // Without gravity the body stays where it is, so both frames must give the same line.
    const std::string scene = SceneWith(R"({"position": [1, 2, 3], "components": [{"type": "BoxCollider"},
        {"type": "RigidBody", "Mass": 2, "UseGravity": false}]})");
    const auto run = RunProgram(scene + " --headless --frames 2 --trace Collider.position,RigidBody.Mass,Canvas.Size");
    // Collider also finds the BoxCollider, and a component that the scene lacks gives null instead
    // of an error.
    const auto line = R"(,"scene":"scene","Collider.position":[1,2,3],"RigidBody.Mass":2,"Canvas.Size":null})";
    EXPECT_EQ(run.Output, Format("{{\"frame\":0{0}\n{{\"frame\":1{0}\n", line));

    // A name before the colon picks the object. Without one the first match counts, which is A
    // with mass 2, and the absent C gives null.
    const std::string two = SceneWith(R"({"name": "A", "components": [{"type": "RigidBody", "Mass": 2}]},
        {"name": "B", "components": [{"type": "RigidBody", "Mass": 3}]})");
    EXPECT_THAT(RunProgram(two + " --headless --frames 1 --trace B:RigidBody.Mass,RigidBody.Mass,C:RigidBody.Mass").Output,
                HasSubstr(R"("B:RigidBody.Mass":3,"RigidBody.Mass":2,"C:RigidBody.Mass":null)"));

    // Physics keeps to 60 steps a second whatever the frame rate. At 30 frames a second 100 frames
    // last 3.33 seconds, which makes 200 steps, and at 120 they last 0.83 seconds, which makes 50.
    for (const auto& [rate, steps] : {std::pair{30, 200}, {60, 100}, {120, 50}}) {
        EXPECT_THAT(RunProgram(Format("{} --headless --frames 100 --stats --fps {}", scene, rate)).Log,
                    HasSubstr(Format("steps: {}\n", steps)));
    }
}

TEST_F(ApplicationTest, TheStatsGiveWhatEachScenesPicturesCost) {
    const std::string scene = SceneWith(R"({"position": [0, 0, -5], "components": [{"type": "Camera"}]},
        {"components": [{"type": "MeshRenderer", "Mesh": {"shape": "box"}}]})");
    const auto run = RunProgram(scene + " --headless --frames 12 --draw-every 2 --stats");
    ASSERT_EQ(run.Status, 0) << run.Log;
    // Every second frame is drawn, so 12 frames give 6 pictures.
    EXPECT_THAT(run.Log, HasSubstr("frames: 12 (6 drawn)"));
    // The first picture of a scene prepares it, and is left out.
    EXPECT_THAT(run.Log, ContainsRegex("drawn in scene, frame time \\(ms\\): mean [0-9.]+, median [0-9.]+, 99th"));
    EXPECT_THAT(run.Log, ContainsRegex("drawn in scene, draw calls: mean [1-9][0-9]*, median"));
    // The pattern asks for at least two digits, as a box alone takes 12 triangles.
    EXPECT_THAT(run.Log, ContainsRegex("drawn in scene, triangles: mean [1-9][0-9]+, median"));
}

TEST_F(ApplicationTest, TheSameSeedAndInputGiveTheSameRunDrawnOrNot) {
    // The fixed seed and the scripted input leave nothing to chance, so whole traces can be
    // compared as text.
    const std::string play = "--headless --scene test_a_vk --frames 300 --seed 7 "
                             "--trace PlayerBase.position,PlayerBase.velocity,Camera.rotation";
    const std::string moves = " --input " + File("moves.txt", "0 Left Stick Y=1\n150 Button A=1\n170 Key D=1");
    const auto first = RunProgram(play + moves);
    ASSERT_EQ(first.Status, 0) << first.Log;
    // Asking for a picture makes this run draw, which must not change the course of the game.
    EXPECT_EQ(RunProgram(play + moves + " --screenshot " + File("last.png", "")).Output, first.Output);
    // Shows that the input does reach the trace; otherwise the equal outputs above would prove
    // little.
    EXPECT_NE(RunProgram(play).Output, first.Output);
}

TEST_F(ApplicationTest, APhoneHasItsOwnDefaultsAndIsSteeredByTouchInAnyScene) {
    const std::string play = "--headless --scene test_a_vk --frames 180 --trace PlayerBase.position";
    // The finger lands in frame 100 and has moved up or down the screen by frame 101, so this is a
    // drag and not a tap.
    const std::string drag = " --input " + File("drag.txt", "100 Touch 0=0.2,0.3\n101 Touch 0=0.2,0.5");
    EXPECT_NE(RunProgram(play + " --touch" + drag).Output, RunProgram(play + " --touch").Output);
    // Without --touch the same drag must have no effect at all.
    EXPECT_EQ(RunProgram(play + drag).Output, RunProgram(play).Output);

    // A user folder of its own keeps the preferences of whoever runs the test out of the result.
    const std::string options = "--headless --frames 1 --trace Settings.settings --user-dir " + Folder.Path.string();
    EXPECT_THAT(RunProgram(options).Output, HasSubstr(R"("Resolution":4)"));
    EXPECT_THAT(RunProgram(options + " --touch").Output, HasSubstr(R"("TouchControlUI":1)"));
    // Written only now, because the two runs above have to see the defaults.
    File("preferences.json", R"({"Res": 1})");
    EXPECT_THAT(RunProgram(options + " --pref Res=3").Output, HasSubstr(R"("Resolution":3)"));
    // The 3 from the command line held for that run alone, and the saved 1 is back.
    EXPECT_THAT(RunProgram(options).Output, HasSubstr(R"("Resolution":1)"));
}

TEST_F(ApplicationTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // These fail at different moments: /dev/full can be opened but refuses what is written to it,
    // while a file in a missing folder cannot even be created.
    for (const std::string& file : {std::string("/dev/full"), (Folder.Path / "missing/picture.png").string()}) {
        const auto run = RunProgram(HalfRedScene() + " --headless --frames 1 --screenshot " + file);
        EXPECT_EQ(run.Status, 1) << file;
        EXPECT_THAT(run.Log, HasSubstr(file + ": cannot be written"));
    }
}

// env -u removes DISPLAY altogether, so the picture has to be drawn without a window system.
TEST_F(ApplicationTest, AScreenshotNeedsNoDisplay) { ExpectHalfRedPicture("--headless", "env -u DISPLAY"); }
// xvfb-run brings up a virtual X server for the run, and -a picks a free display number so that
// parallel runs do not collide.
TEST_F(ApplicationTest, PlaysInARealWindow) { ExpectHalfRedPicture("", "SDL_VIDEODRIVER=x11 xvfb-run -a"); }

TEST_F(ApplicationTest, SaysSoWhenThereIsNoDisplay) {
    // There is no frame limit here: the run has to end by itself because DISPLAY is empty.
    const auto run = RunProgram(HalfRedScene(), "SDL_VIDEODRIVER=x11 DISPLAY=");
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.Log, HasSubstr("no display"));
}

TEST_F(ApplicationTest, SaysSoWhenOpenGlEs3IsMissing) {
    // Covers both ways to a drawn picture, in a window and headless with a screenshot.
    for (const std::string& mode : {std::string(), "--headless --screenshot " + File("none.png", "")}) {
        // The launcher makes Mesa report OpenGL ES 2.0, whatever the machine could do.
        const auto run = RunProgram(Format("{} --frames 1 {}", HalfRedScene(), mode),
                                    "SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0");
        EXPECT_EQ(run.Status, 1) << mode;
        EXPECT_THAT(run.Log, HasSubstr("OpenGL ES 3.0 is not available")) << mode;
    }
}

TEST_F(ApplicationTest, TheGamesOwnDataIsSound) {
    const auto run = RunProgram("--check-data");
    EXPECT_EQ(run.Status, 0) << run.Log;
}

TEST_F(ApplicationTest, TheDataCheckReportsEveryFaultyFile) {
    // Each file has one fault and must give one error. The reports are compared in order, so the
    // list follows the order of the check: by folder, then by name. A new case belongs in its
    // sorted place. The missing template in Inactive.json hangs below an inactive object, which
    // shows that the check looks there too.
    const std::pair<const char*, const char*> faulty[]{
        {"resources/Dangling.json", R"({"components": [{"type": "Slider", "Bar": "Nobody"}]})"},
        {"resources/Heavy.json", R"({"components": [{"type": "RigidBody", "Mass": 1e30}]})"},
        {"resources/Hollow.json", R"({"components": [{"type": "CapsuleCollider", "Height": -2}]})"},
        {"resources/Huge.svg", R"(<svg width="30000" height="30000"/>)"},
        {"resources/Inverted.json", R"({"components": [{"type": "BoxCollider", "Size": [1, -1, 1]}]})"},
        {"resources/Itself.json", R"({"template": "Itself"})"},
        {"resources/Jointless.json", R"({"components": [{"type": "ClipPlayer", "Clip": {"pose": {"Arm": 5}}}]})"},
        {"resources/Misspelt.json",
         R"({"components": [{"type": "Animator", "Graph": {"states": {"Go": {"events": [[0, "Plya"]]}}}}]})"},
        {"resources/Paint.material.json", R"({"Blend": "Stirred"})"},
        {"resources/Smudge.png", "no picture"},
        {"resources/Table.xml", "<a><b></a>"},
        {"resources/Weightless.json", R"({"components": [{"type": "RigidBody", "Mass": -2}]})"},
        {"scenes/Inactive.json", R"({"objects": [{"active": false, "children": [{"template": "Missing"}]}]})"},
        {"scenes/Unheard.json",
         R"({"objects": [{"components": [{"type": "ClipPlayer", "Clip": {"events": [[0, "SetTrigger"]]}}]}]})"},
        {"settings/keyboard.json", R"({"Button A": ["Banana"]})"},
        {"settings/physics.json", R"({"rules": [{"layer": "Nowhere", "meets": []}]})"}};
    std::vector<testing::Matcher<std::string>> reports;
    for (const auto& [file, content] : faulty) {
        File(file, content);
        reports.push_back(HasSubstr(file));
    }
    // A file without a fault: it must be counted but not reported.
    File("scenes/Sound.json", R"({"objects": [{"name": "Fine"}]})");

    // Stands before the world, so that it also catches what is logged while the world is set up.
    const LogCapture logged;
    World world({.DataFolders = {Folder.Path}});
    // The result is the number of files checked and not of faults: the faulty ones and the one
    // good scene.
    EXPECT_EQ(CheckData(world), std::ssize(faulty) + 1);
    EXPECT_THAT(logged.Errors, testing::ElementsAreArray(reports));
}

} // namespace
} // namespace engine
