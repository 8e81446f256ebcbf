// The vertex stage of a pass that covers its target, and the picture that the pass reads.

uniform sampler2D _MainTex;
uniform vec4 TexelSize; // 1 / width, 1 / height, width and height of _MainTex

#ifdef VERTEX
layout(location = 0) in vec2 Corner;
out vec2 Uv;

#ifdef HANDS_ON
// Hands the fragments values that are the same over the whole picture, as flat varyings: a software renderer pays
// several times as much for a uniform that each pixel reads.
void HandOn();
#endif

void main() {
    Uv = Corner * 0.5 + 0.5;
#ifdef HANDS_ON
    HandOn();
#endif
    gl_Position = vec4(Corner, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 Uv;
layout(location = 0) out vec4 Result;
#endif
