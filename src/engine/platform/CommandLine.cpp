/*
 * Reads the command line into `LaunchOptions` with the CLI11 parser. `Describe` binds each option
 * either straight to a field or, through `AddOption`, to a reader that parses the text and throws
 * a `DataError` when it is out of range. `ParseCommandLine` fills in the game's first scene, runs
 * the parser over that, and turns the library's own errors into a `DataError` too, so that its
 * caller has one kind to handle.
 */
#include "engine/platform/CommandLine.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"

#include <CLI/CLI.hpp>

namespace engine {
namespace {

constexpr int LongestSide = 8192; // pixels

// A leading minus is refused before the parse, so signed and unsigned types behave alike: "-1"
// throws for both, and "0" passes. Unreadable text throws as well and is not taken for 0.
template <class Number> Number ReadCount(std::string_view text) {
    const auto count = text.starts_with('-') ? std::nullopt : ParseNumber<Number>(text);
    if (!count) throw DataError("expected a whole number, 0 or more");
    return *count;
}

// Unreadable text becomes 0, which is none of the three rates, so it fails by the same test as 50
// does.
int ReadFrameRate(std::string_view text) {
    const int rate = ParseNumber<int>(text).value_or(0);
    if (rate != 30 && rate != 60 && rate != 120) throw DataError("expected 30, 60 or 120");
    return rate;
}

PixelSize ReadSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        // 0 stands for unreadable digits and lies below the range, so one test covers both cases.
        const int pixels = ParseNumber<int>(digits).value_or(0);
        if (pixels < 1 || pixels > LongestSide) throw DataError(Format("expected WxH, each 1 to {}", LongestSide));
        return pixels;
    };
    const std::size_t cross = text.find('x');
    // For "1280x720" the cross is at 4, which gives "1280" and "720". Without a cross, `cross + 1`
    // would wrap round to 0 and the second side would read the whole text again, so that "720"
    // would pass as 720x720; hence the test for `npos`.
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

// Splits at the first equals sign. The key is checked against the known ranges only after the form
// of the text has been accepted, so a malformed value is reported before an unknown key.
PreferenceValue ReadPreference(std::string_view text, std::span<const PreferenceRange> known) {
    const std::size_t equals = text.find('=');
    // The test for `npos` matters here too: adding 1 would wrap to 0, and a bare "5" would be read
    // as a value without a key.
    const auto value = equals == text.npos ? std::nullopt : ParseNumber<double>(text.substr(equals + 1));
    if (equals == 0 || !value) throw DataError("expected KEY=NUMBER");
    const std::string_view key = text.substr(0, equals);
    // A game that lists no ranges accepts any key and any number that can be read.
    if (known.empty()) return {std::string(key), *value};

    const auto range = std::ranges::find(known, key, &PreferenceRange::Key);
    if (range == known.end()) throw DataError(Format("there is no preference \"{}\"", key));
    if (!range->Holds(*value)) {
        throw DataError(Format("{} takes {} from {} to {}", key, range->IsWhole ? "a whole number" : "a number",
                               range->Lowest, range->Highest));
    }
    return {std::string(key), *value};
}

/// An option each of whose values goes to `take`, which may refuse it with a `DataError`.
void AddOption(CLI::App& parser, const std::string& name, const std::string& valueName, const std::string& help,
               std::function<void(const std::string&)> take) {
    // The callback is empty because the values are handed on by `each` below. With `take_all` an
    // option may be repeated: `--pref` collects its values, while for a single field the last one
    // stays, so `--frames 5 --frames 9` leaves 9.
    CLI::Option* option = parser.add_option(name, CLI::callback_t(), help)->type_name(valueName)->take_all();
    // The parser calls this during the parse, after this function has returned, so the lambda
    // holds its own copies of `name` and `take`.
    option->each([name, take = std::move(take)](const std::string& value) {
        try {
            take(value);
        } catch (const DataError& fault) {
            // Gives messages such as "--fps 50: expected 30, 60 or 120". It is no CLI11 error, so
            // it passes the handlers in `ParseCommandLine` unchanged.
            throw DataError(Format("{} {}: {}", name, value, fault.what()));
        }
    });
}

// The parser keeps references to `options` and `game` and writes through them only while it
// parses, so both must live until then. A field whose option is not given keeps the value that it
// had.
void Describe(CLI::App& parser, const GameProfile& game, LaunchOptions& options) {
    parser.add_option("--scene", options.Scene, "Start in that scene")->type_name("NAME|FILE.json");
    parser.add_flag("--headless", options.Headless, "No window or sound; a simulated clock, as fast as it goes");
    AddOption(parser, "--frames", "N", "Stop after N frames",
              [&](auto& value) { options.Frames = ReadCount<int>(value); });
    AddOption(parser, "--fps", "30|60|120", "Frames per simulated second of a headless run (default 60)",
              [&](auto& value) { options.FramesPerSecond = ReadFrameRate(value); });
    parser.add_option("--input", options.InputFile, "Play lines such as \"30 Button A=1\"")->type_name("FILE");
    // The comma splits one argument into several entries: "Ball:Body.Speed,Clock.Time" adds two.
    parser
        .add_option("--trace", options.TraceItems,
                    "Print these values after each frame, as a line of JSON; Name:Class.Member reads the component "
                    "of the first active object so named")
        ->type_name("[Name:]Class.Member,")
        ->delimiter(',');
    parser.add_option("--screenshot", options.ScreenshotFile, "Save the last frame as a PNG")->type_name("FILE");
    AddOption(parser, "--size", "WxH", "The size of the picture (default 1280x720)",
              [&](auto& value) { options.Size = ReadSize(value); });
    parser.add_option("--user-dir", options.UserFolder, "Where preferences and the save file lie")->type_name("DIR");
    // Each use appends, so a key given twice is in the list twice, in the order of the command
    // line.
    AddOption(parser, "--pref", "KEY=VALUE", "A preference for this run only; may be repeated",
              [&](auto& value) { options.Preferences.push_back(ReadPreference(value, game.Preferences)); });
    parser.add_flag("--touch", options.Touch, "Behave as on a phone");
    AddOption(parser, "--seed", "N", "The random seed (headless default 0)",
              [&](auto& value) { options.Seed = ReadCount<std::uint64_t>(value); });
    parser.add_flag("--stats", options.Stats, "Report frame times, draw calls and memory at exit");
    AddOption(parser, "--draw-every", "N", "Draw every Nth frame of a headless run, unseen, for --stats",
              [&](auto& value) { options.DrawEvery = ReadCount<int>(value); });
    parser.add_flag("--wait-for-passes", options.WaitsForPasses,
                    "With --stats, finish each pass of the drawing before the next, so that each is timed truly");
    parser.add_flag("--count-fragments", options.CountsFragments,
                    "With --stats, count the fragments that opaque surfaces shade in each pixel that they cover; "
                    "this slows the drawing");
    parser.add_flag("--check-data", options.CheckData, "Load all data, and report what is malformed or dangling");
}

} // namespace

std::optional<LaunchOptions> ParseCommandLine(const GameProfile& game, int argumentCount,
                                              const char* const* arguments) {
    LaunchOptions options{.Scene = game.FirstScene};
    CLI::App parser(game.Title);
    Describe(parser, game, options);
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::Success& help) {
        // The help arrives as an exception that also derives from `CLI::Error`, so this handler
        // must stand before the next one, or `--help` would be reported as a fault. `exit` prints
        // the text; it does not end the program.
        parser.exit(help);
        return std::nullopt;
    } catch (const CLI::Error& fault) {
        throw DataError(Format("{} (see --help)", fault.what()));
    }
    return options;
}

} // namespace engine
