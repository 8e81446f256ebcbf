/*
 * Keeps one entry for each key in a plain list that is searched from the front. Entries point to
 * the caller's data, which must outlive the overlay.
 */
#include "engine/data/Overlay.h"

#include <algorithm>

namespace engine {

void Overlay::Add(const Data& record) {
    for (const auto& [key, value] : record.Members()) Set(key, value);
}

void Overlay::Set(Name key, const Data& value) {
    const auto found = std::ranges::find(Members, key, &Entry::first);
    // Replacing in place keeps the key's position: a=1, b=2, then a=3 lists a=3, b=2.
    if (found == Members.end()) Members.emplace_back(key, &value);
    else found->second = &value;
}

void Overlay::Remove(Name key) {
    std::erase_if(Members, [&](const Entry& entry) { return entry.first == key; });
}

const Data* Overlay::Find(Name key) const {
    const auto found = std::ranges::find(Members, key, &Entry::first);
    return found == Members.end() ? nullptr : found->second;
}

std::vector<std::reference_wrapper<const Data>> OneOrMany(const Data* data) {
    if (!data || data->IsNull()) return {};
    if (!data->IsList()) return {*data};
    return {data->Items().begin(), data->Items().end()};
}

} // namespace engine
