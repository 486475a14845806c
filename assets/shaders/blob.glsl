// A soft-edged disc of u_color inside a square whose a_uv runs from -1 to 1.
#define OWN_FRAGMENT
#include "mesh.glsl"

#ifdef VERTEX
out vec2 v_uv;

void main()
{
    gl_Position = Project(a_position);
    v_color = Premultiply(u_color);
    v_uv = a_uv;
}
#endif

#ifdef FRAGMENT
in mediump vec2 v_uv;

void main()
{
    o_color = v_color * clamp(3.0 - 3.0 * dot(v_uv, v_uv), 0.0, 1.0);
}
#endif
