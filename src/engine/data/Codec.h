#pragma once

#include "engine/core/Enum.h"
#include "engine/core/List.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/FloatCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Track.h"

// `Decode` reads a value from data and `Encode` writes it to a trace. A type joins in by overloading them in
// its own namespace, or by having a `Register` function (see ClassTable.h).

namespace engine {

void Decode(const Data& data, bool& value);
void Decode(const Data& data, int& value);
void Decode(const Data& data, float& value);
void Decode(const Data& data, std::string& value);
void Decode(const Data& data, Name& value);
void Decode(const Data& data, Vector2& value);
void Decode(const Data& data, Vector3& value);
void Decode(const Data& data, Vector4& value);

/// Euler angles.
void Decode(const Data& data, Quaternion& value);

/// "#RRGGBB", "#RRGGBBAA", or three or four numbers.
void Decode(const Data& data, Color& value);

/// One colour, or keys `[time, colour]`.
void Decode(const Data& data, Gradient& value);

/// A constant, a list of keys, or `{"Keys": [...], "Loop": true}`. A key is `[time, value]` (joined to its
/// neighbours by straight lines) or `[time, value, inTangent, outTangent]`, with two weights after that if wanted.
void Decode(const Data& data, FloatCurve& value);

/// `{"points": [[x, y, z], ...]}`, or `{"start": [x, y, z], "rotation": [x, y, z], "pieces": [{"length": 20,
/// "turn": 45, "pitch": 0, "bank": 0, "shift": 0, "rise": 0}, ...]}`.
void Decode(const Data& data, Track& value);

/// A field of type `Asset<Track>` shares one track among all that name it.
template <> struct AssetKind<Track> {
    static std::shared_ptr<void> FromData(const Data& data);
    static std::shared_ptr<void> FromPath(Resources& resources, std::string_view path);
};

/// The index of the name that `data` holds.
int DecodeChoice(const Data& data, std::span<const std::string_view> names);

template <NamedEnum E> void Decode(const Data& data, E& value) {
    value = static_cast<E>(DecodeChoice(data, EnumNames<E>));
}

template <class T> void Decode(const Data& data, Asset<T>& value) { value = Resources::Current().Load<T>(data); }

template <class T> T Decoded(const Data& data) {
    T value{};
    Decode(data, value);
    return value;
}

/// The member of a record, or `fallback` when it is left out.
template <class T> T DecodedOr(const Data& record, Name key, T fallback) {
    if (const Data* member = record.Find(key)) Decode(*member, fallback);
    return fallback;
}

template <class T> void Decode(const Data& data, List<T>& value) {
    value.clear();
    for (const Data& item : data.Items()) value.push_back(Decoded<T>(item));
}

template <class T, std::size_t Count> void Decode(const Data& data, std::array<T, Count>& value) {
    if (data.Items().size() != Count) data.Fail("expected a list of " + std::to_string(Count));
    for (std::size_t index = 0; index < Count; ++index) Decode(data.Items()[index], value[index]);
}

template <class T> void Decode(const Data& data, std::optional<T>& value) {
    if (data.IsNull()) value.reset();
    else value = Decoded<T>(data);
}

void Encode(JsonWriter& out, std::same_as<bool> auto value) { out.Bool(value); }
void Encode(JsonWriter& out, std::same_as<int> auto value) { out.Int(value); }
void Encode(JsonWriter& out, std::same_as<float> auto value) { out.Float(value); }
void Encode(JsonWriter& out, std::string_view value);
void Encode(JsonWriter& out, const std::string& value);
void Encode(JsonWriter& out, Name value);
void Encode(JsonWriter& out, Vector2 value);
void Encode(JsonWriter& out, Vector3 value);
void Encode(JsonWriter& out, Quaternion value);
void Encode(JsonWriter& out, Color value);

template <NamedEnum E> void Encode(JsonWriter& out, E value) { out.Text(EnumName(value)); }

/// Writes null for a type that has no `Encode`.
template <class T> void EncodeOrNull(JsonWriter& out, const T& value) {
    if constexpr (requires { Encode(out, value); }) Encode(out, value);
    else out.Null();
}

template <class T> void EncodeItems(JsonWriter& out, const T& items) {
    out.BeginList();
    for (const typename T::value_type& item : items) EncodeOrNull(out, item);
    out.EndList();
}
template <class T> void Encode(JsonWriter& out, const List<T>& value) { EncodeItems(out, value); }
template <class T, std::size_t Count> void Encode(JsonWriter& out, const std::array<T, Count>& value) {
    EncodeItems(out, value);
}

template <class T> void Encode(JsonWriter& out, const std::optional<T>& value) {
    if (value) EncodeOrNull(out, *value);
    else out.Null();
}

} // namespace engine
