// Colour that no light changes: effects, sprites, beams and signs. docs/drawing.md lists the properties.
#include "include/Surface.glsl"

VARYING float Glow;

#ifdef VERTEX
void main() {
    PlaceVertex();
    vec3 color = Tint.rgb * _Color.rgb;
    Glow = VertexGlow + _Glow + max(max(color.r, max(color.g, color.b)) - 1.0, 0.0);
}
#endif

#ifdef FRAGMENT
#ifdef PATTERN
#include "include/Patterns.glsl"
#endif

uniform float _Fill; // = 1
uniform float _Alpha; // = 1
#ifdef NEAR_FADE
uniform float _NearFade; // = 3
#endif
#if defined(SOFT) && defined(BLENDED)
#include "include/Depth.glsl"
uniform float _SoftFade; // = 0.5

// A soft effect thins out over the last _SoftFade units before the surface behind it, so that where it passes into
// the floor or a wall there is no hard edge. Without the scene's depth (zero parameters) it is drawn whole.
float SoftOpacity() {
    if (_DepthParams.y <= 0.0) return 1.0;
    float scene = ViewDistance(texelFetch(_DepthTex, ivec2(gl_FragCoord.xy), 0).r);
    return Saturate((scene - ViewDistance(gl_FragCoord.z)) / max(_SoftFade, 0.01));
}
#endif
#ifdef ZOOM
uniform float _ZoomDistance; // how far the view has travelled across the picture, in pictures
uniform float _ZoomScale; // = 4

// A window onto the picture, _ZoomScale times closer, that slides along its u as _ZoomDistance grows; the picture
// repeats, so that the view may travel on for ever.
vec2 ZoomedUv(vec2 uv) { return fract((uv - 0.5) / max(_ZoomScale, 0.01) + vec2(0.5 + _ZoomDistance, 0.5)); }
#endif

void main() {
    Sight sight = SightOfFragment();
    vec4 paint = _Color;
    float glow = Glow;
#ifdef PATTERN
    glow += ApplyPattern(paint, Normal) * _PatternGlow;
#endif
    paint *= Tint;
#ifdef TEXTURED
#ifdef ZOOM
    vec4 texel = textureGrad(_MainTex, ZoomedUv(Uv), dFdx(Uv) / _ZoomScale, dFdy(Uv) / _ZoomScale);
#else
    vec4 texel = texture(_MainTex, Uv);
#endif
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif

#ifdef BLENDED
    paint.a *= _Intensity * FresnelOpacity(1.0 - Saturate(abs(dot(Normal, sight.ToEye))));
    paint.a *= _Fill < 1.0 ? step(Uv.x, _Fill) : 1.0;
    paint.a *= _Alpha; // a layer that fades as a whole, such as the sky of one weather
#ifdef NEAR_FADE
    // A beam that the camera passes through would cover the view: it is gone within a third of _NearFade units.
    paint.a *= Saturate(sight.Range / _NearFade - 0.33);
#endif
#ifdef SOFT
    paint.a *= SoftOpacity();
#endif
#else
    paint.rgb *= _Intensity;
#endif
    Emit(paint.rgb, paint.a, glow, sight);
}
#endif
