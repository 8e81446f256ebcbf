#pragma once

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

private:
    static inline int Live = 0;
    Kind Type = Kind::Buffer;
    unsigned Number = 0;
};

} // namespace engine
