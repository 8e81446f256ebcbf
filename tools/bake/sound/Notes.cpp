/*
 * Parses note names, note text and speech into notes timed in steps, which the caller scales to
 * seconds. ReadPhrase splits each line into words and AddWord appends them, with phrase.Steps as
 * the cursor where the next word starts. ReadSpeech builds the same Phrase from groups of vowels.
 */
#include "bake/sound/Notes.h"

#include <algorithm>
#include <sstream>

namespace bake {
namespace {

constexpr float SoftHit = 0.6f;

float PitchOfName(std::string_view name, const Data& place) {
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr float SemitoneOfA4 = 57;
    const std::string_view sign = name.size() == 3 ? name.substr(1, 1) : "";
    const bool wellFormed = (name.size() == 2 || sign == "#" || sign == "b") && name[0] >= 'A' && name[0] <= 'G' &&
                            name.back() >= '0' && name.back() <= '9';
    if (!wellFormed) place.Fail("not a note: " + std::string(name));
    // The index in Scale is the number of semitones above C, with spaces for the black keys. C#5
    // gives 0 + 1 + 60 = 61, four semitones above A4 at 57, about 554 Hz.
    const int semitone =
        static_cast<int>(Scale.find(name[0])) + (sign == "#") - (sign == "b") + 12 * (name.back() - '0');
    return 440 * Semitones(static_cast<float>(semitone) - SemitoneOfA4);
}

void AddWord(Phrase& phrase, const std::string& word, const Data& place) {
    const std::size_t colon = word.find(':');
    const std::string sound = word.substr(0, colon);
    // atoi gives 0 for text that is no number, so the range check below rejects that too.
    const int steps = colon == word.npos ? 1 : std::atoi(word.c_str() + colon + 1);
    if (steps < 1 || steps > 1024) place.Fail("expected a number of steps in " + word);

    Note note{static_cast<double>(phrase.Steps), static_cast<double>(steps)};
    if (sound == "-") {
        // Lengthens the notes that end exactly at the cursor, so a whole chord is held, while a
        // hold after a rest adds only silence. After "C4:2", the word "-:3" makes the note 5 steps
        // long.
        for (Note& held : phrase.Notes) {
            if (held.Start + held.Length == phrase.Steps) held.Length += steps;
        }
    } else if (sound == "x" || sound == "X") {
        note.Strength = sound == "x" ? SoftHit : 1;
        phrase.Notes.push_back(note);
    } else if (sound != ".") {
        for (const std::string& name : Split(sound, '+')) {
            note.Hertz = PitchOfName(name, place);
            phrase.Notes.push_back(note);
        }
    }
    phrase.Steps += steps;
}

/// Semitones that the last syllable gains.
float FinalBend(char mark) { return mark == '?' ? 7 : mark == '!' ? 4 : mark == '.' ? -5 : -1; }

} // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

float ReadPitch(const Data& data) {
    return data.IsText() ? PitchOfName(data.Text(), data) : ReadNumber(data, 0.1f, 20000);
}

Phrase ReadPhrase(const Data& lines) {
    Phrase phrase;
    for (const Data& line : OneOrMany(&lines)) {
        for (const std::string& word : Split(line.Text())) {
            if (word != "|") AddWord(phrase, word, line);
        }
    }
    if (phrase.Steps == 0) lines.Fail("expected notes");
    return phrase;
}

Phrase ReadSpeech(const Data& text, float hertz) {
    constexpr std::string_view VowelLetters = "aeiouy";
    constexpr double Voiced = 0.85;     // of each step; the rest stands for the consonants
    constexpr double FinalLength = 1.7; // steps
    std::string letters = text.Text();
    for (char& letter : letters) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (VowelLetters.find(letter) == VowelLetters.npos) letter = ' ';
    }

    Phrase phrase;
    // "Hello you" leaves the groups e, o and you, at steps 0, 1 and 2. The e is sung 2 semitones
    // up, the o 2 down and the you at the given pitch.
    for (const std::string& vowels : Split(letters)) {
        // Bright vowels are sung higher, and every other syllable is stressed.
        const bool stressed = phrase.Steps % 2 == 0;
        const float lift = (vowels[0] == 'i' || vowels[0] == 'e' ? 2.0f : 0) - (stressed ? 0 : 2);
        phrase.Notes.push_back(
            {static_cast<double>(phrase.Steps++), Voiced, hertz * Semitones(lift), 1, stressed ? 1.5f : -1, vowels});
    }
    if (phrase.Notes.empty()) text.Fail("expected at least one vowel");
    phrase.Notes.back().Length = FinalLength;
    phrase.Notes.back().Bend = FinalBend(text.Text().back());
    // The last syllable runs for 1.7 steps, so a spare step keeps a repeat from starting over it.
    ++phrase.Steps;
    return phrase;
}

} // namespace bake
