/*
 * Reads a song recipe into parts with timed notes and packs the result into a job. A score first
 * merges the song's keys and instruments with those of its kit and of the song it is like. The
 * reader then walks through the song's entries in order, repeats pattern lines to fill each entry,
 * turns steps into seconds and collects the notes in one part per instrument.
 */
#include "bake/music/SongReader.h"

#include "bake/music/Song.h"
#include "engine/core/Format.h"

namespace bake {
namespace {

constexpr std::array<std::string_view, 6> InstrumentKeys{"layers", "level", "pan", "width", "room", "echo"};

// A wrong name fails at the place that mentions it.
const Data& OpenNamed(const Data& path, const std::string& extension, Recipes& recipes) {
    if (!recipes.Has(path.Text() + extension)) path.Fail("no such file: " + path.Text() + extension);
    return recipes.Open(path.Text() + extension);
}

/// A song's keys and instruments, over those of its kit and of the song that it is "like".
struct Score {
    Score(const Data& song, Recipes& recipes) : Own(song) {
        // The model is added first, so that its kit and instruments lie below the song's kit, and
        // that below the song's own instruments.
        if (const Data* like = song.Find("like")) {
            const Data& model = OpenNamed(*like, ".music.json", recipes);
            // Allowing one level only also rules out circles, and a song that is like itself fails
            // here.
            if (model.Find("like")) like->Fail("that song is itself like another");
            Add(model, recipes);
        }
        Add(song, recipes);
    }

    void Add(const Data& song, Recipes& recipes) {
        song.AllowOnly(
            {"define", "like", "tempo", "steps", "swing", "reverb", "loop", "kit", "instruments", "patterns", "song"});
        Keys.Add(song);
        if (const Data* kit = song.Find("kit")) Instruments.Add(OpenNamed(*kit, ".kit.json", recipes));
        if (const Data* own = song.Find("instruments")) Instruments.Add(*own);
    }

    // When the merged keys lack the key, the song's own data lacks it too, so the second call is
    // there to raise the error.
    const Data& Require(Name key) const { return Keys.Find(key) ? *Keys.Find(key) : Own.Require(key); }

    const Data& Own;
    Overlay Keys;
    Overlay Instruments;
};

/// One instrument's line in a pattern, as a song entry plays it.
struct Line {
    Name Instrument;
    const Data& Text;
    Phrase Notes;
    float Transpose = 0;
};

class SongReader {
public:
    explicit SongReader(const Score& score) : Source(score) {
        // At a tempo of 90 with 4 steps to the beat, a step lasts 60 / 90 / 4, or about 0.167
        // seconds.
        StepSeconds = 60.0 / ReadNumber(score.Require("tempo"), 20, 400) / ReadNumber(score.Keys, "steps", 4, 1, 16);
        Swing = ReadNumber(score.Keys, "swing", 0, 0, 0.5f);
        Result.Reverb = ReadNumber(score.Keys, "reverb", 0.2f, 0, 1);
        Result.Loop = score.Keys.Flag("loop", true);
    }

    // Moves the result out, so a reader serves for one call.
    Song Read() {
        const Data& entries = Source.Require("song");
        for (const Data& entry : entries.Items()) AddEntry(entry);
        if (Steps == 0) entries.Fail("the song is empty");
        Result.Seconds = Steps * StepSeconds;
        return std::move(Result);
    }

private:
    /// Swing delays every second step.
    double SecondsAt(double step) const { return (step + std::fmod(step, 2) * Swing) * StepSeconds; }

    std::vector<Line> ReadLines(const Data& entry) const {
        std::vector<Line> lines;
        for (const std::string& word : Split(entry.Text())) {
            // The sign begins the transposition: "Verse-12" plays the pattern "Verse" 12 semitones
            // lower. A pattern's name can therefore hold neither sign.
            const std::size_t sign = word.find_first_of("+-");
            const Data* pattern = Source.Require("patterns").Find(word.substr(0, sign));
            if (!pattern) entry.Fail("no such pattern: " + word);
            const float transpose = sign == word.npos ? 0 : std::strtof(word.c_str() + sign, nullptr);
            for (const auto& [instrument, text] : pattern->Members())
                lines.push_back({instrument, text, ReadPhrase(text), transpose});
        }
        return lines;
    }

    void AddEntry(const Data& entry) {
        const std::vector<Line> lines = ReadLines(entry);
        int length = 0;
        // The longest line sets the length of the entry, and shorter ones repeat to fill it:
        // beside 16 steps, a line of 4 plays four times. Beside 4 steps, a line of 3 is an error.
        for (const Line& line : lines) length = Max(length, line.Notes.Steps);
        for (const Line& line : lines) {
            if (length % line.Notes.Steps != 0)
                line.Text.Fail(Format("{} steps do not divide the pattern's {}", line.Notes.Steps, length));
            for (int start = 0; start < length; start += line.Notes.Steps) AddLine(line, Steps + start);
        }
        // Moves on only after all lines are placed, because they start together.
        Steps += length;
    }

    void AddLine(const Line& line, int firstStep) {
        Part& part = PartOf(line);
        // Works on a copy, since the phrase must keep its times in steps for the next repeat.
        for (Note note : line.Notes.Notes) {
            const double step = firstStep + note.Start;
            note.Start = SecondsAt(step);
            // The end is swung like the start, so that a note lasts until the next step sounds.
            // With a swing of 0.25, a note of one step lasts 1.25 steps from step 2 and 0.75 from
            // step 3.
            note.Length = SecondsAt(step + note.Length) - note.Start;
            note.Hertz *= Semitones(line.Transpose);
            part.Notes.push_back(note);
        }
    }

    Part& PartOf(const Line& line) {
        // A new instrument gets the index that its part is about to take. Indices survive when the
        // list of parts grows, but references do not, so use the returned part before the next
        // call.
        const auto [entry, isNew] = PartIndices.emplace(line.Instrument.Text(), Result.Parts.size());
        if (isNew) {
            const Data* instrument = Source.Instruments.Find(line.Instrument);
            if (!instrument) line.Text.Fail("no such instrument");
            Result.Parts.push_back(ReadInstrument(WithLikeness(*instrument, Source.Instruments)));
        }
        return Result.Parts[entry->second];
    }

    Part ReadInstrument(const Overlay& keys) const {
        AllowOnly(keys, {InstrumentKeys, LayerKeys()});
        Part part{ReadLayers(keys)};
        part.Level = ReadNumber(keys, "level", part.Level, 0, 2);
        part.Pan = ReadNumber(keys, "pan", 0, -1, 1);
        part.Width = ReadNumber(keys, "width", 0, 0, 1);
        part.Room = ReadNumber(keys, "room", 1, 0, 4);
        if (const Data* echo = keys.Find("echo")) {
            // The delay is written in steps and so follows the tempo: 3 steps of 0.125 seconds
            // give 0.375.
            part.EchoSeconds = ReadNumber((*echo)[0], 0, 16) * static_cast<float>(StepSeconds);
            part.EchoFeedback = ReadNumber((*echo)[1], 0, 0.9f);
        }
        return part;
    }

    const Score& Source;
    double StepSeconds = 0;
    double Swing = 0;
    int Steps = 0;
    std::map<std::string, std::size_t> PartIndices;
    Song Result;
};

} // namespace

Job ReadSongJob(const std::string& resource, const Data& data, Recipes& recipes) {
    // The score refers to documents and ends with this function. The job captures the finished
    // song by value, so it can run later on any thread.
    const Score score(data, recipes);
    // The merged keys and instruments go into the recipe text, so a change in the kit or the model
    // song that reaches them bakes this song again.
    return {resource + ".ogg", Describe(score.Keys) + Describe(score.Instruments),
            [song = SongReader(score).Read()](const Path& file) { WriteSound(file, MixSong(song)); }};
}

} // namespace bake
