// The scene's depth, read unfiltered, and the points of the view that it stands for.

uniform sampler2D _DepthTex;
uniform vec4 _DepthParams; // near and far clip, and the half width and height seen at a distance of one

// Points off the picture read its edge: GL leaves a fetch from outside undefined.
ivec2 DepthTexel(vec2 uv) {
    ivec2 size = textureSize(_DepthTex, 0);
    return clamp(ivec2(uv * vec2(size)), ivec2(0), size - 1);
}

float RawDepth(vec2 uv) { return texelFetch(_DepthTex, DepthTexel(uv), 0).r; }

// The distance along the view, in units.
float ViewDistance(float raw) {
    float near = _DepthParams.x, far = _DepthParams.y;
    return 2.0 * near * far / (far + near - (raw * 2.0 - 1.0) * (far - near));
}

// The point of one texel of the depth, in the camera's space.
vec3 ViewPointAt(ivec2 texel) {
    ivec2 size = textureSize(_DepthTex, 0);
    texel = clamp(texel, ivec2(0), size - 1);
    vec2 uv = (vec2(texel) + 0.5) / vec2(size);
    float distance = ViewDistance(texelFetch(_DepthTex, texel, 0).r);
    return vec3((uv * 2.0 - 1.0) * _DepthParams.zw * distance, distance);
}

// In the camera's space, where it looks along +z.
vec3 ViewPoint(vec2 uv) {
    float distance = ViewDistance(RawDepth(uv));
    return vec3((uv * 2.0 - 1.0) * _DepthParams.zw * distance, distance);
}
