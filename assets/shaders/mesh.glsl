// What every shader of an instance batch starts from. All the work is done a vertex, and the fragment
// shader only passes the colour on: software GL pays for every instruction at every pixel.
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in mat4x3 a_transform;
layout(location = 8) in vec4 a_tint;
layout(location = 9) in vec4 a_params;

uniform mat4 u_viewProjection;
uniform vec4 u_color;

out vec4 v_color;

const vec3 kToSun = vec3(-0.58, 0.72, -0.38);
const vec3 kSunlight = vec3(1.10, 1.07, 1.00);
const vec3 kShade = vec3(0.58, 0.60, 0.74);

vec4 Project(vec3 position)
{
    return u_viewProjection * vec4(a_transform * vec4(position, 1.0), 1.0);
}

// Warm light from the upper left and cool shade, for a normal in the mesh's own space.
vec3 Light(vec3 normal)
{
    float facing = dot(normalize(mat3(a_transform) * normal), kToSun);
    return mix(kShade, kSunlight, clamp(facing * 0.68 + 0.39, 0.0, 1.0));
}

vec4 Premultiply(vec4 color)
{
    return vec4(color.rgb * color.a, color.a);
}
#endif

#ifdef FRAGMENT
in mediump vec4 v_color;
out mediump vec4 o_color;

#ifndef OWN_FRAGMENT
void main()
{
    o_color = v_color;
}
#endif
#endif
