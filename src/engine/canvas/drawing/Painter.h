#pragma once

#include "engine/canvas/drawing/Atlas.h"
#include "engine/math/Matrix4.h"

namespace engine {

class Canvas;
class SceneObject;

/// Turns canvases into flat quads, in the order of drawing. Its lists are reused from frame to frame.
class Painter {
public:
    // What a quad takes from its texture. Any value between 0 and 1 reads the texture's alpha as a distance field,
    // and covers where that is higher.
    static constexpr float AsPicture = 0;
    static constexpr float AsSolid = -1;

    struct Vertex {
        Vector2 Position;
        Vector2 Uv;
        Color Tint; ///< premultiplied by alpha, once painted
        float Reading = AsSolid;
    };
    using Quad = std::array<Vertex, 4>;

    /// A run of quads that one draw call can take.
    struct Batch {
        Texture* Page = nullptr; ///< null when all are solid
        int FirstQuad = 0, QuadCount = 0;
    };

    /// The colours of a shape. Lengths are in the space being painted in.
    struct Brush {
        Color From, To;
        Vector2 Origin;
        Vector2 Gradient; ///< the share of the way to `To` that each unit from the origin adds

        static Brush Plain(Color color) { return {color, color}; }
        Color At(Vector2 place) const { return Lerp(From, To, Dot(place - Origin, Gradient)); }
    };

    /// Undoes the changes of space, clipping and blending that were made while it lived.
    class Scope;

    void Clear();

    /// Adds a canvas with all on it. `toOutput` leads from the world to the plane in which the quads are wanted,
    /// where one unit covers `pixelsPerUnit`.
    void Paint(const Canvas& canvas, const Matrix4& toOutput, float pixelsPerUnit);

    std::span<const Quad> Quads() const { return Painted; }
    std::span<const Batch> Batches() const { return Runs; }

    // For `CanvasRect::Paint`, which starts in its object's own space.

    /// From now on, what is painted is scaled by `scale` about the origin and then moved to `origin`.
    void Enter(Vector2 origin, float scale);

    /// From now on, what is painted leans to the right, by `slant` for each unit above `height`.
    void Lean(float slant, float height);
    void SetAdditive(bool additive) { Now.IsAdditive = additive; }

    void ClipTo(const Area& area);

    /// Keeps what lies to the left of the line through `point`, looking along `direction`.
    void ClipLeftOf(Vector2 point, Vector2 direction);

    /// The pixels that one unit covers along each axis.
    Vector2 PixelsPerUnit() const;

    void Add(const Quad& quad, Texture* page = nullptr);
    void Add(const Area& area, const Patch& patch, const Brush& brush, float reading = AsPicture);

private:
    struct State {
        Vector2 Origin, AxisX{1, 0}, AxisY{0, 1};
        float Alpha = 1;
        bool IsAdditive = false;
        std::size_t ClipCount = 0;
    };
    struct HalfPlane {
        Vector2 Point, Inward;
    };

    void PaintObject(const SceneObject& object);
    void PaintComponents(const SceneObject& object);
    Vector2 Turned(Vector2 direction) const { return Now.AxisX * direction.x + Now.AxisY * direction.y; }
    void CutPolygon(const HalfPlane& plane);
    void Emit(const Quad& quad, Texture* page);

    Matrix4 ToOutput;
    float OutputPixels = 1;
    State Now;
    std::vector<HalfPlane> Clips;
    std::vector<Vertex> Polygon, Remainder;
    std::vector<Quad> Painted;
    std::vector<Batch> Runs;
};

class Painter::Scope {
public:
    explicit Scope(Painter& painter) : Owner(painter), Saved(painter.Now) {}
    ~Scope() {
        Owner.Now = Saved;
        Owner.Clips.resize(Saved.ClipCount);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Painter& Owner;
    State Saved;
};

} // namespace engine
