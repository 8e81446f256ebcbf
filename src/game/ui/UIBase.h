#pragma once

#include "game/Engine.h"

namespace engine {
class CanvasImage;
struct Sprite;
} // namespace engine

namespace game {

/// The images of one counter. Image 0 is the rightmost digit, except in a pair, which reads from left to right.
using DigitImages = List<Ref<CanvasImage>>;

/// The base of the HUD and the result screens, which show numbers as rows of digit sprites.
class UIBase : public Component {
public:
    /// Shows the first characters of `number`, one for each image. `numbers` holds the sprites of 0 to 9.
    static void Counter(std::string_view number, const DigitImages& dest, const List<Asset<Sprite>>& numbers);

    /// Shows `value` padded with zeros, or the nearest value that the counter has room for.
    static void Counter(int value, const DigitImages& dest, const List<Asset<Sprite>>& numbers);

    /// Hides the zeros before the first digit of `value`, in a counter that reads from the right.
    static void HideLeadingZeros(int value, const DigitImages& dest);

    static void Register(ClassTable<UIBase>&) {}
};

} // namespace game
