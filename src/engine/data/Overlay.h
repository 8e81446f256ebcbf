#pragma once

#include "engine/data/Data.h"

namespace engine {

/// Records laid over one another: of equal keys, the last one added holds.
class Overlay {
public:
    using Entry = std::pair<Name, const Data*>;

    Overlay() = default;
    explicit Overlay(const Data& record) { Add(record); }

    void Add(const Data& record);
    void Set(Name key, const Data& value);
    void Remove(Name key);

    /// Null when no record has the key.
    const Data* Find(Name key) const;

    float Number(Name key, float fallback) const { return Find(key) ? Find(key)->Float() : fallback; }
    bool Flag(Name key, bool fallback = false) const { return Find(key) ? Find(key)->Bool() : fallback; }

    /// In the order in which the keys first came.
    const std::vector<Entry>& Entries() const { return Members; }

private:
    std::vector<Entry> Members;
};

/// The items of a list, or the one value that stands in its place; none for null.
std::vector<std::reference_wrapper<const Data>> OneOrMany(const Data* data);

} // namespace engine
