#pragma once

#include "engine/scene/ClassTable.h"

namespace engine {

/// Registers a field that says how much work to do or memory to take. Data may set it from 0 to `most`.
template <class T> void CountField(ClassTable<T>& table, Name name, int T::*member, int most) {
    table.Property(name, member, [member, most](T& instance, int count) {
        if (count < 0 || count > most) throw DataError(Format("this count lies between 0 and {}", most));
        instance.*member = count;
    });
}

} // namespace engine
