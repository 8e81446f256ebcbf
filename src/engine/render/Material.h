#pragma once

#include "engine/core/Enum.h"
#include "engine/core/List.h"
#include "engine/render/PropertyBlock.h"

namespace engine {

ENGINE_ENUM(BlendMode, Opaque, Alpha, Additive)

/// Shader values and keywords. Those of `Service<ShaderGlobals>()` reach every shader.
class ShaderInputs : public PropertyBlock {
public:
    /// A keyword that is on is defined as a macro in the shader.
    void SetKeyword(Name keyword, bool on);
    const List<Name>& Keywords() const { return ActiveKeywords; }

private:
    List<Name> ActiveKeywords;
};

struct ShaderGlobals : ShaderInputs {};

/// How a surface is drawn: a shader of data/shaders, with its values. See docs/drawing.md.
class Material : public ShaderInputs {
public:
    static constexpr std::string_view Extension = ".material.json";
    static std::shared_ptr<Material> FromData(const Data& data);

    explicit Material(Name shader = "Lit", BlendMode blend = BlendMode::Opaque) : Shader(shader), Blend(blend) {}

    Name Shader;
    BlendMode Blend;
    bool TwoSided = false;
    bool DepthTest = true; ///< false shows a blended surface through everything
    int Order = 0;         ///< lower numbers are drawn first, whatever their distance
    Name Tag;              ///< by which a camera's replacement shader picks what it draws
};

} // namespace engine
