#pragma once

#include "game/Engine.h"

namespace game {

/// Tells a tap of a button from a hold. A button that is down from the start counts only once it has been up.
class PressLatch {
public:
    enum class Press {
        None,
        Long, ///< in every frame, once it has been held for a while
        LetGo ///< after a press of any length
    };

    /// Call it once a frame.
    Press Read(bool isHeld, bool wasReleased) {
        const bool wasLatched = std::exchange(IsLatched, isHeld && UpTime);
        if (isHeld) return IsLatched && Since(*UpTime) > LongPress ? Press::Long : Press::None;
        UpTime = Now();
        return wasLatched && wasReleased ? Press::LetGo : Press::None;
    }

private:
    static constexpr float LongPress = 0.25f; ///< seconds

    std::optional<float> UpTime; ///< when the button was last seen up
    bool IsLatched = false;
};

} // namespace game
