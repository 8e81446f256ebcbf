// A distance along the view in two bytes, for the occlusion's texels to carry their points' distances beside the
// occlusion: the passes after the first read them there in place of the depth. The square root of the share of the far
// clip keeps steps of a thousandth of a unit near the eye and of a few hundredths far off. Needs include/Depth.glsl.

vec2 PackDistance(float distance) {
    float steps = floor(sqrt(clamp(distance / _DepthParams.y, 0.0, 1.0)) * 65535.0 + 0.5);
    float high = floor(steps / 256.0);
    return vec2(high, steps - high * 256.0) / 255.0;
}

float UnpackDistance(vec2 bytes) {
    float share = dot(floor(bytes * 255.0 + 0.5), vec2(256.0, 1.0)) / 65535.0;
    return share * share * _DepthParams.y;
}
