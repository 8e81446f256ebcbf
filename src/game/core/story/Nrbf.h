#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

/// Reads the part of the MS-NRBF format that a save file uses: classes, strings, Int32 and plain arrays of those.
/// The input is untrusted. The result is inert data: nothing in a stream picks code to run or a type to build.
namespace game::nrbf {

inline constexpr std::size_t MaxStreamBytes = 1 << 20;

/// The stream is broken, exceeds a limit, or is not what its reader expects.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A member of a class or an item of an array.
struct Value {
    enum class Kind { Null, Int, Reference };

    Kind Type = Kind::Null;
    std::int32_t Number = 0; ///< the integer, or the id of the object referred to

    bool IsNull() const { return Type == Kind::Null; }
};

/// What the instances of one class share.
struct ClassLayout {
    struct Member {
        std::string Name;
        bool IsBareInt = false; ///< stored as four bytes rather than as a record
    };

    std::string Name;
    std::vector<Member> Members;
};

struct Object {
    enum class Kind { Class, String, Array };

    Kind Type = Kind::Class;
    std::shared_ptr<const ClassLayout> Layout;
    std::string Text;
    std::vector<Value> Values; ///< members or items
};

/// The objects of one stream. Asking a value for something that it is not throws `Malformed`.
class Graph {
public:
    /// Throws `Malformed`.
    static Graph Read(std::string_view bytes);

    Value Root() const { return RootValue; }

    static std::int32_t Int(Value value);
    const std::string& Text(Value string) const { return Follow(string, Object::Kind::String).Text; }
    std::span<const Value> Items(Value array) const { return Follow(array, Object::Kind::Array).Values; }
    const std::string& ClassName(Value instance) const { return Follow(instance, Object::Kind::Class).Layout->Name; }
    Value Member(Value instance, std::string_view name) const;
    bool HasMember(Value instance, std::string_view name) const { return FindMember(instance, name) != nullptr; }

private:
    friend class Parser;

    const Object& Follow(Value reference, Object::Kind kind) const;
    const Value* FindMember(Value instance, std::string_view name) const;

    std::unordered_map<std::int32_t, Object> Objects;
    Value RootValue;
};

} // namespace game::nrbf
