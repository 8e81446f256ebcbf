#pragma once

#include "game/Engine.h"

// The effects that the options switch in a scene. They hold their settings only: nothing draws them yet.

namespace game {

/// A planar reflection on one object.
class SurfaceReflection : public Component {
public:
    int m_TextureSize = 1; ///< a level of the option `Reflections`

    static void Register(ClassTable<SurfaceReflection>& table);
};

/// A planar reflection shared by the surfaces of an area.
class SurfaceReflectionArea : public Component {
public:
    int m_TextureSize = 1; ///< a level of the option `Reflections`

    static void Register(ClassTable<SurfaceReflectionArea>& table);
};

/// The camera's speed blur.
class RadialBlur : public Component {
public:
    static void Register(ClassTable<RadialBlur>&) {}
};

/// Draws the shapes of the objects that have a glowing outline.
class GlowPrePass : public Component {
public:
    static void Register(ClassTable<GlowPrePass>&) {}
};

/// Lays the glowing outlines over the camera's picture.
class GlowComposite : public Component {
public:
    static void Register(ClassTable<GlowComposite>&) {}
};

} // namespace game
