#include "canvas_common.glsl"

#ifdef FRAGMENT
// v_shading turns the stored distance into pixels inside the edge being drawn.
void main()
{
    float inside = texture(u_texture, v_uv).r * v_shading.x + v_shading.y;
    o_color = v_color * clamp(inside + 0.5, 0.0, 1.0);
}
#endif
