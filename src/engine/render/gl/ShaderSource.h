#pragma once

#include "engine/render/PropertyBlock.h"

namespace engine {

/// The text of a shader, with its includes in place and its keywords defined.
struct ShaderSource {
    /// Reads "shaders/<name>.glsl". Throws when a file is missing.
    ShaderSource(Name name, std::span<const Name> keywords);

    std::string Text;
    PropertyBlock Defaults; ///< from lines such as `uniform vec2 _Tiling; // = 1 1`
    int Passes = 1;         ///< from a line `// passes: 2`; each pass is compiled with `PASS n` defined

    /// Whether a line of the text declares a uniform of that name, whichever keywords it may depend on.
    bool Declares(Name uniform) const;

private:
    void Append(const std::string& file);
    void NoteDefault(const std::string& line);

    std::vector<std::string> Included;
};

} // namespace engine
