/*
 * Reads and checks single values of recipes, where a bad one fails at its own place in the data,
 * and turns a set of keys into text for fingerprints.
 */
#include "bake/Job.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace bake {

void AllowOnly(const Overlay& keys, std::initializer_list<std::span<const std::string_view>> allowed) {
    for (const Overlay::Entry& entry : keys.Entries()) {
        // A key passes when at least one of the lists holds it.
        const auto hasKey = [&](auto names) { return std::ranges::count(names, entry.first.Text()) != 0; };
        if (std::ranges::none_of(allowed, hasKey)) entry.second->Fail("unknown key");
    }
}

int ReadChoice(const Data& data, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, data.Text());
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string complaint = "expected one of:";
    for (const std::string_view name : names) complaint.append(" ").append(name);
    // Fail does not return, so no index is needed for an unknown name.
    data.Fail(complaint);
}

float ReadNumber(const Data& data, float lowest, float highest) {
    if (data.Float() < lowest || data.Float() > highest) data.Fail(Format("expected {} to {}", lowest, highest));
    return data.Float();
}

float ReadNumber(const Overlay& keys, Name key, float fallback, float lowest, float highest) {
    const Data* data = keys.Find(key);
    // The fallback is not checked against the range.
    return data ? ReadNumber(*data, lowest, highest) : fallback;
}

std::string Describe(const Overlay& keys) {
    std::string text;
    // Keys and values both go in, so a change to either alters the text that the job is
    // fingerprinted by.
    for (const auto& [key, value] : keys.Entries()) text += key.Text() + ':' + value->ToJson() + ',';
    return text;
}

} // namespace bake
