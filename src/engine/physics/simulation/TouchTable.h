#pragma once

#include "engine/physics/simulation/Fixture.h"

#include <algorithm>

namespace engine::physics {

/// Two fixtures that meet. `First` is the older.
struct Touch {
    Fixture* First = nullptr;
    Fixture* Second = nullptr;
    std::pair<std::uint64_t, std::uint64_t> Ages;
    long long SeenStep = -1; ///< when it was last found
    bool Announced = false;  ///< its enter hooks have been queued

    bool Involves(const Fixture& fixture) const { return First == &fixture || Second == &fixture; }
};

/// Touches in order of their colliders' age, which is the order of their hooks. Those that are at rest with nobody
/// listening are parked: nothing here sees them until one of their fixtures is resumed.
template <std::derived_from<Touch> Entry> class TouchTable {
public:
    /// Makes room for so many touches ahead of play.
    void Reserve(std::size_t count) {
        Entries.reserve(count);
        Parked.reserve(count);
    }

    auto begin() { return Entries.begin(); }
    auto end() { return Entries.end(); }

    /// Null when the two do not touch. The address holds until the table changes.
    Entry* Find(const Fixture& a, const Fixture& b) {
        const auto ages = AgesOf(a, b);
        const auto place = std::ranges::lower_bound(Entries, ages, {}, &Touch::Ages);
        return place != Entries.end() && place->Ages == ages ? &*place : nullptr;
    }

    Entry& FindOrAdd(Fixture& a, Fixture& b) {
        if (Entry* known = Find(a, b)) return *known;
        Entry entry;
        entry.Ages = AgesOf(a, b);
        const bool inOrder = entry.Ages.first == a.Owner.CreationIndex();
        entry.First = inOrder ? &a : &b;
        entry.Second = inOrder ? &b : &a;
        ++a.TouchCount;
        ++b.TouchCount;
        return Insert(entry);
    }

    /// Removes the touches that pass a test, telling `farewell` of each.
    template <class Test, class Action> void RemoveIf(Test&& ended, Action&& farewell) {
        std::erase_if(Entries, [&](Entry& entry) {
            if (!ended(entry)) return false;
            farewell(entry);
            --entry.First->TouchCount;
            --entry.Second->TouchCount;
            return true;
        });
    }

    /// Calls `action` for each touch in order, and parks those for which it returns false.
    template <class Action> void KeepIf(Action&& action) {
        std::erase_if(Entries, [&](Entry& entry) {
            if (action(entry)) return false;
            ++entry.First->ParkedCount;
            ++entry.Second->ParkedCount;
            Parked.push_back(entry);
            return true;
        });
    }

    /// Due before a fixture's touches are looked for, or may have changed.
    void Resume(const Fixture& fixture) {
        if (fixture.ParkedCount == 0) return;
        std::erase_if(Parked, [&](const Entry& entry) {
            if (!entry.Involves(fixture)) return false;
            --entry.First->ParkedCount;
            --entry.Second->ParkedCount;
            Insert(entry);
            return true;
        });
    }

private:
    Entry& Insert(const Entry& entry) {
        return *Entries.insert(std::ranges::lower_bound(Entries, entry.Ages, {}, &Touch::Ages), entry);
    }

    static std::pair<std::uint64_t, std::uint64_t> AgesOf(const Fixture& a, const Fixture& b) {
        const std::uint64_t first = a.Owner.CreationIndex(), second = b.Owner.CreationIndex();
        return {std::min(first, second), std::max(first, second)};
    }

    std::vector<Entry> Entries;
    std::vector<Entry> Parked;
};

} // namespace engine::physics
