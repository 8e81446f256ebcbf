/*
 * Turns numbers into rows of digit sprites: the integer `Counter` writes padded digits into a
 * local buffer, and the text `Counter` maps them to images.
 */
#include "game/ui/UIBase.h"

#include "engine/canvas/CanvasImage.h"

namespace game {
namespace {

constexpr int MostDigits = 8;

} // namespace

ENGINE_REGISTER(UIBase);

void UIBase::Counter(std::string_view number, const DigitImages& dest, const List<Asset<Sprite>>& numbers) {
    const int width = dest.Count();
    if (width == 0 || width > MostDigits) return LogError("Set the array size {}", number.size());
    for (int image = 0; image < width; ++image) {
        // On three images "047" puts the 7 in image 0; a pair keeps the order of the text.
        const int place = width == 2 ? image : width - 1 - image;
        dest[image]->Sprite = numbers[number.at(static_cast<std::size_t>(place)) - '0'];
    }
}

void UIBase::Counter(int value, const DigitImages& dest, const List<Asset<Sprite>>& numbers) {
    std::array<char, MostDigits> digits{};
    const std::span used = std::span(digits).first(std::min(dest.size(), digits.size()));
    int rest = Max(value, 0);
    for (auto digit = used.rbegin(); digit != used.rend(); ++digit, rest /= 10) {
        *digit = static_cast<char>('0' + rest % 10);
    }
    // Digits left over mean the value did not fit: 1234 on three images shows 999.
    if (rest > 0) digits.fill('9');
    Counter({used.data(), used.size()}, dest, numbers);
}

void UIBase::HideLeadingZeros(int value, const DigitImages& dest) {
    // Starts at image 1, so a value of 0 still shows one digit.
    for (int image = 1; image < dest.Count(); ++image) {
        value /= 10;
        dest[image]->SetEnabled(value > 0);
    }
}

} // namespace game
