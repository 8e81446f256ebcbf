/*
 * Compiles shader programs on demand and feeds them their uniforms. Find keeps one variant for
 * each shader name and set of keywords; on a miss it compiles both stages from one text, links
 * them and lists the active uniforms. The setters look names up in that list and pass over those
 * the program lacks. They write to the program in use, so Use comes before them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include "engine/core/Log.h"
#include "engine/render/CubeTexture.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/ShaderSource.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The version line must come before all other code, so this goes first among the parts. Fragment
// shaders have no default precision for floats, nor has either stage one for shadow samplers.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                 "precision highp sampler2DShadow;\n";

/// `Lit` with shadows and eight point lights, when they are handed on as flat varyings.
constexpr int RowsForFlatLamps = 29;

/// A software renderer reads a uniform again for every few pixels, and a flat varying for next to nothing: where it
/// has the rows, the point lights are handed on (include/Lighting.glsl). A graphics chip reads uniforms for nothing.
const char* Defines(GLenum stage) {
    // Both stages ask the same question and so agree on FLAT_LAMPS; varyings declared in one stage
    // only could keep the program from linking.
    const bool flatLamps = GlContext::IsSoftware() && GlContext::MostVaryingVectors() >= RowsForFlatLamps;
    if (stage == GL_VERTEX_SHADER) return flatLamps ? "#define VERTEX\n#define FLAT_LAMPS\n" : "#define VERTEX\n";
    return flatLamps ? "#define FRAGMENT\n#define FLAT_LAMPS\n" : "#define FRAGMENT\n";
}

struct ShaderLibrary {
    struct Variant {
        std::vector<Name> Keywords;
        std::unique_ptr<ShaderProgram> Program;
    };
    struct Shader {
        std::vector<Variant> Variants;
        bool Reported = false;
    };

    std::unordered_map<Name, Shader> Shaders;
    std::vector<std::string> Compiled;
    Texture White;
    CubeTexture ClearDay; ///< for a cube that nothing has set
};

template <class Reader> std::string InfoLog(GLuint object, Reader read) {
    // A longer log is cut to 1023 characters and a closing zero.
    std::array<char, 1024> text{};
    read(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

void AttachStage(GLuint program, GLenum stage, const std::string& text) {
    const std::array parts{Preamble, Defines(stage), text.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    // It lives on for as long as the program does.
    glDeleteShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Handle is already built when the ShaderProgram constructor throws, so it is still destroyed
    // and takes the program and its attached shaders along.
    if (!compiled) throw Error(InfoLog(shader, glGetShaderInfoLog));
}

// Values arrive as a Vector4, and the uniform's own type decides how much of it is used. Types not
// listed, such as matrices, are left alone.
void Upload(int location, GLenum type, Vector4 value) {
    switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    case GL_INT:
    case GL_BOOL: return glUniform1i(location, RoundToInt(value.x));
    }
}

const PropertyBlock::Entry* FirstEntry(std::initializer_list<const PropertyBlock*> blocks, Name name) {
    // Earlier blocks win over later ones, and a null block is skipped.
    for (const PropertyBlock* block : blocks) {
        if (const auto* entry = block ? block->Find(name) : nullptr) return entry;
    }
    return nullptr;
}

// A flat picture cannot stand in for a cube.
void BindCube(int unit, Texture* picture) {
    if (picture && picture->IsCubeMap()) picture->Bind(unit);
    else Service<ShaderLibrary>().ClearDay.Bind(unit);
}

} // namespace

ShaderProgram* ShaderProgram::Find(Name name, std::span<const Name> keywords) {
    ShaderLibrary::Shader& shader = Service<ShaderLibrary>().Shaders[name];
    for (const auto& variant : shader.Variants) {
        // The order of keywords does not matter: A B finds the variant made for B A.
        if (std::ranges::is_permutation(variant.Keywords, keywords)) return variant.Program.get();
    }
    // The variant is stored before it is compiled. If that fails its Program stays null, and later
    // calls return null at once instead of compiling again.
    auto& variant = shader.Variants.emplace_back();
    variant.Keywords.assign(keywords.begin(), keywords.end());
    std::string& described = Service<ShaderLibrary>().Compiled.emplace_back(name.Text());
    for (const Name keyword : keywords) described += ' ' + keyword.Text();
    try {
        variant.Program = std::make_unique<ShaderProgram>(ShaderSource(name, keywords));
    } catch (const Error& failure) {
        // One message per shader name, however many of its variants fail.
        if (!std::exchange(shader.Reported, true)) LogError("shader {}: {}", name.Text(), failure.what());
    }
    return variant.Program.get();
}

int ShaderProgram::CompiledCount() { return static_cast<int>(Service<ShaderLibrary>().Compiled.size()); }

std::span<const std::string> ShaderProgram::Compiled() { return Service<ShaderLibrary>().Compiled; }

ShaderProgram::ShaderProgram(const ShaderSource& source) : Handle(GlObject::Kind::Program) {
    AttachStage(Handle.Id(), GL_VERTEX_SHADER, source.Text);
    AttachStage(Handle.Id(), GL_FRAGMENT_SHADER, source.Text);
    glLinkProgram(Handle.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(Handle.Id(), GL_LINK_STATUS, &linked);
    if (!linked) throw Error(InfoLog(Handle.Id(), glGetProgramInfoLog));
    ListUniforms(source.Defaults);
    PassCount = source.Passes;
}

void ShaderProgram::ListUniforms(const PropertyBlock& defaults) {
    // The sampler units below are written to whichever program is in use, so it must be this one.
    Use();
    GLint count = 0, nextUnit = 0;
    glGetProgramiv(Handle.Id(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> text{};
        GLint length = 0;
        Uniform uniform;
        glGetActiveUniform(Handle.Id(), index, text.size(), nullptr, &length, &uniform.Type, text.data());
        uniform.Location = glGetUniformLocation(Handle.Id(), text.data());
        if (uniform.Location < 0) continue;

        const std::string_view name = text.data();
        // GL reports an array by its first element: a name such as Offsets[0] is kept as Offsets.
        uniform.Key = name.substr(0, name.find('['));
        uniform.Default = defaults.GetVector(uniform.Key);
        if (uniform.Type == GL_SAMPLER_2D || uniform.Type == GL_SAMPLER_2D_SHADOW || uniform.Type == GL_SAMPLER_CUBE) {
            // Each sampler keeps its unit for good, so a later call only has to bind a texture
            // there.
            uniform.Unit = nextUnit++;
            glUniform1i(uniform.Location, uniform.Unit);
        }
        Uniforms.push_back(uniform);
    }
}

const ShaderProgram::Uniform* ShaderProgram::FindUniform(Name name) const {
    const auto found = std::ranges::find(Uniforms, name, &Uniform::Key);
    return found == Uniforms.end() ? nullptr : &*found;
}

void ShaderProgram::Use() const { glUseProgram(Handle.Id()); }

void ShaderProgram::Set(Name name, Vector4 value) const {
    if (const Uniform* uniform = FindUniform(name)) Upload(uniform->Location, uniform->Type, value);
}

void ShaderProgram::Set(Name name, std::span<const Vector4> values) const {
    const Uniform* uniform = FindUniform(name);
    // values[0] needs at least one element. The location is that of the array's first element, and
    // the rest follow from it.
    if (uniform && !values.empty()) glUniform4fv(uniform->Location, static_cast<GLsizei>(values.size()), &values[0].x);
}

void ShaderProgram::Set(Name name, const Matrix4& value) const {
    if (const Uniform* uniform = FindUniform(name))
        glUniformMatrix4fv(uniform->Location, 1, GL_FALSE, value.Elements.data());
}

void ShaderProgram::SetTexture(Name name, Texture& texture) const {
    if (const int unit = UnitOf(name); unit >= 0) texture.Bind(unit);
}

int ShaderProgram::UnitOf(Name name) const {
    const Uniform* uniform = FindUniform(name);
    return uniform ? uniform->Unit : -1;
}

void ShaderProgram::SetProperties(std::initializer_list<const PropertyBlock*> blocks) const {
    for (const Uniform& uniform : Uniforms) {
        // Names without the underscore are left to the Set calls.
        if (!uniform.Key.Text().starts_with('_')) continue;
        const PropertyBlock::Entry* entry = FirstEntry(blocks, uniform.Key);
        // A uniform that no block names goes back to its default, and a sampler to a plain
        // texture, so nothing lingers from the surface drawn before.
        if (uniform.Unit < 0) Upload(uniform.Location, uniform.Type, entry ? entry->Value : uniform.Default);
        else if (uniform.Type == GL_SAMPLER_CUBE) BindCube(uniform.Unit, entry ? entry->Picture.Get() : nullptr);
        else if (entry && entry->Picture) entry->Picture->BindForSurface(uniform.Unit);
        else Service<ShaderLibrary>().White.Bind(uniform.Unit);
    }
}

} // namespace engine
