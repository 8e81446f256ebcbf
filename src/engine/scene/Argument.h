/*
 * Carries one value of nearly any type from the sender of a message to the method that receives
 * it. The constructor sorts the value into a number, text, entity or record at compile time, and
 * `As` picks the matching reader from the parameter's type and checks the kind at run time. Text
 * and records are held by reference to the sender's own storage.
 */
#pragma once

#include "engine/core/Name.h"
#include "engine/core/Ref.h"

#include <typeinfo>

namespace engine {

/// The one argument of a message. It borrows what it is made from, so it lives only as long as the send.
class Argument {
public:
    Argument() = default;

    // Implicit, so that a sender can pass a plain value. The order of the branches matters: the
    // record branch accepts whatever the others have not claimed.
    template <class T> Argument(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) Set(Kind::Number, Number, ToNumber(value));
        else if constexpr (std::is_same_v<T, Name>) Set(Kind::Text, Text, std::string_view(value.Text()));
        else if constexpr (std::is_convertible_v<const T&, std::string_view>) Set(Kind::Text, Text, value);
        else if constexpr (IsRef<T>) Set(Kind::Entity, Target, value.Get());
        else if constexpr (std::is_convertible_v<T, Entity*>) Set(Kind::Entity, Target, value);
        else if constexpr (std::is_base_of_v<Entity, T>) Set(Kind::Entity, Target, const_cast<T*>(&value));
        else {
            // Only the address is kept, with the type beside it, since the pointer alone no longer
            // tells what it points to.
            Set(Kind::Record, Record, &value);
            RecordType = &typeid(T);
        }
    }

    /// The argument as a method's parameter of type `Parameter`. Throws when it is something else.
    template <class Parameter> decltype(auto) As() const {
        using T = std::remove_cvref_t<Parameter>;
        // Tested before the integers, which would cut a fraction first: 0.5 is true here but would
        // become 0 there.
        if constexpr (std::is_same_v<T, bool>) return AsNumber() != 0;
        else if constexpr (std::is_floating_point_v<T>) return static_cast<T>(AsNumber());
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return static_cast<T>(AsInt());
        else if constexpr (std::is_same_v<T, Name> || std::is_convertible_v<T, std::string_view>) return T(AsText());
        else if constexpr (IsRef<T>) return T(AsEntity<std::remove_pointer_t<decltype(T().Get())>>());
        else if constexpr (std::is_base_of_v<Entity, T>) return *Ref<T>(AsEntity<T>());
        else return *static_cast<const T*>(AsRecord(typeid(T)));
    }

private:
    enum class Kind { None, Number, Text, Entity, Record };

    template <class T> static double ToNumber(T value) {
        if constexpr (std::is_enum_v<T>) return static_cast<int>(value);
        else return static_cast<double>(value);
    }
    template <class Field, class Value> void Set(Kind kind, Field& field, const Value& value) {
        Type = kind;
        field = value;
    }
    template <class T> T* AsEntity() const {
        // The cast gives null both for a null target and for an entity of another class. Only the
        // second is an error, so a null reference can be passed on as a null.
        T* target = dynamic_cast<T*>(Target);
        Expect(Type == Kind::Entity && (target || !Target));
        return target;
    }
    double AsNumber() const;
    int AsInt() const;
    std::string_view AsText() const;
    const void* AsRecord(const std::type_info& type) const;
    static void Expect(bool fits);

    // Tells which of the fields below holds the value; the others keep their defaults.
    Kind Type = Kind::None;
    double Number = 0;
    std::string_view Text;
    Entity* Target = nullptr;
    const void* Record = nullptr;
    const std::type_info* RecordType = nullptr;
};

} // namespace engine
