// Soldiers: every vertex looks up its baked pose, between the two frames nearest to the instance's _AnimFrame.
#include "mesh.glsl"

#ifdef VERTEX
#define _AnimFrame a_params.x

uniform highp sampler2D u_data;
uniform vec4 u_layout; // Vertices a frame, frames of the whole model, first frame baked, frames baked.
uniform vec4 u_pallor; // What the colours of a ghost fade toward, and how far.

const vec3 kEdgeShade = vec3(0.62, 0.58, 0.76);

vec4 PoseAt(float frame)
{
    int texel = int(frame) * int(u_layout.x) + gl_VertexID;
    return texelFetch(u_data, ivec2(texel & 1023, texel >> 10), 0);
}

vec3 UnpackNormal(float bits)
{
    return vec3((ivec3(int(bits)) >> ivec3(0, 8, 16)) & 255) - 127.5;
}

void main()
{
    float last = u_layout.w - 1.0;
    float frame = clamp(_AnimFrame * u_layout.y - u_layout.z, 0.0, last);
    vec4 before = PoseAt(frame);
    vec4 after = PoseAt(min(frame + 1.0, last));
    gl_Position = Project(mix(before.xyz, after.xyz, fract(frame)));

    vec3 ownNormal = mix(UnpackNormal(before.w), UnpackNormal(after.w), fract(frame));
    vec3 normal = normalize(mat3(a_transform) * ownNormal);
    vec3 toEye = -vec3(u_viewProjection[0].w, u_viewProjection[1].w, u_viewProjection[2].w);
    float gloss = a_uv.x;
    float glow = a_uv.y;

    vec3 paint = mix(a_color.rgb, u_color.rgb, a_color.a);
    // Darker toward the outline, which keeps a soldier apart from its neighbours in a crowd.
    float edge = 1.0 - abs(dot(normal, toEye));
    vec3 lit = paint * Light(ownNormal) * mix(vec3(1.0), kEdgeShade, edge * edge * edge);
    float shine = smoothstep(0.84, 0.99, dot(normal, normalize(kToSun + toEye)));
    lit += shine * (0.06 + 0.3 * gloss);

    vec3 color = mix(mix(min(lit, 1.0), paint, glow), u_pallor.rgb, u_pallor.a);
    v_color = Premultiply(vec4(color, u_color.a));
}
#endif
