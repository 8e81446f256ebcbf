// Smooth noise around 0.5 that repeats every unit. Red is billowy, green and blue have 8 cells, alpha has 32.

uniform sampler2D NoiseTexture;

vec4 Noise(vec2 point) { return textureLod(NoiseTexture, point, 0.0); }

// 0 to 1, for whole numbers.
float Hash(vec2 cell) {
    vec2 mixed = fract(cell * vec2(0.3719, 0.6137) + 0.27);
    return fract((mixed.x + 3.1) * (mixed.y + 5.7) * 41.3);
}

// The stretch of a pattern that this pixel averages, along each of its axes.
vec2 PixelSize(vec2 at) {
    vec2 pixel = fwidth(at);
    return max(pixel, max(max(pixel.x, pixel.y) * PatternIsotropy, PatternTexel));
}
