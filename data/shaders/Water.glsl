#include "Copy.glsl"
