/*
 * Gives checked access to a parsed value and names its place when a check does not hold. Typed
 * getters go through Expect and numbers are then tested for range, look-ups build on Items and
 * Members, and complaints end in Fail, which throws. Fail calls Place, which climbs the Parent
 * links up to the root, so a value need not store its path.
 */
#include "engine/data/Data.h"

#include "engine/core/Format.h"
#include "engine/data/JsonWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

void Write(JsonWriter& out, const Data& data) {
    if (data.IsBool()) return out.Bool(data.Bool());
    // Goes through Float, so a number beyond the range of float throws here.
    if (data.IsNumber()) return out.Float(data.Float());
    if (data.IsText()) return out.Text(data.Text());
    if (data.IsList()) {
        out.BeginList();
        for (const Data& item : data.Items()) Write(out, item);
        return out.EndList();
    }
    if (data.IsRecord()) {
        out.BeginRecord();
        for (const auto& [key, value] : data.Members()) {
            out.Key(key.Text());
            Write(out, value);
        }
        return out.EndRecord();
    }
    out.Null();
}

} // namespace

void Data::Expect(Kind kind) const {
    // Indexed by Kind, so both must keep the same order.
    constexpr const char* names[] = {"null", "true or false", "a number", "a text", "a list", "a record"};
    if (Type != kind) Fail(Format("expected {}, not {}", names[static_cast<int>(kind)], names[static_cast<int>(Type)]));
}

bool Data::Bool() const {
    Expect(Kind::Bool);
    return Number != 0;
}

int Data::Int() const {
    Expect(Kind::Number);
    // Refuses 2.5, and also a magnitude above the largest int, since casting a double that does
    // not fit is undefined.
    if (Number != std::floor(Number) || std::abs(Number) > std::numeric_limits<int>::max()) {
        Fail("expected a whole number");
    }
    return static_cast<int>(Number);
}

float Data::Float() const {
    Expect(Kind::Number);
    if (std::abs(Number) > std::numeric_limits<float>::max()) Fail("this number is too large");
    return static_cast<float>(Number);
}

Name Data::AsName() const {
    Expect(Kind::Text);
    return Word;
}

std::span<const std::reference_wrapper<const Data>> Data::Items() const {
    Expect(Kind::List);
    return ListItems;
}

const Data& Data::operator[](int index) const {
    // The complaint counts items, not indices: asking for index 2 of two items says "at least 3".
    if (index < 0 || index >= Count()) Fail(Format("expected at least {} items", index + 1));
    return ListItems[index];
}

std::span<const Data::Member> Data::Members() const {
    Expect(Kind::Record);
    return RecordMembers;
}

const Data* Data::Find(Name key) const {
    for (const Member& member : Members()) {
        // Names compare by pointer, and the first match wins.
        if (member.Key == key) return &member.Value;
    }
    return nullptr;
}

const Data& Data::Require(Name key) const {
    const Data* value = Find(key);
    if (!value) Fail(Format("\"{}\" is missing", key));
    return *value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Member& member : Members()) {
        // Compares texts, so the allowed keys need not be made into names.
        if (std::ranges::find(keys, member.Key.Text()) == keys.end()) Fail(Format("unknown key \"{}\"", member.Key));
    }
}

std::string Data::Path() const {
    if (!Parent) return {};
    const std::string above = Parent->Path();
    for (std::size_t index = 0; index < Parent->ListItems.size(); ++index) {
        // Found by address, not by value, since equal items may stand side by side. With "objects"
        // above, index 3 gives "objects[3]".
        if (&Parent->ListItems[index].get() == this) return Format("{}[{}]", above, index);
    }
    Name key = "define"; // the one member that its record does not list
    for (const Member& member : Parent->RecordMembers) {
        if (&member.Value != this) continue;
        key = member.Key;
        break;
    }
    return above.empty() ? key.Text() : Format("{}.{}", above, key);
}

std::string Data::Place() const { return Parent ? Format("{}: {}", Source->FileName(), Path()) : Source->FileName(); }

void Data::Fail(std::string_view complaint) const { throw DataError(Format("{}: {}", Place(), complaint)); }

std::string Data::ToJson() const {
    JsonWriter out;
    Write(out, *this);
    return out.Result();
}

} // namespace engine
