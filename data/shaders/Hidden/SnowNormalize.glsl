// Turns the lowest points of what pressed the snow (seen from below) and the ground (seen from above), both over the
// same band of heights, into how much of the snow's depth is pressed out: 0 to 1, in every channel. The snow lies
// _Displacement deep on the ground.
// passes: 1
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _ObjectTex;
uniform sampler2D _GroundTex;
uniform float _Displacement; // = 0.2
uniform float _NearClip;
uniform float _FarClip; // = 1

float Unpacked(sampler2D source, vec2 uv) {
    ivec2 size = textureSize(source, 0);
    vec3 texel = texelFetch(source, clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1), 0).rgb;
    return dot(texel, vec3(1.0, 1.0 / 255.0, 1.0 / 65025.0));
}

void main() {
    float band = _FarClip - _NearClip;
    // The object camera looks up, so that its picture is the ground camera's mirrored across.
    float object = Unpacked(_ObjectTex, vec2(1.0 - Uv.x, Uv.y));
    float ground = Unpacked(_GroundTex, Uv);
    float pressed = band * (1.0 - object - ground) + _Displacement;
    Result = vec4(clamp(pressed / max(_Displacement, 1e-4), 0.0, 1.0));
}
#endif
