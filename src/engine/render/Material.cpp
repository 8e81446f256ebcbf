/*
 * Builds materials from data and keeps the set of active shader keywords. `FromData` starts from a
 * default material and passes each member to `LoadKey`, which sets a field, turns on keywords, or
 * leaves the key to `PropertyBlock::Load` as a shader value.
 */
#include "engine/render/Material.h"

#include "engine/data/Codec.h"

namespace engine {
namespace {

/// Each has a function in data/shaders/include/Patterns.glsl.
constexpr std::array<std::string_view, 13> Patterns{"Planks",  "Tiles",    "Bricks", "Checker", "Grid",
                                                    "Stripes", "Chevrons", "Plates", "Ripples", "Strata",
                                                    "Snow",    "Grass",    "Cracks"};
constexpr std::array<std::string_view, 2> Mappings{"Uv", "World"};

// Looks for the shader's file now, so that a wrong name fails at the place in the data that holds
// it.
Name DecodeShader(const Data& data) {
    if (!Resources::Current().FindFile("shaders/" + data.Text() + ".glsl")) data.Fail("no such shader: " + data.Text());
    return data.AsName();
}

// "Strata" turns on both "PATTERN Strata" and `LEVEL_PATTERN`. Call it once per material, as the
// keyword of an earlier pattern is not turned off.
void SetPattern(Material& material, std::string_view pattern) {
    material.SetKeyword(Name("PATTERN ") + pattern, true);
    material.SetKeyword("LEVEL_PATTERN", pattern == "Strata");
}

// A misspelt key ends up in the last branch, where `Load` refuses it unless it starts with "_".
void LoadKey(Material& material, Name key, const Data& value) {
    if (key == "Shader") material.Shader = DecodeShader(value);
    else if (key == "Blend") Decode(value, material.Blend);
    else if (key == "TwoSided") Decode(value, material.TwoSided);
    else if (key == "DepthTest") Decode(value, material.DepthTest);
    else if (key == "Order") Decode(value, material.Order);
    else if (key == "Tag") Decode(value, material.Tag);
    else if (key == "Pattern") SetPattern(material, Patterns[DecodeChoice(value, Patterns)]);
    else if (key == "Mapping") material.SetKeyword("WORLD_MAPPING", Mappings[DecodeChoice(value, Mappings)] == "World");
    else if (key == "Keywords")
        std::ranges::for_each(Decoded<List<Name>>(value), [&](Name word) { material.SetKeyword(word, true); });
    else material.Load(key, value);
}

} // namespace

void ShaderInputs::SetKeyword(Name keyword, bool on) {
    // Keeps each keyword in the list once, however often it is turned on.
    if (!on) ActiveKeywords.Remove(keyword);
    else if (!ActiveKeywords.Contains(keyword)) ActiveKeywords.push_back(keyword);
}

std::shared_ptr<Material> Material::FromData(const Data& data) {
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : data.Members()) LoadKey(*material, key, value);
    return material;
}

} // namespace engine
