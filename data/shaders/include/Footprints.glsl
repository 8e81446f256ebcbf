// Prints left by feet, from the map that the stage's FootprintMap draws: each texel near a print holds where it lies
// across the print's square (red and blue, 0 to 1, along x and z) and the print's heading in turns (green).
uniform sampler2D _FootprintMap;
uniform vec4 _FootprintArea; // x and z of the map's corner; units across a print's square; texels across the map

const float FootprintMapSize = 40.0; // units of ground across the map
const vec2 SoleRadii = vec2(0.065, 0.12); // units, across and along a sole

// How deep a print lies at a point of the ground, 0 to 1.
float Footprint(vec3 position) {
    if (_FootprintArea.w < 1.0) return 0.0;
    vec2 at = (position.xz - _FootprintArea.xy) * (_FootprintArea.w / FootprintMapSize);
    if (any(lessThan(at, vec2(0.0))) || any(greaterThanEqual(at, vec2(_FootprintArea.w)))) return 0.0;
    vec4 print = texelFetch(_FootprintMap, ivec2(at), 0);
    if (print.a < 0.5) return 0.0;
    // The texel tells where its own centre lies across the print; the point itself lies a little beside that.
    vec2 texelCentre = _FootprintArea.xy + (floor(at) + 0.5) * (FootprintMapSize / _FootprintArea.w);
    vec2 offset = (print.rb - 0.5) * _FootprintArea.z + (position.xz - texelCentre);
    float turn = print.g * 6.2831853;
    vec2 forward = vec2(sin(turn), cos(turn));
    vec2 sole = vec2(dot(offset, vec2(forward.y, -forward.x)), dot(offset, forward)) / SoleRadii;
    // The heel is a little narrower than the ball of the foot.
    sole.x *= 1.0 - 0.18 * sole.y;
    return 1.0 - smoothstep(0.7, 1.0, length(sole));
}
