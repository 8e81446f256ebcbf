#pragma once

#include "bake/Job.h"

namespace bake {

/// One sounding of a layer.
struct Note {
    double Start = 0;  ///< seconds, or steps in a `Phrase`
    double Length = 0; ///< likewise
    float Hertz = 0;   ///< 0 keeps the layer's own pitch
    float Strength = 1;
    float Bend = 0;     ///< semitones gained over the note
    std::string Vowels; ///< the mouth glides through these
};

/// Notes timed in steps.
struct Phrase {
    std::vector<Note> Notes;
    int Steps = 0;
};

inline float Semitones(float count) { return std::exp2(count / 12); }

/// Hertz, or the name of a note such as "C#5" or "Bb3".
float ReadPitch(const Data& data);

/// Note text, or a list of such lines.
Phrase ReadPhrase(const Data& lines);

/// The syllables of a chirpy voice, with the tune of a spoken call around that pitch.
Phrase ReadSpeech(const Data& text, float hertz);

/// The words of a text, which spaces part.
std::vector<std::string> Split(const std::string& text, char separator = ' ');

} // namespace bake
