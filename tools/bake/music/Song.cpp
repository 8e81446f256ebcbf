/*
 * Turns the parts of a song into a finished stereo signal. Each part is played alone, set to its
 * level, placed between the two sides and also sent to a hall that all parts share. The hall is
 * mixed in once at the end, and the loudness is set last.
 */
#include "bake/music/Song.h"

#include "bake/sound/Synthesizer.h"

#include <map>
#include <numeric>

namespace bake {
namespace {

constexpr float HallSeconds = 2.0f;
constexpr float Loudness = 0.11f; ///< root mean square: 19 dB under full scale
constexpr float Ceiling = 0.8f;

/// The share of its steps for which a note is held, so that repeated notes are heard apart.
constexpr double Gate = 0.92;

Signal PlayLayers(const Part& part, const Note& written) {
    Signal signal;
    // The seeds start afresh in each call and count on across the layers, so a note comes out the
    // same each time.
    for (std::uint32_t seed = 0; const Layer& layer : part.Layers) {
        const double length = layer.HasOwnLength ? layer.Length : written.Length * Gate;
        for (const Note& stroke : layer.Notes) {
            const Note note{.Length = length, .Hertz = written.Hertz};
            Mix(signal, PlayNote(layer, note, ++seed), 1, SamplesIn(layer.Start + stroke.Start));
        }
    }
    return signal;
}

Signal PlayPart(const Part& part) {
    std::map<std::pair<float, std::size_t>, Signal> played; // a tune repeats few different notes
    Signal signal;
    for (const Note& note : part.Notes) {
        // Strength is not part of the key, because it is applied on mixing: a loud and a soft note
        // of the same pitch and length share one signal.
        const auto [sample, isNew] = played.try_emplace({note.Hertz, SamplesIn(note.Length)});
        if (isNew) sample->second = PlayLayers(part, note);
        Mix(signal, sample->second, note.Strength, SamplesIn(note.Start));
    }
    Normalize(signal, part.Level);
    return signal;
}

void Place(Stereo& mix, const Signal& signal, const Part& part) {
    // A pan of -1 gives the first side alone, 0 gives each side about 0.71, and 1 gives the second
    // side alone. The squares of the gains add up to 1, so the power stays equal.
    const float angle = (part.Pan + 1) * Pi / 4;
    Mix(mix[0], signal, Cos(angle));
    Mix(mix[1], signal, Sin(angle));

    // A late copy with opposite signs widens the sound, and vanishes on a single loudspeaker.
    constexpr double WideningDelay = 0.013;
    const Stereo echoes = Echoes(signal, part.EchoSeconds, part.EchoFeedback);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        if (part.Width > 0) Mix(mix[side], signal, part.Width * (side == 0 ? 0.5f : -0.5f), SamplesIn(WideningDelay));
        Mix(mix[side], echoes[side], Cos(Pi / 4));
    }
}

void Master(Stereo& mix) {
    double energy = 0;
    for (const Signal& side : mix) energy = std::inner_product(side.begin(), side.end(), side.begin(), energy);
    // Silence has no loudness to scale, and the gain would divide by zero.
    if (energy == 0) return;
    const float gain = Loudness / static_cast<float>(std::sqrt(energy / static_cast<double>(2 * mix[0].size())));
    for (Signal& side : mix) {
        // Soft samples pass nearly unchanged while loud ones bend towards the ceiling: 0.1 stays
        // about 0.1, but 1.6 becomes 0.77.
        for (float& sample : side) sample = Ceiling * std::tanh(sample * gain / Ceiling);
    }
}

} // namespace

Stereo MixSong(const Song& song) {
    Stereo mix;
    Signal toHall;
    for (const Part& part : song.Parts) {
        const Signal signal = PlayPart(part);
        Place(mix, signal, part);
        Mix(toHall, signal, part.Room);
    }
    const Stereo hall = Reverberation(std::move(toHall), HallSeconds);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        Mix(mix[side], hall[side], song.Reverb);
        RemoveRumble(mix[side]);
    }
    // The longest of the three is used for both sides, so that they end together and no earlier
    // than the song.
    const std::size_t audible = std::max({AudibleLength(mix[0]), AudibleLength(mix[1]), SamplesIn(song.Seconds)});
    for (Signal& side : mix) {
        if (song.Loop) FoldIntoLoop(side, SamplesIn(song.Seconds));
        else EndAt(side, audible);
    }
    // Comes after the loop is folded, since what is laid over the start changes the loudness.
    Master(mix);
    return mix;
}

} // namespace bake
