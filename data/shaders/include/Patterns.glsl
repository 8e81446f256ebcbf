// Procedural patterns; the macro PATTERN names the one in use. Each takes a point and the size of a pixel there, and
// gives the share of the second colour (x) and a change of brightness (y). Detail finer than a pixel fades to its mean.
#include "include/Noise.glsl"

uniform vec4 _PatternColor; // = 0 0 0 0.3
uniform float _PatternSize; // = 1
uniform float _PatternGlow;

// 1 while a period of 1 spans many pixels, and 0 once it spans two.
float Clarity(float pixel) { return Saturate(1.5 - 3.0 * pixel); }

// How far a point lies from the nearest whole number.
vec2 Gap(vec2 at) { return abs(fract(at + 0.5) - 0.5); }

// The coverage of lines of a width that lie on the whole numbers, from the gap to the nearest.
float LinesAcross(float gap, float width, float pixel) {
    float drawn = max(width, pixel);
    return mix(width, Saturate((0.5 * drawn - gap) / pixel + 0.5) * width / drawn, Clarity(pixel));
}

float Lines(float at, float width, float pixel) { return LinesAcross(Gap(vec2(at)).x, width, pixel); }

float Either(float a, float b) { return a + b - a * b; }

// Slabs of size 1, each a little lighter or darker than the next, with a soft edge inside the joint.
vec2 Slabs(vec2 at, vec2 joint, vec2 pixel, float variety) {
    vec2 gap = Gap(at);
    float joints = Either(LinesAcross(gap.x, joint.x, pixel.x), LinesAcross(gap.y, joint.y, pixel.y));
    vec2 edge = max(1.0 - gap / (joint * 2.2), 0.0);
    float shade = (Hash(floor(at)) - 0.5) * variety + 0.07 * max(edge.x, edge.y);
    return vec2(joints, shade * Clarity(max(pixel.x, pixel.y) * 0.6));
}

vec2 Planks(vec2 at, vec2 pixel) {
    const vec2 board = vec2(6.0, 0.8);
    at /= board;
    float row = floor(at.y);
    at.x += fract(row * 0.382);
    vec2 wood = Slabs(at, vec2(0.008, 0.07), pixel / board, 0.16);
    float grain = Noise(at * vec2(0.11, 0.37)).g;
    return wood + vec2(0.4 * Saturate(grain * 3.0 - 1.5) * Clarity(pixel.y * 2.0), 0.0);
}

vec2 Tiles(vec2 at, vec2 pixel) { return Slabs(at * 0.5, vec2(0.035), pixel * 0.5, 0.11); }

vec2 Bricks(vec2 at, vec2 pixel) {
    return Slabs(vec2(0.5 * (at.x + floor(at.y)), at.y), vec2(0.035, 0.07), pixel * vec2(0.5, 1.0), 0.18);
}

vec2 Checker(vec2 at, vec2 pixel) {
    float x = Lines(at.x * 0.25 - 0.25, 0.5, pixel.x * 0.25), y = Lines(at.y * 0.25 - 0.25, 0.5, pixel.y * 0.25);
    return vec2(x + y - 2.0 * x * y, 0.0);
}

vec2 Grid(vec2 at, vec2 pixel) {
    float fine = Either(Lines(at.x, 0.03, pixel.x), Lines(at.y, 0.03, pixel.y));
    float bold = Either(Lines(at.x * 0.2, 0.02, pixel.x * 0.2), Lines(at.y * 0.2, 0.02, pixel.y * 0.2));
    return vec2(max(0.55 * fine, bold), 0.0);
}

vec2 Stripes(vec2 at, vec2 pixel) { return vec2(Lines(at.y * 0.5 - 0.25, 0.5, pixel.y * 0.5), 0.0); }

vec2 Chevrons(vec2 at, vec2 pixel) {
    float fromSpine = abs(fract(at.x * 0.5 + 0.5) - 0.5);
    return vec2(Lines(at.y * 0.5 + fromSpine * 0.8, 0.38, 0.5 * pixel.y + 0.4 * pixel.x), 0.0);
}

vec2 Plates(vec2 at, vec2 pixel) {
    at /= 3.0;
    pixel /= 3.0;
    float blur = max(pixel.x, pixel.y);
    float rivet = Saturate((0.024 - length(abs(fract(at) - 0.5) - 0.41)) / blur + 0.5) * Clarity(blur * 8.0);
    return Slabs(at, vec2(0.02), pixel, 0.1) + vec2(0.8 * rivet, 0.0);
}

vec2 Ripples(vec2 at, vec2 pixel) {
    vec4 noise = Noise(at * 0.018);
    float phase = fract((at.y + 0.35 * at.x) / 1.2 + noise.g * 3.5);
    float trough = min(phase * 1.33, 4.0 - 4.0 * phase);
    float strength = (0.35 + noise.b) * Clarity(pixel.y + 0.5 * pixel.x);
    return vec2(0.33 + (trough * trough - 0.33) * strength, (noise.r - 0.5) * 0.14);
}

// Here y is the height.
vec2 Strata(vec2 at, vec2 pixel) {
    vec4 noise = Noise(at * vec2(0.012, 0.02));
    float level = at.y / 1.5 + noise.g * 0.9, blur = pixel.y / 1.5 + 0.02;
    float band = floor(level), below = Hash(vec2(band - 1.0, 3.0));
    float layer = mix(below, Hash(vec2(band, 3.0)), Saturate(fract(level) / blur));
    return vec2(mix(0.45, layer, Clarity(blur * 0.7)), (noise.a - 0.5) * 0.1 * Clarity(blur));
}

vec2 Snow(vec2 at, vec2 pixel) {
    vec4 noise = Noise(at * vec2(0.02, 0.028));
    float blur = max(pixel.x, pixel.y);
    float hollow = smoothstep(0.45, 0.62, noise.g + (noise.a - 0.5) * 0.3) * 0.6 + noise.r * 0.3;
    vec2 grain = at * 5.0, spot = abs(fract(grain) - 0.5);
    float glint = step(0.95, Hash(floor(grain))) * Saturate(2.0 - 9.0 * (spot.x + spot.y));
    return vec2(mix(0.4, hollow, Clarity(blur * 0.15)), 0.35 * glint * Clarity(blur * 6.0));
}

vec2 Grass(vec2 at, vec2 pixel) {
    vec4 noise = Noise(at * 0.03);
    float blur = max(pixel.x, pixel.y);
    float patches = Saturate((noise.r + (noise.a - 0.5) * 0.25 - 0.47) / (0.03 + blur * 0.25) + 0.5);
    // Mottling some 1.5 across between the patches, so that a wide lawn shows how fast it passes.
    float mottle = Noise(at * 0.09 + 0.5).g;
    vec2 cell = at * 1.6;
    float seed = Hash(floor(cell));
    vec2 spot = fract(cell) - 0.25 - 0.5 * fract(seed * vec2(7.0, 13.0));
    float tuft = Saturate((seed * 0.2 - 0.06 - abs(spot.x) - abs(spot.y)) / (blur * 2.0 + 0.01));
    float broad = mix(0.4, 0.1 + 0.6 * patches, Clarity(blur * 0.04));
    return vec2(Saturate(broad + (mottle - 0.5) * 0.9 * Clarity(blur * 0.15)), 0.16 * tuft);
}

vec2 Cracks(vec2 at, vec2 pixel) {
    vec4 noise = Noise(at * 0.04);
    float blur = max(pixel.x, pixel.y);
    vec2 gaps = abs(noise.gb + (noise.a - 0.5) * 0.12 - 0.5);
    float vein = Saturate((0.016 - min(gaps.x, gaps.y)) / (blur * 0.2 + 0.008) + 0.5);
    return vec2(mix(0.12, vein, Clarity(blur * 0.7)), (noise.r - 0.5) * 0.2);
}

vec2 PatternPoint(vec3 normal) {
#if defined(LEVEL_PATTERN)
    return vec2(Position.x + 0.7 * Position.z, Position.y);
#elif defined(WORLD_MAPPING)
    vec3 facing = abs(normal);
    vec2 point = facing.y > 0.6 ? Position.xz : vec2(facing.x > facing.z ? Position.z : Position.x, Position.y);
    return point * _Uv.xy + _Uv.zw - _Scroll * Time;
#else
    return Uv;
#endif
}

// Lays the pattern over a colour, and returns how much of the second colour shows.
float ApplyPattern(inout vec4 color, vec3 normal) {
    vec2 at = PatternPoint(normal) * (1.0 / _PatternSize);
    vec2 pattern = PATTERN(at, PixelSize(at));
    float share = Saturate(pattern.x) * _PatternColor.a;
    color = mix(color, vec4(_PatternColor.rgb, 1.0), share);
    color.rgb *= 1.0 + pattern.y;
    return share;
}
