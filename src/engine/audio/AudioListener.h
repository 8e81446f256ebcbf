#pragma once

#include "engine/scene/ClassTable.h"

namespace engine {

/// The ears, usually on the camera. The newest enabled listener hears; without one, every sound is flat.
class AudioListener final : public Component {
public:
    static void Register(ClassTable<AudioListener>& table);
};

} // namespace engine
