/*
 * Turns the bytes of one stream into a graph of objects that name each other by id. `Graph::Read`
 * checks the size, then a `Parser` pulls basic types out of its `ByteReader` and files each object
 * under its id until the end record. Nested objects are read by recursion through `ReadObject` and
 * `ReadValue`, bounded by a depth limit and one allowance of values for the whole stream.
 * References between objects are checked last, and a breach throws `Malformed`, so no partial
 * graph comes out.
 */
#include "game/core/story/Nrbf.h"

namespace game::nrbf {
namespace {

// Far above what a save file needs, and low enough that no stream costs much time or memory.
constexpr std::size_t MaxTextBytes = 1024;
constexpr std::size_t MaxValues = 16384; ///< in a whole stream; a run of nulls would otherwise cost nothing to write
constexpr int MaxDepth = 16;             ///< of objects written inside one another

// The numbers are those in the stream. With a byte beneath it, the enum can hold an unlisted
// number too, which the `default` in `ReadObject` refuses.
enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    StringArray = 17,
};

// The order is the stored number, from `Primitive` as 0 to `Primitives` as 7, so entries must not
// be moved.
enum class MemberType : std::uint8_t { Primitive, String, Object, SystemClass, Class, Objects, Strings, Primitives };

constexpr std::uint8_t PrimitiveInt32 = 8;

void Require(bool condition, const char* complaint) {
    if (!condition) throw Malformed(complaint);
}

/// The format's basic types, read front to back.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : Rest(bytes) {}

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

    /// Little-endian.
    std::int32_t Int32() {
        std::uint32_t bits = 0;
        // Each byte is widened to 32 unsigned bits before its shift, so the last one cannot
        // overflow a signed int. The bytes 2C 01 00 00 give 44 + 256 = 300.
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(bits);
    }

    /// Its length comes first: up to five bytes of seven bits each, the top bit saying that another follows.
    std::string_view Text() {
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts of 0, 7, 14, 21 and 28 pass, so a sixth byte is refused before it is read.
            // The bytes AC 02 give 44 + (2 << 7) = 300. Five bytes carry 35 bits, hence the 64-bit
            // length.
            Require(shift < 35, "a length has too many bytes");
            const std::uint8_t byte = Byte();
            length |= std::uint64_t{byte & 0x7Fu} << shift;
            if (byte < 0x80) break;
        }
        Require(length <= MaxTextBytes, "a text is too long");
        return Take(length);
    }

private:
    // The result is a view into the caller's bytes, so a text that has to outlive them must be
    // copied, as the parser does by storing it in a string.
    std::string_view Take(std::size_t count) {
        Require(count <= Rest.size(), "the stream ends early");
        const std::string_view taken = Rest.substr(0, count);
        Rest.remove_prefix(count);
        return taken;
    }

    std::string_view Rest;
};

} // namespace

/// Turns the records of one stream into a graph.
class Parser {
public:
    explicit Parser(std::string_view bytes) : In(bytes) {}

    Graph Parse() {
        ReadHeader();
        // The returned reference can be dropped, as the object is already in `Result`. A null or a
        // bare reference at this level is refused, since only `ReadValue` accepts those.
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) ReadObject(type, 0);
        CheckReferences();
        // `Result` is a member, so a plain return would copy the whole graph. The parser is spent
        // after this.
        return std::move(Result);
    }

private:
    void ReadHeader() {
        Require(RecordType{In.Byte()} == RecordType::Header, "there is no header");
        // The root is not among any object's values, so `CheckReferences` does not look at it. An
        // id that leads nowhere is refused by `Follow`, when the root is first used.
        Result.RootValue = {Value::Kind::Reference, In.Int32()};
        In.Int32(); // an id that only remote calls use
        Require(In.Int32() == 1 && In.Int32() == 0, "the version is not 1.0");
    }

    /// Passes over library names, which may stand before any record.
    RecordType NextRecord() {
        for (;;) {
            const RecordType type{In.Byte()};
            if (type != RecordType::Library) return type;
            In.Int32();
            In.Text();
        }
    }

    Value ReadObject(RecordType type, int depth) {
        Require(depth < MaxDepth, "objects lie too deep");
        Spend(1);
        const std::int32_t id = In.Int32();
        // The id is taken before the contents are read, so an object nested inside this one cannot
        // claim it again. The map may grow meanwhile, but an `unordered_map` never moves its
        // elements, which keeps `object` valid.
        const auto [entry, isNew] = Result.Objects.try_emplace(id);
        Require(isNew, "an id is used twice");
        Object& object = entry->second;

        switch (type) {
        case RecordType::ClassWithId: ReadClass(object, KnownLayout(In.Int32()), depth); break;
        case RecordType::SystemClassWithMembersAndTypes: ReadClass(object, ReadLayout(false), depth); break;
        case RecordType::ClassWithMembersAndTypes: ReadClass(object, ReadLayout(true), depth); break;
        case RecordType::String: ReadString(object); break;
        case RecordType::PrimitiveArray: ReadIntArray(object); break;
        case RecordType::StringArray: ReadStringArray(object, depth); break;
        default: throw Malformed("a record is of a kind that no save file holds");
        }
        return {Value::Kind::Reference, id};
    }

    // An instance may name an earlier object of its class instead of repeating the layout, which
    // the two then share.
    std::shared_ptr<const ClassLayout> KnownLayout(std::int32_t id) const {
        return Result.Follow({Value::Kind::Reference, id}, Object::Kind::Class).Layout;
    }

    /// The names of all members come first, then their types, then the details of those types.
    std::shared_ptr<const ClassLayout> ReadLayout(bool namesLibrary) {
        auto layout = std::make_shared<ClassLayout>();
        layout->Name = In.Text();
        layout->Members.resize(Spend(In.Int32()));
        for (auto& member : layout->Members) member.Name = In.Text();

        std::vector<MemberType> types;
        for (auto& member : layout->Members) {
            // The types are kept aside because their details follow only after the last type, in
            // the same order.
            types.push_back(MemberType{In.Byte()});
            member.IsBareInt = types.back() == MemberType::Primitive;
        }
        for (const MemberType type : types) SkipTypeDetails(type);
        if (namesLibrary) In.Int32();
        return layout;
    }

    void SkipTypeDetails(MemberType type) {
        // The comparison relies on `Primitives` being the last entry. `String`, `Object`,
        // `Objects` and `Strings` have no details to skip.
        Require(type <= MemberType::Primitives, "a member's type is unknown");
        if (type == MemberType::Primitive || type == MemberType::Primitives) ExpectInt32Type();
        if (type == MemberType::SystemClass || type == MemberType::Class) In.Text();
        if (type == MemberType::Class) In.Int32();
    }

    void ExpectInt32Type() { Require(In.Byte() == PrimitiveInt32, "a primitive is not an Int32"); }
    Value ReadInt() { return {Value::Kind::Int, In.Int32()}; }

    void ReadClass(Object& object, std::shared_ptr<const ClassLayout> layout, int depth) {
        object.Layout = std::move(layout);
        // A layout pays for its members once, and each instance pays again for its values. Three
        // instances sharing a layout of four members spend 3 + 4 + 12 = 19.
        Spend(std::ssize(object.Layout->Members));
        // One value is stored per member, in the same order, and `FindMember` relies on that. A
        // bare integer has no record byte before it, so asking `NextRecord` for one would put the
        // reader out of step.
        for (const auto& member : object.Layout->Members) {
            object.Values.push_back(member.IsBareInt ? ReadInt() : ReadValue(NextRecord(), depth));
        }
    }

    void ReadString(Object& object) {
        object.Type = Object::Kind::String;
        object.Text = In.Text();
    }

    void ReadIntArray(Object& object) {
        object.Type = Object::Kind::Array;
        object.Values.resize(Spend(In.Int32()));
        ExpectInt32Type();
        for (Value& item : object.Values) item = ReadInt();
    }

    void ReadStringArray(Object& object, int depth) {
        object.Type = Object::Kind::Array;
        object.Values.resize(Spend(In.Int32()));
        // Slots passed over by a run keep their default value, which is null. In an array of five,
        // a string, a run of three and a string take `filled` from 0 to 1, 4 and 5.
        for (std::ptrdiff_t filled = 0; filled < std::ssize(object.Values);) {
            const RecordType type = NextRecord();
            if (type == RecordType::ShortNullRun || type == RecordType::NullRun) {
                const std::int32_t count = type == RecordType::NullRun ? In.Int32() : In.Byte();
                // The count is signed in a long run, and a negative one would move `filled`
                // backwards.
                Require(count > 0 && count <= std::ssize(object.Values) - filled, "a run of nulls does not fit");
                filled += count;
            } else {
                object.Values[filled++] = ReadValue(type, depth);
            }
        }
    }

    // An object written in place comes back as a reference to its id, so users of the graph cannot
    // tell it from one written elsewhere.
    Value ReadValue(RecordType type, int depth) {
        switch (type) {
        case RecordType::Null: return {};
        case RecordType::Reference: return {Value::Kind::Reference, In.Int32()};
        case RecordType::TypedPrimitive: ExpectInt32Type(); return ReadInt();
        default: return ReadObject(type, depth + 1);
        }
    }

    /// References may point ahead, so they can only be checked at the end.
    void CheckReferences() const {
        for (const auto& [id, object] : Result.Objects) {
            for (const Value value : object.Values) {
                Require(value.Type != Value::Kind::Reference || Result.Objects.contains(value.Number),
                        "a reference leads nowhere");
            }
        }
    }

    /// Takes a count out of the stream's allowance, before anything is allocated for it.
    std::size_t Spend(std::ptrdiff_t count) {
        // Testing against what is left before subtracting keeps the unsigned allowance from
        // wrapping round. With 10 left, 10 passes and 11 throws.
        Require(count >= 0 && static_cast<std::size_t>(count) <= ValuesLeft, "there are too many values");
        ValuesLeft -= static_cast<std::size_t>(count);
        return static_cast<std::size_t>(count);
    }

    ByteReader In;
    Graph Result;
    std::size_t ValuesLeft = MaxValues;
};

Graph Graph::Read(std::string_view bytes) {
    Require(bytes.size() <= MaxStreamBytes, "the stream is too long");
    return Parser(bytes).Parse();
}

// The check matters for null too, whose number is 0 and would otherwise pass for a real zero.
std::int32_t Graph::Int(Value value) {
    Require(value.Type == Value::Kind::Int, "expected an Int32");
    return value.Number;
}

Value Graph::Member(Value instance, std::string_view name) const {
    const Value* member = FindMember(instance, name);
    Require(member != nullptr, "a member is missing");
    return *member;
}

const Object& Graph::Follow(Value reference, Object::Kind kind) const {
    const auto entry = Objects.find(reference.Number);
    // The type is tested as well as the id, because a plain integer may happen to equal an
    // object's id.
    Require(reference.Type == Value::Kind::Reference && entry != Objects.end(), "expected an object");
    const Object& object = entry->second;
    // While a class is being read it is in the map without a layout, so an instance that names
    // itself as its own pattern is stopped here.
    Require(object.Type == kind && (kind != Object::Kind::Class || object.Layout), "an object is of the wrong kind");
    return object;
}

// The pointer leads into the graph and lasts no longer than it. If two members share a name, the
// first one counts.
const Value* Graph::FindMember(Value instance, std::string_view name) const {
    const Object& object = Follow(instance, Object::Kind::Class);
    for (std::size_t index = 0; index < object.Values.size(); ++index) {
        if (object.Layout->Members[index].Name == name) return &object.Values[index];
    }
    return nullptr;
}

} // namespace game::nrbf
