/*
 * Stores shader values by name and reads them from data. Entries sit in the fixed array `Few`
 * until it is full, then all of them move to the vector `Crowd`. `Entries` hides which one is in
 * use, `Find` searches it in order, and `Require` finds or adds an entry.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/data/Codec.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// [1, 0.5, 0] becomes (1, 0.5, 0, 1), while [2, 3] becomes (2, 3, 0, 0).
Vector4 DecodeNumbers(const Data& list) {
    if (list.Count() < 1 || list.Count() > 4) list.Fail("expected one to four numbers");

    // Three numbers may be a colour, which is opaque.
    std::array<float, 4> numbers{0, 0, 0, list.Count() == 3 ? 1.0f : 0.0f};
    for (int index = 0; index < list.Count(); ++index) numbers[index] = list[index].Float();
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace

void PropertyBlock::SetUvTransform(Vector2 tiling, Vector2 offset) {
    SetVector("_Uv", {tiling.x, tiling.y, offset.x, offset.y});
}

void PropertyBlock::SetTextureOffset(Name transform, Vector2 offset) {
    const Entry* set = Find(transform);
    // Keeps the tiling that is set; without an entry it is 1 in both directions.
    const Vector4 old = set ? set->Value : Vector4{1, 1, 0, 0};
    SetVector(transform, {old.x, old.y, offset.x, offset.y});
}

// "_MainTex" gives "_Uv"; another name such as "_Detail" gives "_Detail_Uv".
Name PropertyBlock::UvTransformOf(Name texture) {
    static const Name main = "_MainTex", mainTransform = "_Uv";
    if (texture == main) return mainTransform;
    return texture + "_Uv";
}

Color PropertyBlock::GetColor(Name name) const {
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vector4 PropertyBlock::GetVector(Name name) const {
    const Entry* entry = Find(name);
    return entry ? entry->Value : Vector4{};
}

Asset<Texture> PropertyBlock::GetTexture(Name name) const {
    const Entry* entry = Find(name);
    return entry ? entry->Picture : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(Name name) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, name, &Entry::Key);
    return found == entries.end() ? nullptr : &*found;
}

// The span holds only until an entry is added or the block is cleared.
std::span<const PropertyBlock::Entry> PropertyBlock::Entries() const {
    return Crowd.empty() ? std::span<const Entry>(Few.data(), Used) : std::span<const Entry>(Crowd);
}

void PropertyBlock::Clear() {
    // `Used` also counts the entries in `Crowd`, so it can exceed the array. Resetting the used
    // entries lets go of the textures they hold.
    std::fill_n(Few.begin(), Min(Used, FewEntries), Entry{});
    Crowd.clear();
    Used = 0;
}

PropertyBlock::Entry& PropertyBlock::Require(Name name) {
    if (const Entry* found = Find(name)) return const_cast<Entry&>(*found);
    if (Used < FewEntries) return Few[Used++] = Entry{name};
    // The first entry too many moves the others along, so that they stay in one run. References
    // from earlier calls no longer lead to the stored entries after that, nor when the vector
    // grows.
    if (Crowd.empty()) {
        Crowd.assign(Few.begin(), Few.end());
        std::fill(Few.begin(), Few.end(), Entry{});
    }
    ++Used;
    return Crowd.emplace_back(Entry{name});
}

void PropertyBlock::Load(Name name, const Data& value) {
    if (!name.Text().starts_with('_')) value.Fail("unknown key; the name of a shader value starts with \"_\"");
    // The form of the value decides its type: 0.5 is a float, [1, 2] a vector, text starting with
    // "#" a colour, and other text a texture.
    if (value.IsNumber()) SetFloat(name, value.Float());
    else if (value.IsList()) SetVector(name, DecodeNumbers(value));
    else if (value.Text().starts_with('#')) SetColor(name, Decoded<Color>(value));
    else SetTexture(name, Decoded<Asset<Texture>>(value));
}

void Decode(const Data& data, PropertyBlock& value) {
    for (const auto& [key, member] : data.Members()) value.Load(key, member);
}

} // namespace engine
