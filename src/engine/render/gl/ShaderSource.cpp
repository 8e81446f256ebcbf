/*
 * Builds one shader text from a file and whatever it includes. The constructor writes the keyword
 * defines first, so that every `#ifdef` below sees them, then calls Append, which recurses at an
 * include and shows any other line to NoteDefault before copying it. Declares searches the
 * finished text.
 */
#include "engine/render/gl/ShaderSource.h"

#include <sstream>

namespace engine {

ShaderSource::ShaderSource(Name name, std::span<const Name> keywords) {
    for (const Name keyword : keywords) Text += "#define " + keyword.Text() + "\n";
    Append(name.Text() + ".glsl");
}

// Each file is included once only.
void ShaderSource::Append(const std::string& file) {
    constexpr std::string_view directive = "#include \"";
    // A name is listed before its file is read, so files that include each other end here instead
    // of recursing forever.
    if (std::ranges::find(Included, file) != Included.end()) return;
    Included.push_back(file);

    const auto path = Resources::Current().FindFile("shaders/" + file);
    const auto content = path ? ReadFile(*path) : std::nullopt;
    if (!content) throw Error("no such file: shaders/" + file);
    std::istringstream lines(*content);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(directive)) {
            Append(line.substr(directive.size(), line.rfind('"') - directive.size()));
        } else {
            NoteDefault(line);
            Text += line + "\n";
        }
    }
}

bool ShaderSource::Declares(Name uniform) const {
    std::istringstream lines(Text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("uniform ")) continue;
        // In `uniform vec4 _Lights[4];` the name ends at the bracket, and the last space before
        // that marks its start.
        const std::size_t end = line.find_first_of(";[");
        const std::size_t start = line.rfind(' ', end);
        if (end != std::string::npos && start != std::string::npos &&
            std::string_view(line).substr(start + 1, end - start - 1) == uniform.Text())
            return true;
    }
    return false;
}

void ShaderSource::NoteDefault(const std::string& line) {
    constexpr std::string_view passes = "// passes:";
    if (line.starts_with(passes)) {
        std::istringstream(line.substr(passes.size())) >> Passes;
        // Text that is not a number reads as 0, which becomes 1 here.
        Passes = std::max(Passes, 1);
        return;
    }
    constexpr std::string_view marker = "// =";
    const std::size_t start = line.find(" _"), end = line.find(';'), numbers = line.find(marker);
    if (!line.starts_with("uniform ") || numbers == std::string::npos || start >= end) return;
    Vector4 value;
    // From `= 1 1` only x and y are read; z and w keep what a fresh Vector4 holds.
    std::istringstream(line.substr(numbers + marker.size())) >> value.x >> value.y >> value.z >> value.w;
    Defaults.SetVector(line.substr(start + 1, end - start - 1), value);
}

} // namespace engine
