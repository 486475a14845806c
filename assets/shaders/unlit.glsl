#include "mesh.glsl"

#ifdef VERTEX
void main()
{
    gl_Position = Project(a_position);
    v_color = Premultiply(a_color * a_tint * u_color);
}
#endif
