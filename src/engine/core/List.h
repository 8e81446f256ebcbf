#pragma once

#include "engine/core/Error.h"

#include <algorithm>
#include <vector>

namespace engine {

/// A vector for designer data and play: it counts in `int`, and an index out of range throws.
template <class T> class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }

    /// Removes every item equal to this one.
    void Remove(T item) { std::erase(static_cast<Base&>(*this), item); }

    /// The item, or an empty value when the index is out of range.
    T OrNone(int index) const { return HasIndex(index) ? (*this)[index] : T{}; }

    decltype(auto) operator[](int index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

private:
    std::size_t Checked(int index) const {
        if (!HasIndex(index)) ThrowOutOfRange(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

} // namespace engine
