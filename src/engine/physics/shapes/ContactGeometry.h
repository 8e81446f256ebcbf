#pragma once

#include "engine/physics/shapes/Shape.h"

namespace engine::physics {

/// Shapes that are nearer than this touch.
inline constexpr float ContactMargin = 0.02f;

/// Adds the places where a convex shape touches another shape.
void FindContacts(const Shape& shape, const Shape& other, std::vector<Gap>& contacts);

/// Whether a contact is only the rim of a triangle or box that lies flush with the surface of a deeper contact.
/// Heeding such seams would trip whatever slides over them.
bool IsSeam(const Gap& contact, const Gap& deeper, const Shape& shape);

} // namespace engine::physics
