#pragma once

#include "engine/data/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <array>

namespace engine {

class Texture;

/// Values for a shader, by name. What was never set reads as zero, or none.
class PropertyBlock {
public:
    struct Entry {
        Name Key;
        Vector4 Value;
        Asset<Texture> Picture;

        bool operator==(const Entry&) const = default;
    };

    void SetFloat(Name name, float value) { SetVector(name, {value}); }
    void SetColor(Name name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(Name name, Vector4 value) { Require(name).Value = value; }
    void SetTexture(Name name, Asset<Texture> texture) { Require(name).Picture = std::move(texture); }

    /// Moves a surface's texture and pattern: its coordinates become `uv * tiling + offset`.
    void SetUvTransform(Vector2 tiling, Vector2 offset);
    /// Moves one texture, keeping its tiling (1, 1 when none was set). Takes the name of its transform.
    void SetTextureOffset(Name transform, Vector2 offset);
    /// The tiling and offset of a texture: "_Uv" for "_MainTex", which patterns follow too, and the texture's name
    /// with "_Uv" appended for any other.
    static Name UvTransformOf(Name texture);

    float GetFloat(Name name) const { return GetVector(name).x; }
    Color GetColor(Name name) const;
    Vector4 GetVector(Name name) const;
    Asset<Texture> GetTexture(Name name) const;

    /// Null when the name was never set.
    const Entry* Find(Name name) const;
    std::span<const Entry> Entries() const;
    void Clear();

    /// Sets one value from data: a number, a list of numbers, a colour, or the path of a texture.
    void Load(Name name, const Data& value);

private:
    Entry& Require(Name name);

    // A block of a few values, as a renderer's highlight sets them when its object first wakes in play, allocates
    // nothing.
    static constexpr int FewEntries = 8;
    std::array<Entry, FewEntries> Few;
    std::vector<Entry> Crowd; ///< all of them, once there are more than `Few` holds
    int Used = 0;
};

void Decode(const Data& data, PropertyBlock& value);

} // namespace engine
