#pragma once

#include "engine/data/Resources.h"

namespace engine {

/// The description of one object with its children, from which copies are made.
struct Template {
    static constexpr std::string_view Extension = ".json";
    static std::shared_ptr<Template> FromData(const Data& data);

    const Data& Description;
};

} // namespace engine
