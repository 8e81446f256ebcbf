#pragma once

#include "engine/scene/ClassTable.h"

namespace engine {

/// The ears, usually on the camera. The newest enabled listener hears; without one, every sound is flat.
class AudioListener final : public Component {
public:
    /// Multiplies the pitch, and so the speed, of every sound heard: below 1 the world sounds slowed down.
    float Pitch = 1;

    static void Register(ClassTable<AudioListener>& table);
};

} // namespace engine
