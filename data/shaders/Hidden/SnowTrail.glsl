// Lays a snow trail camera's new picture over what it has gathered: where something dark presses the snow, at once;
// elsewhere the snow fills in again by a _Speed-th of the way each frame. Its material blends ("Blend": "Alpha").
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform float _Speed; // = 100

void main() {
    vec4 seen = texture(_MainTex, Uv);
    float pressed = clamp(1.0 - dot(seen.rgb, vec3(1.0 / 3.0)), 0.0, 1.0);
    float share = max(pressed, 1.0 / max(_Speed, 1.0));
    Result = vec4(seen.rgb * share, share);
}
#endif
