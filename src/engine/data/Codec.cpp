/*
 * Reads engine values out of parsed data and writes them back as JSON. Plain values rely on the
 * kind checks in Data, while vectors, colours, curves and tracks add checks of their own on count,
 * time order or length. A check that does not hold throws through Data::Fail, so the lines after
 * it can take the shape for granted. The larger decoders are built from the smaller ones by way of
 * Decoded and DecodedOr.
 */
#include "engine/data/Codec.h"

#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr float LongestTrack = 50000;

void ExpectNumbers(const Data& data, int count) {
    if (!data.IsList() || data.Count() != count) data.Fail(Format("expected a list of {} numbers", count));
}

void EncodeNumbers(JsonWriter& out, std::initializer_list<float> numbers) { EncodeItems(out, numbers); }

template <class Key> void ExpectTimeOrder(const Data& data, const List<Key>& keys) {
    // Equal neighbours pass: times 0, 1, 1 count as sorted, while 0, 2, 1 do not.
    if (!std::ranges::is_sorted(keys, {}, &Key::Time)) data.Fail("keys must be in order of time");
}

Keyframe DecodeKey(const Data& data) {
    const int count = data.Count();
    if (count != 2 && count != 4 && count != 6) data.Fail("a key has 2, 4 or 6 numbers");
    // Numbers left out take the fallback: [1, 5] gets even weights and zero tangents, which
    // DecodeKeys then replaces on the sides that have a neighbour.
    const auto number = [&](int index, float fallback) { return index < count ? data[index].Float() : fallback; };
    return {number(0, 0),
            number(1, 0),
            number(2, 0),
            number(3, 0),
            Clamp01(number(4, Keyframe::EvenWeight)),
            Clamp01(number(5, Keyframe::EvenWeight))};
}

List<Keyframe> DecodeKeys(const Data& data) {
    List<Keyframe> keys;
    for (const Data& key : data.Items()) keys.push_back(DecodeKey(key));
    ExpectTimeOrder(data, keys);
    for (int index = 1; index < keys.Count(); ++index) {
        Keyframe &from = keys[index - 1], &to = keys[index];
        // Keys (0, 0) and (2, 4) give a slope of 4 / 2 = 2. Two keys at the same time get 0
        // instead of a division by zero.
        const float slope = to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
        // A count of 2 means that no tangents were written, so the straight line fills them in;
        // tangents from the data stay. The first key's InTangent and the last key's OutTangent
        // have no neighbour and remain as DecodeKey left them.
        if (data[index - 1].Count() == 2) from.OutTangent = slope;
        if (data[index].Count() == 2) to.InTangent = slope;
    }
    return keys;
}

void ExpectTrackLength(const Data& track, float length) {
    // Written as a negated <= so that a NaN, for which <= is false, is refused along with a sum
    // that is too large.
    if (!(length <= LongestTrack)) track.Fail(Format("a track is at most {} long", LongestTrack));
}

Track::Piece DecodePiece(const Data& data) {
    data.AllowOnly({"length", "turn", "pitch", "bank", "shift", "rise"});
    const auto number = [&](Name key) { return DecodedOr(data, key, 0.0f); };
    const float length = data.Require("length").Float();
    if (length <= 0) data.Fail("a length must be more than 0");
    return {length, number("turn"), number("pitch"), number("bank"), number("shift"), number("rise")};
}

} // namespace

void Decode(const Data& data, bool& value) { value = data.Bool(); }
void Decode(const Data& data, int& value) { value = data.Int(); }
void Decode(const Data& data, float& value) { value = data.Float(); }
void Decode(const Data& data, std::string& value) { value = data.Text(); }
void Decode(const Data& data, Name& value) { value = data.AsName(); }
void Decode(const Data& data, Quaternion& value) { value = Euler(Decoded<Vector3>(data)); }

void Decode(const Data& data, Vector2& value) {
    ExpectNumbers(data, 2);
    value = {data[0].Float(), data[1].Float()};
}

void Decode(const Data& data, Vector3& value) {
    ExpectNumbers(data, 3);
    value = {data[0].Float(), data[1].Float(), data[2].Float()};
}

void Decode(const Data& data, Vector4& value) {
    ExpectNumbers(data, 4);
    value = {data[0].Float(), data[1].Float(), data[2].Float(), data[3].Float()};
}

void Decode(const Data& data, Color& value) {
    if (data.IsList() && (data.Count() == 3 || data.Count() == 4)) {
        value = {data[0].Float(), data[1].Float(), data[2].Float(), data.Count() == 4 ? data[3].Float() : 1};
        return;
    }
    const auto parsed = data.IsText() ? Color::Parse(data.Text()) : std::nullopt;
    if (!parsed) data.Fail("expected a colour: \"#RRGGBB\", \"#RRGGBBAA\", or three or four numbers");
    value = *parsed;
}

void Decode(const Data& data, Gradient& value) {
    value.Keys.clear();
    // A colour may itself be a list of numbers, so the first item decides: [1, 0, 0] is one
    // colour, set at time 0, while [[0, "#FF0000"]] is a list of keys. An empty list fails in
    // data[0].
    if (!data.IsList() || !data[0].IsList()) return value.Keys.push_back({0, Decoded<Color>(data)});
    for (const Data& key : data.Items()) value.Keys.push_back({key[0].Float(), Decoded<Color>(key[1])});
    ExpectTimeOrder(data, value.Keys);
}

void Decode(const Data& data, FloatCurve& value) {
    if (data.IsNumber()) {
        value = {.Keys = {Keyframe{.Value = data.Float()}}};
    } else if (data.IsRecord()) {
        data.AllowOnly({"Keys", "Loop"});
        value = {DecodeKeys(data.Require("Keys")), DecodedOr(data, "Loop", false)};
    } else {
        value = {DecodeKeys(data)};
    }
}

void Decode(const Data& data, Track& value) {
    if (const Data* list = data.Find("points")) {
        data.AllowOnly({"points"});
        const auto points = Decoded<List<Vector3>>(*list);
        if (points.Count() < 2) list->Fail("a track needs at least two points");
        float length = 0;
        // Sums the straight distances between neighbours, so the limit is checked before the track
        // is built.
        for (int index = 1; index < points.Count(); ++index) length += Distance(points[index - 1], points[index]);
        ExpectTrackLength(data, length);
        value = Track::ThroughPoints(points);
        return;
    }
    data.AllowOnly({"start", "rotation", "pieces"});
    std::vector<Track::Piece> pieces;
    float length = 0;
    for (const Data& piece : data.Require("pieces").Items()) length += pieces.emplace_back(DecodePiece(piece)).Length;
    ExpectTrackLength(data, length);
    if (pieces.empty()) data.Fail("a track needs at least one piece");
    value =
        Track::FromPieces(DecodedOr(data, "start", Vector3::Zero), DecodedOr(data, "rotation", Vector3::Zero), pieces);
}

std::shared_ptr<void> AssetKind<Track>::FromData(const Data& data) {
    return std::make_shared<Track>(Decoded<Track>(data));
}

std::shared_ptr<void> AssetKind<Track>::FromPath(Resources& resources, std::string_view path) {
    // A path of "a/b" looks for resources/a/b.track.json; null tells the caller that no such
    // document was found.
    const Document* document = resources.FindDocument(Format("resources/{}.track.json", path));
    return document ? FromData(document->Root()) : nullptr;
}

int DecodeChoice(const Data& data, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, data.Text());
    // The position is the result, so the names must stand in the order of the enum values, counted
    // from 0: the second name gives 1.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string choices;
    for (const std::string_view name : names) choices.append(choices.empty() ? "" : ", ").append(name);
    data.Fail(Format("\"{}\" is not one of {}", data.Text(), choices));
}

void Encode(JsonWriter& out, std::string_view value) { out.Text(value); }
// A std::string converts to both std::string_view and Name, so without an overload of its own the
// call would be ambiguous.
void Encode(JsonWriter& out, const std::string& value) { out.Text(value); }
void Encode(JsonWriter& out, Name value) { out.Text(value.Text()); }
void Encode(JsonWriter& out, Vector2 value) { EncodeNumbers(out, {value.x, value.y}); }
void Encode(JsonWriter& out, Vector3 value) { EncodeNumbers(out, {value.x, value.y, value.z}); }
void Encode(JsonWriter& out, Quaternion value) { Encode(out, EulerAngles(value)); }
void Encode(JsonWriter& out, Color value) { EncodeNumbers(out, {value.r, value.g, value.b, value.a}); }

} // namespace engine
