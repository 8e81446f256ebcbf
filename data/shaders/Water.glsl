// Level water, from two drifting layers of noise: swells of colour, a net of light, the sky's reflection and glitter.
#include "include/Surface.glsl"
#include "include/Lighting.glsl"

const vec3 Up = vec3(0.0, 1.0, 0.0);

uniform vec3 _DeepColor; // = 0.03 0.52 0.76
uniform vec3 _FoamColor; // = 0.92 1 1
uniform float _PatternSize; // = 1

// The material's values, flat, as the fog is.
flat VARYING vec4 Shallows; // rgb: the colour of the shallows; a: the material's opacity
flat VARYING vec4 Depths;   // rgb: _DeepColor; a: 1 / _PatternSize
flat VARYING vec4 Drift;    // how far the current (xy) and the swell (zw) have moved the water

#ifdef VERTEX
void main() {
    const vec3 turquoise = vec3(0.14, 0.82, 0.82);
    PlaceVertex();
    LightVertex(Up);
    // A material that names no colour is a tropical sea.
    Shallows = vec4(_Color.rgb == vec3(1.0) ? turquoise : _Color.rgb, _Color.a);
    Depths = vec4(_DeepColor, 1.0 / _PatternSize);
    Drift = vec4(_Scroll * Time, Time * vec2(0.0031, 0.0022));
}
#endif

#ifdef FRAGMENT
#include "include/Noise.glsl"

#ifdef CUBEREF
uniform samplerCube _Cube; // the stage's surroundings
uniform float _CubeInt;    // = 0.5
#endif

#ifdef PLANARREF
uniform sampler2D _ReflectionTex; // the mirror image, as the picture is laid out; clear where there is none
uniform vec4 _ReflectionTexel;    // 1 / width and height of the picture
uniform float _ReflectionInt;     // = 0.6
#endif

void main() {
    Sight sight = SightOfFragment();
    vec2 at = (Position.xz - Drift.xy) * Depths.a;
    vec2 pixel = PixelSize(at);
    float blur = pixel.x + pixel.y;
    vec4 swell = Noise(at * 0.0061 + Drift.zw) - 0.5;
    vec4 chop = Noise(at * 0.027 + swell.a * 0.035 + Time * vec2(-0.007, 0.009)) - 0.5;
    float near = Saturate(1.0 - blur * 0.45), middle = Saturate(1.0 - blur * 0.05);

    float edge = 1.0 - Saturate(abs(sight.ToEye.y));
    float depth = Saturate(edge * edge * 0.75 + (swell.r * 1.1 + swell.a * 0.2) * middle + chop.b * 0.35 * near);
    vec3 color = mix(Shallows.rgb, Depths.rgb, depth);

    float net = Saturate((0.02 - abs(chop.g + swell.a * 0.45)) / (blur * 0.07 + 0.012) + 0.5) * near;
    float foam = net * Saturate(0.3 + chop.b * 1.6 + swell.g * 0.9);
    color = mix(color, _FoamColor, foam) * Tint.rgb;

    float sun = Sunshine();
    color *= Illumination(Up, 0.35 + 0.55 * sun);
    float grazing = edge * edge * edge * edge;
    color = mix(color, FogHorizon.rgb, grazing * grazing * grazing * 0.4);

    vec2 slope = chop.gb * (0.5 * near) + swell.ga * (0.3 * middle);
    float alignment = dot(normalize(ToSun + sight.ToEye), normalize(vec3(slope.x, 1.0, slope.y)));
#ifdef CUBEREF
    vec3 surroundings = texture(_Cube, reflect(-sight.ToEye, normalize(vec3(slope.x, 1.0, slope.y)))).rgb;
    color = mix(color, surroundings * Tint.rgb, _CubeInt * (0.15 + 0.85 * grazing));
#endif
#ifdef PLANARREF
    vec4 mirrored = texture(_ReflectionTex, gl_FragCoord.xy * _ReflectionTexel.xy + slope * 0.04);
    color = mix(color, mirrored.rgb * Tint.rgb, mirrored.a * _ReflectionInt * (0.35 + 0.65 * edge));
#endif
    float glitter = (Saturate((alignment - 0.9975) * 900.0) * 0.6 + Saturate((alignment - 0.96) * 25.0) * 0.12) * sun;
    Emit(color + Sun.rgb * glitter, mix(Shallows.a * Tint.a, 1.0, max(foam, grazing)), glitter * 0.5, sight);
}
#endif
