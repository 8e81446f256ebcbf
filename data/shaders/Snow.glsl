// Deep snow: the lit surface, pushed down by the tracks of what has gone through it (see include/SnowPress.glsl).
#define SNOW_DISPLACEMENT
#include "Lit.glsl"
