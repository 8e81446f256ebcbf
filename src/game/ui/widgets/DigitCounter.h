#pragma once

#include "game/ui/UIBase.h"

namespace game {

/// A whole number in digit sprites. Its children are the digits, the rightmost first.
class DigitCounter : public UIBase {
public:
    void Show(int value);
    const DigitImages& Digits() const { return Images; }

    void OnLoaded() override;
    static void Register(ClassTable<DigitCounter>& table);

private:
    List<Asset<Sprite>> Numbers;
    bool LeadingZeros = false;
    DigitImages Images;
};

} // namespace game
