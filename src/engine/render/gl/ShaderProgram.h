#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

struct ShaderSource;

/// One variant of a file of data/shaders, compiled. The file holds both stages, under `#ifdef VERTEX` and
/// `#ifdef FRAGMENT`; the version and the precision are supplied.
class ShaderProgram {
public:
    /// The world's program of "shaders/<name>.glsl" with these macros defined, compiled on first use. Null for one
    /// that is missing or broken, which is logged once.
    static ShaderProgram* Find(Name name, std::span<const Name> keywords = {});
    /// How many variants the world has compiled, or tried to: one more in play is a frame that stalls.
    static int CompiledCount();
    /// Those variants in the order in which they were compiled, each as its shader's name and its keywords.
    static std::span<const std::string> Compiled();

    /// Throws when the source does not compile.
    explicit ShaderProgram(const ShaderSource& source);

    void Use() const;

    // These act on the program in use, and ignore a name that it lacks. A uniform takes as many numbers as it has.
    void Set(Name name, Vector4 value) const;
    void Set(Name name, std::span<const Vector4> values) const;
    void Set(Name name, const Matrix4& value) const;
    void SetTexture(Name name, Texture& texture) const;

    /// Whether the program reads a uniform of that name.
    bool Has(Name name) const { return FindUniform(name) != nullptr; }
    int Passes() const { return PassCount; }

    /// The texture unit of a sampler; -1 when there is none of that name.
    int UnitOf(Name name) const;

    /// Sets every property (a uniform whose name starts with "_") from the first of the blocks that has it, or else
    /// to its default.
    void SetProperties(std::initializer_list<const PropertyBlock*> blocks) const;

private:
    struct Uniform {
        Name Key;
        int Location = -1;
        unsigned Type = 0;
        int Unit = -1;
        Vector4 Default;
    };

    void ListUniforms(const PropertyBlock& defaults);
    const Uniform* FindUniform(Name name) const;

    GlObject Handle;
    std::vector<Uniform> Uniforms;
    int PassCount = 1;
};

} // namespace engine
