// A gradient with the sun, one layer of drifting clouds and, with STARS, stars. It lies behind everything.
#include "include/View.glsl"

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 Ray;
// The view's colours, handed on by the corners: a software renderer pays far more for a uniform that each pixel reads
// than for a flat varying.
flat VARYING vec3 SkyZenith, SkyHorizon, SkySun, SkySunColor;
flat VARYING vec4 SkyCloud;      // alpha is the cover
flat VARYING vec3 SkyCloudBelly; // the clouds' colour in their shade
flat VARYING vec3 SkyWind;       // how far the clouds have drifted; z is the stars' brightness

#ifdef VERTEX
layout(location = 0) in vec2 Corner;
uniform vec3 RayRight, RayUp;

void main() {
    Ray = EyeForward + RayRight * Corner.x + RayUp * Corner.y;
    SkyZenith = Zenith;
    SkyHorizon = Horizon;
    SkySun = ToSun;
    SkySunColor = SunColor;
    SkyCloud = Cloud;
    SkyCloudBelly = Cloud.rgb * (0.45 + 0.55 * AmbientSky);
    SkyWind = vec3(Time * vec2(0.0022, 0.0009), Stars);
    gl_Position = vec4(Corner, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
#include "include/Noise.glsl"

out vec4 Result;

float Starlight(vec3 ray) {
    vec2 at = ray.xz * (70.0 / (1.0 + abs(ray.y)));
    float seed = Hash(floor(at));
    vec2 spot = fract(at) - 0.2 - 0.6 * fract(seed * vec2(17.0, 29.0));
    return Saturate(1.3 - dot(spot, spot) * 170.0) * Saturate(seed * 5.0 - 4.0) * Saturate(ray.y * 4.0);
}

// The colour of the clouds, and how much of the sky they hide. The layer curves down to the horizon.
vec4 Clouds(vec3 ray) {
    vec2 at = ray.xz * (0.48 / (abs(ray.y) + 0.36));
    vec2 wind = SkyWind.xy;
    float density = Noise(at + wind).r;
    float above = Noise(at * 0.975 + wind).r;
    float thickness = density - (0.8 - 0.5 * SkyCloud.a);
    float belly = Saturate((above - density) * 5.0 + thickness * 2.2);
    vec3 color = mix(SkyCloud.rgb, SkyCloudBelly, belly);
    return vec4(color, smoothstep(0.0, 0.07, thickness) * Saturate(ray.y * 7.0 - 0.1) * Saturate(SkyCloud.a * 20.0) * 0.94);
}

void main() {
    vec3 ray = normalize(Ray);
    float low = 1.0 - Saturate(ray.y);
    vec3 color = mix(SkyZenith, SkyHorizon, low * low * low * low); // as SkyColor() has it
#ifdef STARS
    color += Starlight(ray) * SkyWind.z;
#endif

    // The glow ends at the horizon, where the sky must match the fog.
    float offSun = 1.0 - dot(ray, SkySun), risen = Saturate(ray.y * 25.0);
    float disc = Saturate((0.0011 - offSun) * 6000.0) * risen;
    vec3 halo = SkySunColor * (risen * 0.55 / (1.0 + offSun * 70.0));
    color = mix(color + halo * (1.1 - color), SkySunColor + 0.35, disc);

    vec4 clouds = Clouds(ray);
    Result = mix(vec4(color, 1.0 - disc), vec4(clouds.rgb + halo * 0.4, 1.0), clouds.a);
}
#endif
