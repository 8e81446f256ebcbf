/*
 * Writes animated numbers into fields of the basic types, and writes references to entities as
 * names in JSON. Each `Animate` reports whether the count of numbers suited the type, and leaves
 * the value untouched if not.
 */
#include "engine/scene/ClassTable.h"

namespace engine::detail {
namespace {

/// Fills as many parts as there are numbers: three numbers leave a colour's alpha alone.
bool Fill(std::span<const float> numbers, std::initializer_list<float*> parts) {
    if (numbers.empty() || numbers.size() > parts.size()) return false;
    for (std::size_t index = 0; index < numbers.size(); ++index) *parts.begin()[index] = numbers[index];
    return true;
}

} // namespace

bool Animate(float& value, std::span<const float> numbers) { return Fill(numbers, {&value}); }
bool Animate(Vector2& value, std::span<const float> numbers) { return Fill(numbers, {&value.x, &value.y}); }
bool Animate(Vector3& value, std::span<const float> numbers) { return Fill(numbers, {&value.x, &value.y, &value.z}); }

bool Animate(Color& value, std::span<const float> numbers) {
    return Fill(numbers, {&value.r, &value.g, &value.b, &value.a});
}

bool Animate(int& value, std::span<const float> numbers) {
    // Rounds instead of cutting, so 2.9 gives 3.
    if (numbers.size() == 1) value = RoundToInt(numbers[0]);
    return numbers.size() == 1;
}

bool Animate(bool& value, std::span<const float> numbers) {
    // An animation running from 0 to 1 switches the value on halfway.
    if (numbers.size() == 1) value = numbers[0] >= 0.5f;
    return numbers.size() == 1;
}

void EncodeReference(JsonWriter& out, const Entity* target) {
    // A component is written as the name of the object it sits on. A null target fails both casts
    // and is written as null.
    if (const auto* component = dynamic_cast<const Component*>(target)) target = &component->Object();
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) out.Text(object->GetName().Text());
    else out.Null();
}

} // namespace engine::detail
