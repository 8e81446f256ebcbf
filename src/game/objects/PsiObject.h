#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class Renderer;
}

namespace game {

/// A stage object that psychokinesis can grab.
class PsiObject : public ObjectBase {
public:
    /// Draws the grab highlight on a renderer while `held`, and fades it otherwise. Call it once a frame.
    static void OnPsiFX(engine::Renderer& renderer, bool held);

    static void Register(ClassTable<PsiObject>& table) { table.Base<ObjectBase>(); }

protected:
    /// The velocity that draws a held body to its place behind the hold point, which faces the holder.
    Vector3 HoldVelocity(const SceneObject& holdPoint) const;
};

} // namespace game
