// What the canvas shaders share. Positions are pixels of the viewport; colours are premultiplied.

#ifdef VERTEX
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_shading;

uniform vec2 u_viewportSize;

out vec2 v_uv;
flat out vec4 v_color;
flat out vec2 v_shading;

void main()
{
    v_uv = a_uv;
    v_color = a_color;
    v_shading = a_shading;
    gl_Position = vec4(a_position / u_viewportSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
flat in vec4 v_color;
flat in vec2 v_shading;

uniform sampler2D u_texture;

out vec4 o_color;
#endif
