/*
 * Sets up a run from the launch options and steps the world frame by frame until it asks to quit
 * or the frame limit is reached. The constructor settles preferences and input first, then opens
 * the window or a headless context, and only then loads scenes. `Run` picks the windowed or the
 * headless loop, and both go through `RunFrame`, while drawing is handed to the world as a hook
 * that ends in `Draw`. `WillDraw` and `EndsAfter` hold the rules for which frames are drawn and
 * which is the last.
 */
#include "engine/platform/GameLoop.h"

#include "engine/audio/AudioDevice.h"
#include "engine/canvas/DrawFrame.h"
#include "engine/core/Log.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Preferences.h"
#include "engine/render/PassTimes.h"
#include "engine/render/Render.h"

#include <SDL.h>
#include <cstdio>
#include <fstream>
#include <random>

namespace engine {
namespace {

constexpr int StepsPerSecond = 60;

std::filesystem::path DefaultUserFolder(const std::string& title) {
    // SDL hands over the path for the caller to release with `SDL_free`. A null becomes an empty
    // folder, with which `Preferences` keeps no file.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", title.c_str()), SDL_free);
    if (!folder) LogWarning("There is no user folder, so options will not be kept: {}", SDL_GetError());
    return folder ? folder.get() : "";
}

WorldOptions WorldOptionsFor(const GameProfile& game, const LaunchOptions& options) {
    // Without a given seed, a headless run takes 0 so that it can be repeated, and a run in a
    // window takes a random one.
    return {.DataFolders = InstalledDataFolders(),
            .UserFolder = options.UserFolder.empty() ? DefaultUserFolder(game.Title).string() : options.UserFolder,
            .Seed = options.Seed.value_or(options.Headless ? 0 : std::random_device()())};
}

/// Unlike a file of data, a script may come through a pipe.
InputScript ReadInputScript(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    // Opening a directory as a stream can succeed and fail only at the first read, so it is ruled
    // out by name.
    if (!stream || std::filesystem::is_directory(file)) throw DataError(Format("{}: cannot be read", file));
    return InputScript::Read(stream, file);
}

/// Whoever reads the trace may be watching the run as it goes.
void PrintAtOnce(const std::string& line) {
    if (std::puts(line.c_str()) == EOF || std::fflush(stdout) == EOF) throw Error("the trace cannot be written");
}

} // namespace

GameLoop::GameLoop(const GameProfile& game, const LaunchOptions& options)
    : Options(options), Tracer(options.TraceItems), ScreenshotIsDue(!options.ScreenshotFile.empty()),
      TheWorld(WorldOptionsFor(game, options)) {
    SetPreferences(game);
    Inputs().Play(options.InputFile.empty() ? InputScript() : ReadInputScript(options.InputFile));
    if (!Scenes().Exists(options.Scene)) throw DataError(Format("--scene {}: there is no such scene", options.Scene));

    if (!options.Headless) {
        TheWindow.emplace(game.Title, options.Size);
        OpenAudioDevice();
    } else if (ScreenshotIsDue || options.DrawEvery > 0) {
        // A headless run needs a GL context only if it will draw something.
        HeadlessContext.emplace();
    }
    Service<Screen>().Window = TheWindow ? TheWindow->Size() : options.Size;

    // A phone has no controls but those that the first scene leaves on the screen for the whole run.
    if (options.Touch && options.Scene != game.FirstScene) Scenes().LoadNow(game.FirstScene);
    Scenes().LoadNow(options.Scene);
    PrepareFrame();
    Service<PassTimes>().IsOn = options.Stats;
    Service<PassTimes>().WaitsForPasses = options.Stats && options.WaitsForPasses;
    Service<DrawStats>().CountsFragments = options.Stats && options.CountsFragments;
    // The + 1 counts the frame under way: with a limit of 10, the frame that begins at count 9 is
    // the last.
    TheWorld.Draw = [this] { Draw(EndsAfter(TheWorld.Time.Frame() + 1)); };
}

void GameLoop::SetPreferences(const GameProfile& game) {
    auto& preferences = Service<Preferences>();
    for (const auto& [key, value] : Options.Preferences) preferences.Override(key, value);
    if (Options.Touch) return;
    for (const auto& [key, value] : game.DesktopDefaults) preferences.SetDefault(key, value);
}

void GameLoop::Run() {
    TheWindow ? RunInWindow() : RunHeadless();
    if (ScreenshotIsDue) Draw(/*isLastFrame=*/true); // the run ended without notice
    if (Options.Stats) std::fprintf(stderr, "%s\n", Stats.Report().c_str());
}

void GameLoop::RunHeadless() {
    // Headless time is simulated, not waited for: at 30 frames per second, each frame covers two
    // step lengths.
    const double seconds = double{StepLength} * StepsPerSecond / Options.FramesPerSecond;
    while (!EndsAfter(TheWorld.Time.Frame())) RunFrame(seconds);
}

void GameLoop::RunInWindow() {
    Devices devices(Inputs());
    FramePacer pacer;
    while (!EndsAfter(TheWorld.Time.Frame())) {
        const double seconds = pacer.WaitForFrame(TheWorld.TargetFrameRate);
        if (!TheWindow->PollEvents(devices)) return;
        // Read anew each frame, so that a resized window is drawn at its new size.
        Service<Screen>().Window = TheWindow->Size();
        RunFrame(seconds);
    }
}

void GameLoop::RunFrame(double seconds) {
    if (Options.Stats) Stats.BeginFrame();
    // Set before the world runs, so that code in the frame can already tell whether a picture will
    // follow.
    Service<Screen>().IsDrawn = WillDraw(EndsAfter(TheWorld.Time.Frame() + 1));
    const Name scene = Scenes().ActiveScene();
    TheWorld.RunFrame(seconds);
    // In the frame that loaded the scene, whose picture stays on the screen meanwhile.
    if (Scenes().ActiveScene() != scene) PrepareFrame();
    if (Options.Stats) Stats.EndFrame();
    // Printed after `EndFrame`, so that a slow reader of the trace does not add to the measured
    // time.
    if (!Tracer.IsEmpty()) PrintAtOnce(Tracer.Line());
}

bool GameLoop::WillDraw(bool isLastFrame) const {
    // The test for more than 0 also guards the remainder from a division by zero. With 10, the
    // frames numbered 0, 10, 20 and so on are drawn.
    const bool isSampled = Options.DrawEvery > 0 && TheWorld.Time.Frame() % Options.DrawEvery == 0;
    return TheWindow || (isLastFrame && ScreenshotIsDue) || isSampled;
}

void GameLoop::Draw(bool isLastFrame) {
    if (!WillDraw(isLastFrame)) return;
    // The exchange runs only for the last frame and clears the flag, so the file is written once
    // and `Run` does not draw again.
    const bool savesPicture = isLastFrame && std::exchange(ScreenshotIsDue, false);

    const auto drawInto = [&](RenderTexture& picture) {
        DrawFrame(picture);
        // Must come before `Present`, after which the contents of the window's back buffer are no
        // longer defined.
        if (savesPicture) picture.ReadPixels().SavePng(Options.ScreenshotFile);
    };
    const PixelSize size = Service<Screen>().Window;
    if (TheWindow) {
        RenderTexture surface = RenderTexture::OfWindow(size);
        drawInto(surface);
        TheWindow->Present();
    } else {
        drawInto(*TemporaryTexture(size, TargetFormat::ColorAndDepth));
    }
    if (Options.Stats) Stats.FinishDrawing();
}

bool GameLoop::EndsAfter(int frames) const {
    return TheWorld.QuitRequested || (Options.Frames && frames >= *Options.Frames);
}

} // namespace engine
