// The second half of SMAA, for the last pass over the scene: each pixel follows its main edge, which the first half
// marked in _EdgesTex (red for the left side, green for the bottom), three pixels both ways to find where its run ends
// and whether it turns there, and takes the colour across the edge by the share that the smooth line through the steps
// would cover. _MainTex is the scene.

uniform sampler2D _EdgesTex;

vec2 EdgesAt(ivec2 pixel) { return texelFetch(_EdgesTex, clamp(pixel, ivec2(0), LastTexel), 0).rg; }

// How far a run of edges goes on from `start` along `along`, and whether it turns at that end: an edge across it on
// either side of it. The channels are picked by a mask, and the search is written out, since a software renderer
// pays for every step of a loop and for picking a component by a variable index.
vec2 RunEnd(ivec2 start, ivec2 along, vec2 channel, ivec2 side) {
    float first = step(0.5, dot(EdgesAt(start + along), channel));
    float second = step(0.5, dot(EdgesAt(start + along * 2), channel));
    float third = step(0.5, dot(EdgesAt(start + along * 3), channel));
    int length = int(first * (1.0 + second * (1.0 + third)));
    ivec2 past = start + along * (length + 1);
    ivec2 last = start + along * length;
    ivec2 edgeRow = along.x + along.y > 0 ? past : last;
    vec2 cross = channel.yx;
    float turns = max(dot(EdgesAt(edgeRow), cross), dot(EdgesAt(edgeRow - side), cross));
    return vec2(float(length), turns);
}

// The share by which the pixel takes the colour across one edge of a run.
float Coverage(vec2 before, vec2 after) {
    float total = before.x + after.x + 1.0;
    float fromBefore = before.y * max(1.0 - (before.x + 0.5) / total, 0.0);
    float fromAfter = after.y * max(1.0 - (after.x + 0.5) / total, 0.0);
    float nearest = max(1.0 - (min(before.x, after.x) + 0.5) / (0.5 * total + 0.5), 0.0);
    return 0.5 * mix(max(fromBefore, fromAfter), nearest, before.y * after.y);
}

vec3 SmaaColor() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec3 color = texelFetch(_MainTex, here, 0).rgb;
    vec2 own = EdgesAt(here);
    float right = EdgesAt(here + ivec2(1, 0)).r, top = EdgesAt(here + ivec2(0, 1)).g;
    // Only the edge of the pixel that matters most is followed: the vertical ones when there are as many of them.
    ivec2 up = ivec2(0, 1), east = ivec2(1, 0);
    bool vertical = own.r + right >= own.g + top;
    bool before = vertical ? own.r > 0.5 : own.g > 0.5;
    ivec2 edge = before ? here : here + (vertical ? east : up);
    ivec2 along = vertical ? up : east, across = vertical ? east : up;
    vec2 channel = vertical ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    float share = Coverage(RunEnd(edge, -along, channel, across), RunEnd(edge, along, channel, across));
    share *= step(0.5, own.r + own.g + right + top);
    ivec2 beyond = clamp(before ? here - across : here + across, ivec2(0), LastTexel);
    return mix(color, texelFetch(_MainTex, beyond, 0).rgb, share);
}
