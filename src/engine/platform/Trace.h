#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Reports chosen values of the running game as JSON.
class Trace {
public:
    /// An item is "Class.Member": a registered field of the class or of a subclass, or `position`, `rotation` or
    /// `velocity`, read from the first active component of that class. "Name:Class.Member" reads it from the first
    /// active object of that name that has one. Throws a `DataError` for one that could never have a value.
    explicit Trace(const std::vector<std::string>& items);

    bool IsEmpty() const { return Items.empty(); }

    /// One line, without its end, for the frame that has just run.
    std::string Line() const;

private:
    struct Item {
        std::string Label;
        std::string Object; ///< empty for any
        const ClassInfo* Class = nullptr;
        Name Member;
    };

    static Item Parse(std::string_view label);

    std::vector<Item> Items;
};

} // namespace engine
