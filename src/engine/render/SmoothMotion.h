#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Has an object that moves in physics steps, and all below it, drawn between its last two poses, so that it glides
/// at any frame rate. Rigid bodies need none. Play never sees the difference, and a leap is not smoothed.
class SmoothMotion : public Component {
public:
    /// For an object that keeps up with a stepping one in its frame ticks: it is drawn as far back as that one is.
    Ref<SceneObject> Follows;

    static void Register(ClassTable<SmoothMotion>& table);
};

} // namespace engine
