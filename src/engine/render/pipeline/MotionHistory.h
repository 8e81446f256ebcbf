#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace engine {

/// Remembers how objects moved in the last physics step, so that they can be drawn part of the way along.
/// It starts with the first picture, and so costs nothing in a run that draws none.
class MotionHistory : public System {
public:
    /// A world matrix of the object, set back to where the object is drawn in this frame.
    Matrix4 AsDrawn(const SceneObject& object, const Matrix4& actual) const;

    void BeginStep() override;
    void EndStep() override;

private:
    struct Move {
        std::uint64_t Key = 0; ///< the object's creation index
        Ref<SceneObject> Object;
        Ref<SceneObject> Follows;
        Pose Before, After;
    };

    /// The move of the object or of its nearest ancestor that has one.
    const Move* Find(const SceneObject& object) const;

    std::vector<Move> Moves; ///< sorted by key
};

} // namespace engine
