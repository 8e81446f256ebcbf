#pragma once

#include <array>

namespace engine {

/// Owns one GL object, or none.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    unsigned Id() const { return Number; }
    explicit operator bool() const { return Number != 0; }

    /// How many exist in the process.
    static int LiveCount() { return Live; }
    /// How many of a kind the process has made. Making one in a frame of play is work that the loading frame could
    /// have done: a texture or a target also takes its memory then.
    static long long CreatedCount(Kind kind) { return Created[static_cast<int>(kind)]; }

private:
    static inline int Live = 0;
    static inline std::array<long long, 5> Created{};
    Kind Type = Kind::Buffer;
    unsigned Number = 0;
};

} // namespace engine
