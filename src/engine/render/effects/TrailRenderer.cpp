#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A mark nearer than this to the head would give the first piece of the band no clear direction.
constexpr float Nearest = 0.01f;

} // namespace

void TrailRenderer::LateFrameTick() {
    for (Mark& mark : Marks) mark.Age += DeltaTime();
    if (Emitting) Extend();
    WasEmitting = Emitting;
    Shorten();
}

void TrailRenderer::Extend() {
    if (!WasEmitting || (!Marks.empty() && Distance(Marks.back().Position, Position()) > LongestStride)) Clear();
    const std::size_t count = Marks.size();
    if (count >= 2 && Distance(Marks[count - 2].Position, Marks[count - 1].Position) < MinVertexDistance) Marks.pop_back();
    Marks.push_back({Position()});
}

// The tail slides toward the next mark instead of jumping there.
void TrailRenderer::Shorten() {
    const auto living = std::ranges::find_if(Marks, [&](const Mark& mark) { return mark.Age < Time; });
    if (living == Marks.end()) return Clear();
    if (living == Marks.begin()) return;
    const auto tail = std::prev(living);
    *tail = {Lerp(tail->Position, living->Position, InverseLerp(tail->Age, living->Age, Time)), Time};
    Marks.erase(Marks.begin(), tail);
}

Bounds TrailRenderer::WorldBounds() const {
    if (Marks.size() < 2) return {};
    Bounds box;
    for (const Mark& mark : Marks) box.Include(mark.Position);
    return Widened(box);
}

void TrailRenderer::Draw(DrawList& list) const {
    Spine.clear();

    // An object that is drawn between two steps has not yet reached its newest marks.
    const Vector3 head = list.DrawnMatrix(Object()).Column(3);
    const float lag = WasEmitting ? Distance(head, Position()) : -1;
    if (WasEmitting) Spine.push_back(head);
    auto mark = std::find_if(Marks.rbegin(), Marks.rend(),
                             [&](const Mark& newest) { return Distance(newest.Position, Position()) > lag + Nearest; });
    for (; mark != Marks.rend(); ++mark) Spine.push_back(mark->Position);
    DrawSpine(list);
}

void TrailRenderer::Register(ClassTable<TrailRenderer>& table) {
    table.Base<RibbonRenderer>();
    table.Field("Emitting", &TrailRenderer::Emitting);
    table.Field("Time", &TrailRenderer::Time);
    table.Field("MinVertexDistance", &TrailRenderer::MinVertexDistance);
}
ENGINE_REGISTER(TrailRenderer);

} // namespace engine
