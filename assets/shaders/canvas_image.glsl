#include "canvas_common.glsl"

#ifdef FRAGMENT
// The lavender grey of everything disabled.
const vec3 kGrey = vec3(0.82, 0.78, 0.96);

// v_shading.x is 1 for a greyed-out picture.
void main()
{
    vec4 color = texture(u_texture, v_uv) * v_color;
    float brightness = dot(color.rgb, vec3(0.30, 0.55, 0.15));
    o_color = vec4(mix(color.rgb, brightness * kGrey, v_shading.x), color.a);
}
#endif
