/*
 * Feeds mutated bytes to the save file parser and aborts if it accepts a story with a count out of
 * range, or with a gem that is unknown or listed twice. Input that the parser refuses counts as a
 * pass.
 */
#include "game/core/story/SaveFile.h"
#include "tests/support/SaveFileSample.h"

#include <array>
#include <cstdlib>
#include <utility>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// Now and then starts again from a sound file, so that no corpus is needed to get past the header.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr unsigned RestartInterval = 100;
    static const std::string sample = game::SaveFileSample().Bytes();
    // Seeds that 100 divides put the sample in place of the input. The copy is cut at the
    // capacity, and the length written becomes the new size.
    if (seed % RestartInterval == 0) size = sample.copy(reinterpret_cast<char*>(data), capacity);
    return LLVMFuzzerMutate(data, size, capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto story = game::ParseSaveFile({reinterpret_cast<const char*>(data), size});
    if (!story) return 0;
    using Story = game::GameData::StoryData;
    const auto isCount = [](int count) { return count >= 0 && count <= Story::MostCount; };
    if (!isCount(story->Lives) || !isCount(story->StoryGoldMedals)) std::abort();
    std::array<bool, Story::LastGemId + 1> isHeld{};
    for (const int gem : *story->ObtainedGems) {
        // The range tests come first, to keep the index inside the array. The exchange marks the
        // gem and returns whether it was marked before, so a second 3 aborts.
        if (gem < 0 || gem > Story::LastGemId || std::exchange(isHeld[static_cast<std::size_t>(gem)], true))
            std::abort();
    }
    return 0;
}
