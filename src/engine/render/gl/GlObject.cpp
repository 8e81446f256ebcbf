/*
 * Makes, hands over and deletes single GL objects. Number 0 stands for none, and only a nonzero
 * one is counted in Live, so a moved-from object is destroyed without deleting or counting
 * anything.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>
#include <utility>

namespace engine {

GlObject::GlObject(Kind kind) : Type(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &Number); break;
    case Kind::Texture: glGenTextures(1, &Number); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &Number); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &Number); break;
    case Kind::Program: Number = glCreateProgram(); break;
    }
    if (Number == 0) return;
    ++Live;
    ++Created[static_cast<int>(kind)];
}

GlObject::GlObject(GlObject&& other) noexcept : Type(other.Type), Number(std::exchange(other.Number, 0)) {}

// The target's former object passes to other and is deleted when other is destroyed, not here; no
// counter changes, because nothing is made or deleted.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(Type, other.Type);
    std::swap(Number, other.Number);
    return *this;
}

GlObject::~GlObject() {
    if (Number == 0) return;
    --Live;
    switch (Type) {
    case Kind::Buffer: glDeleteBuffers(1, &Number); break;
    case Kind::Texture: glDeleteTextures(1, &Number); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &Number); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &Number); break;
    case Kind::Program: glDeleteProgram(Number); break;
    }
}

} // namespace engine
