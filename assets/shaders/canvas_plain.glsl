#include "canvas_common.glsl"

#ifdef FRAGMENT
// A rectangle without a picture. Most are backdrops, where looking up a texture would double the cost.
void main()
{
    o_color = v_color;
}
#endif
